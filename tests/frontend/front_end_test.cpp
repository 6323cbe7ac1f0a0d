// The way from the title through the tutorial and the lobby, by touch.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "core/net/server_address.h"
#include "core/services/tutorial_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/platform/sqlite.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/widget.h"
#include "frontend/lobby/account_popups.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "rules/mode/ingame_mission.h"
#include "support/log_capture.h"
#include "support/played_game.h"
#include "support/ranking_server.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Takes connections on the ranking server's address and never answers them.
class SilentServer final {
 public:
  // The member host is declared before socket_, so the address is known when this body binds to
  // it. No accept follows listen: the kernel completes the handshake from the backlog, so a client
  // connects and then waits for bytes that never come.
  SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(ServerAddress::Net_Main_Port), .sin_addr = {}};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 4) != 0) {
      throw std::runtime_error("cannot listen");
    }
  }
  SilentServer(const SilentServer&) = delete;
  ~SilentServer() { close(socket_); }

  const std::string host = OwnLoopbackAddress();

 private:
  int socket_;
};

// Answers every request on the ranking server's address with a page that is no reply.
class RubbishServer final {
 public:
  RubbishServer() {
    // Httplib routes by method, so this pattern covers PUT requests to whatever path.
    server_.Put(".*", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("<html>teapot</html>", "text/html");
    });
    if (!server_.bind_to_port(host, ServerAddress::Net_Main_Port)) throw std::runtime_error("cannot listen");
    // The port is bound before the thread starts, so a failure throws while there is no thread to
    // join. listen_after_bind blocks until stop is called, hence a thread of its own; the loop
    // below holds the constructor back until the server runs, so that the destructor's stop cannot
    // come too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  RubbishServer(const RubbishServer&) = delete;
  ~RubbishServer() {
    // stop makes listen_after_bind return; without it join would wait for ever. The join has to
    // happen here because destroying a std::thread that is still joinable ends the program.
    server_.stop();
    thread_.join();
  }

  const std::string host = OwnLoopbackAddress();

 private:
  httplib::Server server_;
  std::thread thread_;
};

// StartFresh returns as soon as the driver exists and leaves the waiting to the test, while
// OpenLobby goes through Boot with the guide's step already stored as 1.
class FrontEnd : public PlayedGame {
 protected:
  void StartFresh(Options::Assignments prefs = {}, Options::Assignments settings = {}) {
    // The tests look for English labels, so the language is fixed whatever other values they pass.
    prefs.emplace_back("Language", "Eng");
    driver.emplace(Options{.data_dir = folder.Path(), .prefs = prefs, .settings = settings});
  }

  void OpenLobby(Options::Assignments prefs = {}) {
    prefs.insert(prefs.end(), {{"Language", "Eng"}, {"LobbyGuide", "1"}});
    Boot(std::move(prefs));
  }

  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    // The condition is tried before each step, so one that already holds costs no frame. It is
    // called once more for the result, even right after it came true, so it must have no side
    // effects.
    for (int frame = 0; frame < 2000 && !condition(); ++frame) driver->Step();
    return condition();
  }

  // Taps the button as soon as it can be reached.
  void Press(const std::string& handler) {
    // The wait of up to 2000 frames lets a test press right after an action that opens a window or
    // changes the scene. If the button never comes, the assertion returns before anything is
    // tapped.
    ASSERT_TRUE(Await([&] { return std::ranges::count(driver->Buttons(), handler) > 0; })) << handler;
    driver->Wait(1);  // its window may still be bouncing in
    driver->Tap(handler);
    driver->Step(2);
  }

  // The tests call this while the lobby is already open, and the change of scene still counts as a
  // new visit in HelpUsCnt.
  void EnterLobbyAgain() {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
    ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Lobby); }));
    driver->Wait(2);
  }

  void PlayTutorial() {
    // The tutorial shows up here as two rounds, with i_CurStep at 2 and then 3, and one bot move
    // is enough for each. Waiting for the scene and the step together keeps the second pass from
    // acting on the round just finished.
    for (int step : {2, 3}) {
      ASSERT_TRUE(Await([&] { return IsIn(e_SceneType::Ingame) && TutorialManager::Instance().i_CurStep == step; }));
      driver->Wait(2);
      ASSERT_EQ(driver->Bot(1), 1) << "step " << step;
    }
    ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Lobby); }));
  }
};

