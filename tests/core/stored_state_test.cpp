// The forms in which the player's state lies in the preference store, and what a start makes of them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "core/util/fx_json.h"
#include "engine/platform/prefs.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Opens a new preference store in a temporary folder for each test and compares the typed
// accessors with the raw keys beneath them. A test either sets a value and reads its stored form,
// or plants raw text and reads what the accessors make of it. The saved game and the season
// history are singletons over the same store, and calling their Init again stands for a new start
// of the program.
class StoredState : public testing::Test {
 protected:
  void SetUp() override { Prefs::Open(folder.Path("prefs.db")); }

  TempFolder folder;
};

TEST_F(StoredState, AFreshStoreReadsAsTheDefaults) {
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 100);
  EXPECT_EQ(MyPlayerPrefs::MyRate(), 999);
  EXPECT_EQ(MyPlayerPrefs::MyLastRate(), 999);
  EXPECT_EQ(MyPlayerPrefs::Level(), 1);
  EXPECT_EQ(MyPlayerPrefs::Country(), "UN");
  EXPECT_EQ(MyPlayerPrefs::QuickSlotInfo(), "0/0");
  EXPECT_EQ(MyPlayerPrefs::AccountType(), 1);
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 1);
  EXPECT_TRUE(MyPlayerPrefs::FirstLogin());
  EXPECT_EQ(MyPlayerPrefs::UserId(), 0);
  EXPECT_EQ(MyPlayerPrefs::ServerType(), E_ServerType::None);

  // These switches are on when nothing is stored, and those in the list below are off.
  EXPECT_TRUE(MyPlayerPrefs::SoundOn());
  EXPECT_TRUE(MyPlayerPrefs::MusicOn());
  EXPECT_TRUE(MyPlayerPrefs::InfiniteGame());
  EXPECT_TRUE(MyPlayerPrefs::TapRotationOn());
  for (const bool on : {MyPlayerPrefs::IsTimeLimit(), MyPlayerPrefs::IsInputDraw(), MyPlayerPrefs::IsRoundMode(),
                        MyPlayerPrefs::TimeSupplyOn(), MyPlayerPrefs::AlignBottomOn(), MyPlayerPrefs::ShowPointerOn(),
                        MyPlayerPrefs::CaptureModeOn()}) {
    EXPECT_FALSE(on);
  }
}

TEST_F(StoredState, ValuesLieInTheirStoredForms) {
  // Scores are stored as decimal text, which leaves room for values beyond 32 bits such as the
  // 3,000,000,000 below. The setter does not raise a negative score to 0.
  MyPlayerPrefs::SetBestScore(-5);
  EXPECT_EQ(Prefs::GetString("BestScore"), "-5");
  EXPECT_EQ(MyPlayerPrefs::BestScore(), -5);
  MyPlayerPrefs::SetNo1Score(3'000'000'000);
  EXPECT_EQ(Prefs::GetString("No1Score"), "3000000000");

  // The forms differ by value: this flag is the text 0 or 1, the server type is an integer, and
  // the language is the name of its enumerator. Changing one makes stores already written
  // unreadable.
  MyPlayerPrefs::SetFirstLogin(false);
  EXPECT_EQ(Prefs::GetString("FirstLogin"), "0");
  MyPlayerPrefs::SetServerType(E_ServerType::DevMain);
  EXPECT_EQ(Prefs::GetInt("ServerType"), 3);
  MyPlayerPrefs::SetLanguage(E_Language::Jpn);
  EXPECT_EQ(Prefs::GetString("Language"), "Jpn");
  EXPECT_EQ(MyPlayerPrefs::Language(), E_Language::Jpn);

  MyPlayerPrefs::SetCountry("kr");
  EXPECT_EQ(Prefs::GetString("Country"), "KR");
  MyPlayerPrefs::SetPatchVer(4);
  EXPECT_EQ(Prefs::GetInt("PatchVersion"), 4);

  // Step 10 is the last one kept. Anything past it, here 11, is stored as -1, while 0 stays 0.
  for (const auto& [step, stored] : {std::pair{10, 10}, {11, -1}, {0, 0}}) {
    MyPlayerPrefs::SetLobbyGuide(step);
    EXPECT_EQ(Prefs::GetInt("LobbyGuide"), stored) << step;
  }
}

TEST_F(StoredState, TheAccessTokenMovesOutOfThePlainStore) {
  Prefs::SetString("AccessToken", "token-1");
  // Reading is what moves the token: the first read returns it and deletes the plain key, and the
  // second must find it in its new place.
  EXPECT_EQ(MyPlayerPrefs::AccessToken(), "token-1");
  EXPECT_FALSE(Prefs::HasKey("AccessToken"));
  EXPECT_EQ(MyPlayerPrefs::AccessToken(), "token-1");
  MyPlayerPrefs::SetAccessToken("token-2");
  EXPECT_FALSE(Prefs::HasKey("AccessToken"));
  EXPECT_EQ(MyPlayerPrefs::AccessToken(), "token-2");
}

TEST_F(StoredState, AnUnreadableNumberCountsAsAbsentWithAWarning) {
  const LogCapture log;
  Prefs::SetString("BestScore", "many");
  Prefs::SetString("Coin", "lots");
  // Each read falls back to its own default, 100 and 0, and logs one warning. The unreadable text
  // stays in the store.
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 100);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 0);
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(Prefs::GetString("BestScore"), "many");
}

