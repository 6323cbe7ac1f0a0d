// The endless game from end to end, played by touch.
#include <fmt/core.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "board/pieces/base_dol.h"
#include "core/net/server_address.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "engine/base/log.h"
#include "rules/mode/ingame_mission.h"
#include "support/played_game.h"
#include "support/ranking_server.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// A ranking server on an address of its own, which counts the records that it is sent.
class CountingServer final {
 public:
  // Answers each PUT with an empty object and counts those for a record. The port is bound before
  // the thread starts, and the constructor returns once the server runs, so a game started next
  // finds it listening.
  CountingServer() {
    server_.Put(".*", [this](const httplib::Request& request, httplib::Response& response) {
      if (request.path.ends_with("rank/record")) ++records;
      response.set_content("{}", "application/json");
    });
    EXPECT_TRUE(server_.bind_to_port(host, ServerAddress::Net_Main_Port));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~CountingServer() {
    // The thread sits in the listening call until the server is stopped; joining first would wait
    // forever.
    server_.stop();
    thread_.join();
  }

  const std::string host = OwnLoopbackAddress();
  // Written by the server's thread and read by the test's.
  std::atomic<int> records = 0;

 private:
  httplib::Server server_;
  std::thread thread_;
};

class EndlessGame : public PlayedGame {
 protected:
  // All that a restart has to bring back, on one line.
  static std::string Position() {
    std::string text =
        fmt::format("score {} level {}+{} gauges {} {} left {}", IngameMission::i_PlayScore, Board().gameLevel,
                    Board().levelPoint, Mode().i_CurSkillPoint[0], Mode().i_CurSkillPoint[1], Mode().i_CurRemainTurn);
    for (int slot = 0; slot < 3; ++slot) {
      const std::optional<TrayBlock> block = RoundView::Require().Tray(slot);
      // An empty slot is written as [], so a block that comes back in another slot changes the
      // text.
      text += fmt::format(" [{}]", block ? EnumName(block->shape) : "");
    }
    for (POS cell : Board().Cells()) {
      if (const BaseDol* dol = Board().GetDol(cell))
        text += fmt::format(" {}={}", cell.Code(), dol->TableInfo->s_Index);
    }
    return text;
  }

  void PlayToLevelTwo() {
    StartEndless();
    const int cells = RoundView::Require().Tray(0)->cells.size();
    driver->Place(0, {0, 0});
    // The first placement scores one point for each cell of its block.
    EXPECT_EQ(IngameMission::i_PlayScore, cells);

    while (Board().gameLevel < 2) ASSERT_EQ(driver->Bot(1), 1);
    // One more placement follows the rise to level two, and it has to be resolved before the
    // position is written down, or the text would describe a board in motion.
    ASSERT_EQ(driver->Bot(1), 1);
    ASSERT_TRUE(driver->WaitUntilReady());
    // The file carries the position over to the test's own process. The stream is a temporary, so
    // it is closed at the end of this statement; _exit would not flush it later.
    std::ofstream(folder.Path("position")) << Position();
  }

  // A board on which only single cells are free, none of which completes a line.
  static void Chequer() {
    // Cells with an odd sum get a stone: (1, 0) is filled, while (0, 0) and (1, 1) stay free and
    // touch only at a corner.
    LayStones([](POS cell) { return (cell.x + cell.y) % 2 == 1; });
  }

  // Runs `play` in a process of its own, which then dies without a word.
  static void InEarlierProcess(const Action& play) {
    // The statement runs in a child process. _exit skips destructors and exit handlers, so a later
    // start finds just what was saved during play. A failed expectation in the child makes its
    // exit code 1, which fails the test here too.
    ASSERT_EXIT((play(), RunFrames(), _exit(HasFailure())), testing::ExitedWithCode(0), "");
  }