TEST_F(FrontEnd, NewPlayerGoesThroughTutorialAndGuideIntoAGameAndBack) {
  const RankingServer server;
  StartFresh({}, {{"ranking.host", server.host}});
  // A fatal assertion inside a helper returns from the helper alone; the wrapper ends the test as
  // well, instead of letting it go on in the wrong scene.
  ASSERT_NO_FATAL_FAILURE(PlayTutorial());
  EXPECT_EQ(MyPlayerPrefs::UserId(), 1);
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_ScorePlay")));

  // One press stores the guide's step as 1 and leads into a game. HelpUsCnt is still 0, so the
  // lobby shown with the guide was not counted as a visit.
  Press("OnClicked_Step0");
  EXPECT_EQ(MyPlayerPrefs::LobbyGuide(), 1);
  EXPECT_EQ(Prefs::GetInt("HelpUsCnt"), 0);
  ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  PlayCarelessly();
  ASSERT_TRUE(Await([] { return PopupScene::Instance().IsLastActive(E_Popup::GameEnd_Infinite); }));
  Press("OnClicked_Exit");
  ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Lobby); }));
  driver->Wait(3);
  EXPECT_THAT(driver->Labels(),
              IsSupersetOf(std::vector<std::string>{std::to_string(MyPlayerPrefs::BestScore()), "No.1", "(100.0%)"}));
  EXPECT_THAT(driver->Buttons(), Contains("OnClicked_ScorePlay"));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Whatever the ranking server does, a player with an account comes to a lobby that can start a game.
template <typename Server>
class LobbyWithServer : public FrontEnd {};
// Nothing listens on this address, so a connection is refused at once, where SilentServer lets the
// client connect and wait.
struct NoServer {
  const std::string host = OwnLoopbackAddress();
};
using Servers = testing::Types<NoServer, SilentServer, RubbishServer>;
TYPED_TEST_SUITE(LobbyWithServer, Servers);