TEST_F(StoredState, TheFirstReadOfTheLanguageStoresTheSystemOne) {
  // Any Chinese locale gives Chs, even the one for Taiwan, and a language the game does not have
  // gives Eng.
  for (const auto& [locale, stored] :
       {std::pair{"zh_TW.UTF-8", "Chs"}, {"de_DE.UTF-8", "Eng"}, {"ko_KR.UTF-8", "Kor"}}) {
    // Both variables are set because LC_ALL overrides LANG, so a value from the surrounding
    // environment cannot decide the result.
    setenv("LC_ALL", locale, 1);
    setenv("LANG", locale, 1);
    // Without the key the next read counts as the first again and asks the system.
    Prefs::DeleteKey("Language");
    MyPlayerPrefs::Language();
    EXPECT_EQ(Prefs::GetString("Language"), stored) << locale;
  }
  // An unknown name is treated like a missing one. The locale is still the Korean one from the
  // last round of the loop, so Kor is the system's answer.
  Prefs::SetString("Language", "Klingon");
  EXPECT_EQ(MyPlayerPrefs::Language(), E_Language::Kor);
}

TEST_F(StoredState, TheSwitchesAreReadOnceAProcess) {
  // Both values must be stored before any switch is read in this process, since the first read
  // fixes them.
  Prefs::SetInt("InfiniteGame", 0);
  Prefs::SetInt("IsTimeLimit", 1);
  EXPECT_FALSE(MyPlayerPrefs::InfiniteGame());
  Prefs::SetInt("InfiniteGame", 1);
  Prefs::SetInt("IsTimeLimit", 0);
  EXPECT_FALSE(MyPlayerPrefs::InfiniteGame());
  // This switch was set to 0 before it was ever asked for, yet reads as true: the first read of
  // InfiniteGame loaded it as well.
  EXPECT_TRUE(MyPlayerPrefs::IsTimeLimit());

  // A setter changes the store and the value in memory together, so it works after the first read
  // too.
  MyPlayerPrefs::SetSoundOn(false);
  EXPECT_EQ(Prefs::GetInt("SoundOn"), 0);
  EXPECT_FALSE(MyPlayerPrefs::SoundOn());
}

// The saved game

BackupManager& Backup() { return BackupManager::Instance(); }