  // Leaves one move: the D1 of the first slot goes onto the free cell (0, 0), and the O4 blocks
  // that remain fit nowhere. The end then comes by itself, and callers wait for its popup.
  void GetStuck() {
    Chequer();
    Deal("O4");
    TableBlockContainer::ChangeCurrentBlock("D1", 0, E_Direction::Down);
    TableBlockContainer::IsNextBlockPlay = false;
    // The tray was changed by hand, so it is saved by hand as well; the test that resumes a stuck
    // game relies on it.
    Board().SaveDrawBlocks();
    driver->Wait(0.25);
    driver->Place(0, {0, 0});
  }
};

TEST_F(EndlessGame, IsPlayedThroughARestartAndAContinueToItsSecondEnd) {
  // The earlier process comes before the server, because a forked child takes along none but the
  // calling thread.
  InEarlierProcess([this] { PlayToLevelTwo(); });
  std::string saved;
  std::getline(std::ifstream(folder.Path("position")), saved);

  CountingServer server;
  StartEndless({}, {{"ranking.host", server.host}});
  EXPECT_EQ(Position(), saved);
  // Errors are counted from here, so the check below covers play, both ends and the continue.
  const int errors = Log::ErrorCount();

  PlayCarelessly();
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  driver->Wait(1);
  const int first_score = IngameMission::i_PlayScore;
  // Each end sends one record: one here, and two after the continued game is over.
  EXPECT_EQ(server.records, 1);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), first_score);
  EXPECT_GT(MyPlayerPrefs::BestRcdTimeT(), 0);

  driver->Tap("OnClicked_AdsPlay");
  ASSERT_TRUE(RunUntil([] { return !IngameScene::Instance().IsGameEnd(); }));
  PlayCarelessly();
  ASSERT_TRUE(AwaitPopup(E_Popup::GameEnd_Infinite));
  driver->Wait(3);
  EXPECT_THAT(driver->Popups(), ElementsAre("GameEnd_Infinite"));
  EXPECT_GT(IngameMission::i_PlayScore, first_score);
  EXPECT_EQ(server.records, 2);
  EXPECT_EQ(Log::ErrorCount(), errors);

  // Reads the saved data afresh: a game that has ended must not be offered for resuming.
  BackupManager::Instance().LoadPlayData();
  EXPECT_FALSE(BackupManager::Instance().hasPrevPlay());
}

TEST_F(EndlessGame, AStuckGameResumedBehindTheStartAdvertEndsOnce) {
  InEarlierProcess([this] {
    StartEndless();
    GetStuck();
    // A banned slot shows that the game has seen that the block fits nowhere. Saving at this
    // point, before the end popup, gives the next process a game that is already lost.
    ASSERT_TRUE(RunUntil([] { return Tray().GetBanActive(1); }));
    // From level 3 on, a resumed game starts with an advert.
    BackupManager::Instance().SetLevel(3, 0);
    BackupManager::Instance().SaveAllData(true);
  });

  CountingServer server;
  StartEndless({}, {{"ranking.host", server.host}});
  EXPECT_TRUE(IngameScene::Instance().adsReward());
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  // Leaves time for a second end to show itself; the single record proves that there was none.
  driver->Wait(4);
  EXPECT_TRUE(IngameScene::Instance().IsGameEnd());
  EXPECT_EQ(server.records, 1);
}

TEST_F(EndlessGame, WhatTheTablesLackIsDroppedFromASavedGameAndTheRestResumes) {
  InEarlierProcess([this] {
    StartEndless();
    LayStones([](POS cell) { return cell.y == 0 && cell.x < 3; });
    Board().SaveMapDols();
    BackupManager& backup = BackupManager::Instance();
    // Neither this stone nor the shape Q9 is in the tables, so loading has to pass over both and
    // keep the three stones and the other two slots.
    backup.AddDol({4, 4, "stone_gone", ""});
    backup.SetDrawBlock(1, "Q9");
    backup.SaveAllData(true);
  });

  StartEndless();
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(Board().HasDol(x, 0)) << x;
  EXPECT_FALSE(Board().HasDol(4, 4));
  const RoundView round = RoundView::Require();
  EXPECT_TRUE(round.Tray(0) && round.Tray(2));
  EXPECT_FALSE(round.Tray(1));

  // The slot that was dropped counts as used, so the tray still refills after the other two.
  for (int slot : {0, 2}) {
    // The blocks go to (0, 2) and (4, 2), clear of the stones in row 0 and of each other.
    driver->Place(slot, {slot * 2, 2});
    ASSERT_TRUE(driver->WaitUntilReady());
  }
  EXPECT_TRUE(Tray().GetIsAllActive());
}