TYPED_TEST(LobbyWithServer, OpensAndStartsAGame) {
  // The server is made before Boot and lives until the body ends, so it is there for the whole
  // run. Members are reached through this-> because the base class depends on the template
  // parameter.
  const TypeParam server;
  this->Boot({{"Language", "Eng"}}, {{"ranking.host", server.host}});
  // The lobby falls back to the same placeholders whether the connection is refused, left hanging
  // or answered with HTML.
  EXPECT_THAT(this->driver->Labels(), IsSupersetOf({"No Season", "No. ?", "PLAY"}));
  this->Press("OnClicked_ScorePlay");
  EXPECT_TRUE(this->Await([] { return FrontEnd::IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
}

TEST_F(FrontEnd, TutorialCanBeFinishedWithoutTurning) {
  // The same two bot moves must finish the tutorial with TapRotationOn stored as 0.
  StartFresh({{"TapRotationOn", "0"}});
  PlayTutorial();
}

TEST_F(FrontEnd, BrokenTableShowsTheErrorOverlayAndCanBeRetried) {
  const std::string built = Application::ContentFolder() + "/tables";
  const std::string tables = folder.Path() + "/broken";
  // The damage is done to a copy in the test's own folder, so the built tables stay whole and can
  // serve again for the repair below.
  std::filesystem::copy(built, tables);
  // The database object is a temporary that is gone at the end of this statement, before the
  // program opens the file.
  SqliteDatabase(tables + "/tutorialdb.bytes", SqliteDatabase::Mode::ReadWrite)
      .Execute("UPDATE info SET i_StageIndex = NULL");

  {
    // The capture starts before the program does, so that it sees the messages of the first load,
    // and its block ends before the retry.
    const LogCapture log;
    StartFresh({}, {{"tables", tables}});
    driver->Wait(3);
    EXPECT_THAT(driver->Labels(), Contains(HasSubstr("ERROR")));
    EXPECT_TRUE(log.Contains("tutorialdb.bytes, row 1, column i_StageIndex"));
  }

  // The broken copy must go first: std::filesystem::copy without options reports an error for a
  // file that already exists.
  std::filesystem::remove_all(tables);
  std::filesystem::copy(built, tables);
  Press("OnClicked_RetryVersionCheck");
  EXPECT_TRUE(Await([] { return IsIn(e_SceneType::Ingame); }));
}

TEST_F(FrontEnd, LobbyShowsTheStandingAndNamesWithoutMarkup) {
  // The stored values are raw and the labels format them: 261204 splits into 26, 12 and 04 and
  // reads 26.12-4, a rate of 125 counts tenths of a percent and reads 12.5%, and an offset of -3
  // loses its sign. The tag in the name must appear as typed.
  OpenLobby({{"SeasonId", "261204"},
             {"BestScore", "5120"},
             {"MyRank", "12"},
             {"MyRate", "125"},
             {"MyRankOff", "-3"},
             {"No1Score", "1234567"},
             {"No1Name", "[b]Mirae"}});
  EXPECT_THAT(driver->Labels(), IsSupersetOf({"26.12-4", "5120", "No.12", "(12.5%)", "3", "1234567", "[b]Mirae"}));
}

TEST_F(FrontEnd, AnUnfinishedGameResumesByItselfInsteadOfTheGuide) {
  StartEndless({{"Language", "Eng"}});
  ASSERT_GT(driver->Bot(2), 0);
  const int score = IngameMission::i_PlayScore;
  // As the next start finds it.
  BackupManager& backup = BackupManager::Instance();
  // Reading the saved data back and copying isPlaying into prevPlay puts the manager in the state
  // of a fresh start after a game was broken off, without restarting the program.
  backup.LoadPlayData();
  backup.GetPlayStatus().prevPlay = backup.GetPlayStatus().isPlaying;
  ASSERT_TRUE(backup.hasPrevPlay());
  // With the guide at 0 the lobby would have a reason to show its first step, so the test proves
  // that the unfinished game goes first.
  MyPlayerPrefs::SetLobbyGuide(0);
  const int visits = Prefs::GetInt("HelpUsCnt");
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);

  ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Lobby); }));
  // Half a second is enough to be in the lobby but not yet in the game; in that gap neither the
  // play button nor the guide may be reachable.
  driver->Wait(0.5);
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_ScorePlay")));
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_Step0")));
  ASSERT_TRUE(Await([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  // An equal score shows that the old game went on rather than a new one starting. The guide and
  // the visit count stay untouched, so both are still due at the next real visit.
  EXPECT_EQ(IngameMission::i_PlayScore, score);
  EXPECT_EQ(MyPlayerPrefs::LobbyGuide(), 0);
  EXPECT_EQ(Prefs::GetInt("HelpUsCnt"), visits);
}

TEST_F(FrontEnd, ALeadersNameTooLongForTheBarIsCutShort) {
  const std::string name(60, 'W');
  OpenLobby({{"No1Score", "99"}, {"No1Name", name}});
  const std::vector<std::string> labels = driver->Labels();
  const auto cut = std::ranges::find_if(labels, [](const std::string& text) { return text.ends_with("…"); });
  ASSERT_NE(cut, labels.end());
  // The ellipsis takes three bytes in UTF-8, so its size is measured rather than taken as 1. What
  // remains must be the start of the name, and a total above 8 bytes means that at least 6 letters
  // survive.
  EXPECT_TRUE(name.starts_with(cut->substr(0, cut->size() - std::string_view("…").size())));
  EXPECT_GT(cut->size(), 8u);
}

TEST_F(FrontEnd, EighthVisitAsksForHelpAndBackKeyAsksBeforeQuitting) {
  // The stored 6 becomes 7 on this visit, which opens nothing. The next entry makes it 8, which
  // opens the notice, sets the count back to 0 and leaves HelpUsMax at 10.
  OpenLobby({{"HelpUsCnt", "6"}});
  EXPECT_THAT(driver->Labels(), IsSupersetOf({"No Season", "No. ?", "(0%)", "---", "No ranker"}));
  EXPECT_THAT(driver->Popups(), IsEmpty());
  EnterLobbyAgain();
  EXPECT_THAT(driver->Popups(), ElementsAre("NoticeOk"));
  EXPECT_EQ(Prefs::GetInt("HelpUsCnt"), 0);
  EXPECT_EQ(Prefs::GetInt("HelpUsMax"), 10);

  // The first press closes the notice and the second, with no popup left, opens the question about
  // quitting.
  for (int press = 0; press < 2; ++press) {
    driver->Back();
    driver->Step(2);
  }
  EXPECT_THAT(driver->Popups(), ElementsAre("ClientExit"));
  Press("OnClicked_Exit");
  EXPECT_TRUE(Application::IsQuitting());
}

// The pages check the guide as they settle, the collection page too; only entering the lobby is a visit.
TEST_F(FrontEnd, OnlyEntriesIntoTheLobbyCountAsVisits) {
  OpenLobby();
  for (const int guide : {1, Panel_LobbyGuide::kCollectMode}) {
    SCOPED_TRACE(guide);
    MyPlayerPrefs::SetLobbyGuide(guide);
    // The count is cleared after the guide is set and before the lobby is entered, so the 1 below
    // comes from that entry alone and must survive the trip to the collection page and back.
    Prefs::SetInt("HelpUsCnt", 0);
    EnterLobbyAgain();
    EXPECT_EQ(Prefs::GetInt("HelpUsCnt"), 1);
    Press("OnClicked_HometoCollection");
    driver->Wait(2);
    Press("OnClicked_CollectiontoHome");
    driver->Wait(2);
    EXPECT_EQ(Prefs::GetInt("HelpUsCnt"), 1);
  }
}

TEST_F(FrontEnd, NicknameIsCountedInCharactersWithoutBlanks) {
  OpenLobby();
  Press("OnClicked_AccountInfo");
  Press("OnClicked_NameChange");
  Press("Input_Nick");
  // Three characters with a blank between them count as two, which is too few. In UTF-8 they take
  // seven bytes, so a count of bytes would give a different answer.
  driver->Type("별 빛");
  EXPECT_THAT(driver->Labels(), Contains(Helper::GetLangString("UI_Max_Nickname")));
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_Ok")));

  // Typing adds to the text already in the field, so the name now has four characters without the
  // blank. It is accepted and stored with the blank removed.
  driver->Type("하늘");
  Press("OnClicked_Ok");
  EXPECT_EQ(MyPlayerPrefs::NickName(), "별빛하늘");
  EXPECT_THAT(driver->Popups(), ElementsAre("LobbyAcc_Infinite"));
  EXPECT_THAT(driver->Labels(), Not(Contains("Tester")));
}

// The sound and music switches show their state by their off-marks; a press darkens other buttons only.
TEST_F(FrontEnd, TheAccountsSwitchesKeepTheirColourWhilePressed) {
  OpenLobby();
  Press("OnClicked_AccountInfo");
  driver->Wait(1);
  const PopupBase& account = *PopupScene::Instance().GetActivePopup(E_Popup::LobbyAcc_Infinite);
  struct Case {
    const char* handler;
    bool tinted;
  };
  for (const Case& test :
       {Case{"OnClicked_Sound", false}, Case{"OnClicked_Music", false}, Case{"OnClicked_Support", true}}) {
    SCOPED_TRACE(test.handler);
    const std::vector<UiInput::Reachable> buttons = UiInput::ReachableButtons();
    const auto button = std::ranges::find(buttons, test.handler, &UiInput::Reachable::handler);
    ASSERT_NE(button, buttons.end());
    const Sprite* plate = nullptr;
    // The colour is read from the sprite on the button's own node, which is looked up by handler
    // name because UiInput::Reachable is used here just for the point to touch.
    for (const Button* candidate : account.GetNode().GetAllInChildren<Button>()) {
      if (candidate->handler.name == test.handler) plate = candidate->GetNode().Get<Sprite>();
    }
    ASSERT_NE(plate, nullptr);
    // The resting colour is taken before the finger goes down, so each button is compared with
    // itself, both while held and after release.
    const Color resting = plate->GetColor();
    driver->Down(button->point);
    driver->Step();
    EXPECT_EQ(plate->GetColor() != resting, test.tinted);
    driver->Up();
    driver->Step(2);
    EXPECT_EQ(plate->GetColor(), resting);
    PopupScene::Instance().Close(E_Popup::AccountSupport);
    driver->Wait(1);
  }
}

TEST_F(FrontEnd, ChoosingALanguageRebuildsTheLobbyInIt) {
  OpenLobby();
  Press("OnClicked_AccountInfo");
  Press("OnClicked_Language");
  EXPECT_THAT(driver->Labels(), IsSupersetOf({"English", "Français", "日本語"}));
  // The list lies just above its window, whatever other panels the popup has.
  const auto& popup = dynamic_cast<PopupSelectLanguage&>(*PopupScene::Instance().LastPopup());
  EXPECT_EQ(popup.panel_GridParent->Depth(), popup.panel_Main->Depth() + 1);
  // The list entry is tapped by its position in layout units; the point lies on the French one, as
  // the stored language shows afterwards.
  driver->TapAt({0, -38});
  Press("OnClicked_Ok");
  driver->Wait(3);
  EXPECT_EQ(MyPlayerPrefs::Language(), E_Language::Fra);
  EXPECT_THAT(driver->Popups(), IsEmpty());
  EXPECT_THAT(driver->Labels(), Contains("JOUER"));
}

TEST_F(FrontEnd, ServerAccountStartsWithThePolicies) {
  // The override is in place before the program starts, so the first check fails and offers the
  // retry. It is lifted before that button is pressed.
  Application::OverrideReachability(NetworkReachability::NotReachable);
  StartFresh({{"InfiniteGame", "0"}});
  driver->Wait(3);
  Application::OverrideReachability(NetworkReachability::ViaLocalNetwork);
  Press("OnClicked_RetryVersionCheck");
  Press("OnClicked_ViewPolicyPrivacy");
  EXPECT_THAT(driver->Labels(), Contains(HasSubstr("ranking server")));
  Press("OnClicked_ViewPolicyClose");

  // The first of the two taps alone must not lead on: after two seconds the title is still there.
  // The second one completes the consent and the tutorial's scene follows.
  driver->TapAt({-276, -20});
  driver->Wait(2);
  EXPECT_EQ(driver->Scene(), "Title");
  driver->TapAt({-276, -176});
  EXPECT_TRUE(Await([] { return IsIn(e_SceneType::Ingame); }));
}

}  // namespace