TEST_F(StoredState, TheSavedGameIsOneObjectOfEveryFieldInOrder) {
  Backup().Init();
  // One more than the largest 32-bit signed integer, to show that the score is kept in 64 bits.
  Backup().SetScore(2'147'483'648);
  Backup().SetLevel(3, 7);
  // Index 0 sets the left skill and 5 the right one, as skillLeft and skillRight show in the text
  // below.
  Backup().SetSkillPoint(0, 4);
  Backup().SetSkillPoint(5, 6);
  Backup().SetDrawBlock(0, "I3");
  // There are three draw blocks, so the indexes 3 and -1 are ignored and the last two stay empty.
  Backup().SetDrawBlock(3, "L4");
  Backup().SetDrawBlock(-1, "L4");
  Backup().SetBlockDir(2, E_Direction::Down);
  Backup().IncContCount();
  Backup().AddDol({.X = 1, .Y = 8, .dol = "stone_red", .capsule = ""});
  Backup().AddGimmick({.grpIdx = 2, .dir = E_Direction::Up, .pos = 5, .gimmick = "ghost"});
  Backup().SaveAllData(true);

  // The comparison is with the exact text, so a renamed, added or moved field fails here. A
  // block's direction is stored as a number, 3 for Down, and a gimmick's as a name.
  EXPECT_EQ(Prefs::GetString(BackupManager::kKey),
            R"({"prevPlay":false,"isPlaying":true,"contCount":1,"playScore":2147483648,"gameLevel":3,"levelPoint":7,)"
            R"("skillLeft":4,"skillRight":6,"drawblock":["I3","",""],"blockDir":[0,0,3],)"
            R"("allDols":[{"X":1,"Y":8,"dol":"stone_red","capsule":""}],)"
            R"("allGimmicks":[{"grpIdx":2,"dir":"Up","pos":5,"gimmick":"ghost"}]})");

  Backup().Init();
  // The text says prevPlay is false. Whether there is a game to resume follows from isPlaying when
  // it is loaded.
  ASSERT_TRUE(Backup().hasPrevPlay());
  const BackupManager::PlayStatus& status = Backup().GetPlayStatus();
  EXPECT_EQ(status.playScore, 2'147'483'648);
  EXPECT_EQ(status.allGimmicks.at(0).dir, E_Direction::Up);
  EXPECT_EQ(status.allDols.at(0).dol, "stone_red");

  // Saving with false marks the game as over, so the next start finds nothing to resume.
  Backup().SaveAllData(false);
  Backup().Init();
  EXPECT_FALSE(Backup().hasPrevPlay());
}

TEST_F(StoredState, AnErasedGameStaysInMemoryButIsGoneAtTheNextStart) {
  Backup().Init();
  EXPECT_FALSE(Backup().hasPrevPlay());
  EXPECT_EQ(Backup().GetPlayStatus().gameLevel, 1);
  Backup().SetScore(40);
  Backup().SaveAllData(true);
  // Only the stored copy goes. The score of 40 stays readable until Init loads again and falls
  // back to the defaults.
  Backup().EraseFileOnly();
  EXPECT_EQ(Backup().GetPlayStatus().playScore, 40);
  Backup().Init();
  EXPECT_FALSE(Backup().hasPrevPlay());
  EXPECT_EQ(Backup().GetPlayStatus().playScore, 0);
}

TEST_F(StoredState, ASavedGameThatIsNotSoundInEveryPartIsNotResumed) {
  const std::string good = R"("prevPlay":false,"isPlaying":true,"drawblock":["I3","",""],"blockDir":[0,0,0])";
  // Each text has one fault: two draw blocks for three, a negative score, level 0, an unknown
  // direction, text for a number, a count too large for its type, a missing closing brace, and an
  // array for an object.
  for (const std::string& broken : std::initializer_list<std::string>{
           R"({"isPlaying":true,"drawblock":["I3",""]})",
           R"({"isPlaying":true,"playScore":-4})",
           R"({"isPlaying":true,"gameLevel":0})",
           R"({"isPlaying":true,"allGimmicks":[{"dir":"Sideways"}]})",
           R"({"isPlaying":true,"allDols":[{"X":"left"}]})",
           R"({"isPlaying":true,"contCount":99999999999})",
           "{" + good,
           "[1,2]",
       }) {
    const LogCapture log;
    Prefs::SetString(BackupManager::kKey, broken);
    Backup().Init();
    EXPECT_FALSE(Backup().hasPrevPlay()) << broken;
    // One bad part discards the whole game, so no half-loaded state is left behind.
    EXPECT_EQ(Backup().GetPlayStatus().playScore, 0) << broken;
    EXPECT_EQ(log.warnings.size(), 1u) << broken;
  }
  // With its closing brace the same text loads, so the brace alone caused the failure above.
  // Fields that are left out do not prevent resuming.
  Prefs::SetString(BackupManager::kKey, "{" + good + "}");
  Backup().Init();
  EXPECT_TRUE(Backup().hasPrevPlay());
}

// The season history

SeasonManager& Seasons() { return SeasonManager::Instance(); }

// Puts a season's outcome into the current player values and files them, since AddCurSeason takes
// its record from there and has no arguments.
void EndSeason(int id, std::string_view leader, int64_t leader_score, int rank) {
  MyPlayerPrefs::SetSeasonId(id);
  MyPlayerPrefs::SetNo1Name(std::string(leader));
  MyPlayerPrefs::SetNo1Score(leader_score);
  MyPlayerPrefs::SetMyRank(rank);
  Seasons().AddCurSeason();
}

TEST_F(StoredState, PastSeasonsAreAListOfIdsAndARecordEach) {
  Seasons().Init();
  // On an empty store the current season is 0, which is filed like any other, with the default
  // rate of 999.
  Seasons().AddCurSeason();
  EXPECT_EQ(Prefs::GetString("savedSeasonList"), "0");
  EXPECT_EQ(Prefs::GetString("SS0"), R"({"seasonId":0,"no1Name":"","no1Score":0,"myRank":0,"myRate":999})");

  EndSeason(4, "Ana", 3'000'000'000, 2);
  EndSeason(5, "Bo", 70, 1);
  // Season 4 is filed a second time: its record is replaced and its id stays in the list once.
  EndSeason(4, "Cy", 80, 3);
  EXPECT_EQ(Prefs::GetString("savedSeasonList"), "0/4/5");
  EXPECT_EQ(Prefs::GetString("SS4"), R"({"seasonId":4,"no1Name":"Cy","no1Score":80,"myRank":3,"myRate":999})");

  EndSeason(4, "Ana", 3'000'000'000, 2);
  EXPECT_EQ(SeasonManager::LoadSeason(4)->no1Score, 3'000'000'000);
  EXPECT_EQ(SeasonManager::LoadSeason(5)->no1Name, "Bo");
}

TEST_F(StoredState, ABrokenPartOfTheHistoryIsLeftOut) {
  // The list holds an empty part, a part that is no number and a repeated 4. Season 6 has a record
  // without fields, and the record of 7 carries the id 8, so both are left out.
  Prefs::SetString("savedSeasonList", "3//4/x/4/6/7");
  Prefs::SetString("SS3", R"({"seasonId":3,"no1Name":"Ana","no1Score":5,"myRank":1,"myRate":10})");
  Prefs::SetString("SS4", R"({"seasonId":4,"no1Name":"Bo","no1Score":6,"myRank":2,"myRate":20})");
  Prefs::SetString("SS6", "{}");
  Prefs::SetString("SS7", R"({"seasonId":8,"no1Name":"Cy","no1Score":6,"myRank":2,"myRate":20})");
  Seasons().Init();
  EXPECT_TRUE(Seasons().hasSeason(3));
  EXPECT_TRUE(Seasons().hasSeason(4));
  EXPECT_FALSE(Seasons().hasSeason(6));
  EXPECT_FALSE(Seasons().hasSeason(7));

  EndSeason(9, "Di", 1, 1);
  // Filing a season writes the list anew from what was loaded, so the broken entries and the
  // repeat disappear from the store.
  EXPECT_EQ(Prefs::GetString("savedSeasonList"), "3/4/9");
}

}  // namespace