TEST_F(EndlessGame, TheOfferToContinueRunsOut) {
  StartEndless();
  GetStuck();
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  // Nobody answers the offer, and it gives way to the result without a tap.
  ASSERT_TRUE(AwaitPopup(E_Popup::GameEnd_Infinite));
  driver->Wait(1);
  EXPECT_THAT(driver->Labels(), Contains("No. ?"));
}

TEST_F(EndlessGame, WithoutAnAdvertTheNoticeLeadsToTheResult) {
  StartEndless({}, {{"ads", "none"}});
  GetStuck();
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  driver->Wait(1);
  // With no advert to show, the tap on continue brings a notice; going back from it must end on
  // the result and not on the offer again.
  driver->Tap("OnClicked_AdsPlay");
  ASSERT_TRUE(AwaitPopup(E_Popup::NoticeOk));
  driver->Back();
  EXPECT_THAT(driver->Popups(), ElementsAre("GameEnd_Infinite"));
}

TEST_F(EndlessGame, TheBackKeyCannotTakeAWatchedAdvertsContinueAway) {
  StartEndless({{"TapRotationOn", "0"}});
  GetStuck();
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  driver->Wait(1);
  driver->Tap("OnClicked_AdsPlay");
  // By now the advert has been watched but the game has not yet gone on. The back key falls into
  // that gap and must not turn the earned continue into a result.
  driver->Wait(3.25);
  driver->Back();

  ASSERT_TRUE(RunUntil([] { return !IngameScene::Instance().IsGameEnd(); }));
  // The continued game deals single cells, which fit the free cells of the chequered board.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(TableBlockContainer::GetCurrentShapeType(slot), E_ShapeType::D1);
}

// The end closes the pause popup that the back key opened while the last placement was resolved; the game that goes on
// from it is not paused, and the back key pauses it again.
TEST_F(EndlessGame, AGameContinuedFromAnEndThatClosedItsPauseIsNotPaused) {
  StartEndless();
  GetStuck();
  // The key comes while the placement is still being resolved, so the pause is open when the end
  // arrives.
  driver->Back();
  ASSERT_TRUE(IngameScene::Instance().IsPause());
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  driver->Wait(1);
  driver->Tap("OnClicked_AdsPlay");
  ASSERT_TRUE(RunUntil([] { return !IngameScene::Instance().IsGameEnd(); }));
  EXPECT_FALSE(IngameScene::Instance().IsPause());
  driver->Wait(4);
  driver->Back();
  EXPECT_THAT(driver->Popups(), ElementsAre("Pause"));
}

// The key is pressed after the scene has changed but before its IngameScene exists. It has to be
// ignored: the round then starts with no error logged and no pause.
TEST_F(EndlessGame, TheBackKeyWhileTheRoundLoadsLeavesItToLoad) {
  Boot();
  driver->Tap("OnClicked_ScorePlay");
  ASSERT_TRUE(
      RunUntil([] { return SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame) && !IngameScene::Existing(); }));
  driver->Back();
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_FALSE(IngameScene::Instance().IsPause());
}

TEST_F(EndlessGame, TheBackKeyPausesAndHomeGivesTheGameUp) {
  StartEndless({{"LobbyGuide", "1"}});
  driver->Back();
  EXPECT_THAT(driver->Popups(), ElementsAre("Pause"));
  // The second press closes the popup that the first one opened.
  driver->Back();
  EXPECT_FALSE(IngameScene::Instance().IsPause());

  // Home comes while the placement is still being resolved.
  LayStones([](POS cell) { return cell.y == 0 && cell.x > 0; });
  // The single cell fills the gap at (0, 0) and completes the row, so the clearing is under way
  // when Home is tapped.
  Deal("D1");
  driver->Place(0, {0, 0});
  driver->Back();
  driver->Tap("OnClicked_Home");
  // Gives the interrupted clearing time to run on, had it not stopped; it must not save the
  // abandoned game again.
  driver->Wait(5);
  BackupManager::Instance().LoadPlayData();
  EXPECT_FALSE(BackupManager::Instance().hasPrevPlay());
}

}  // namespace
