// The clock of a timed round: added time, and the notice that only a clock with time to spare shows.
#include "board/player_board.h"
#include "engine/ui/sprite.h"
#include "rules/mode/ingame_timer.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

class RoundClock : public PlayedGame {};

TEST_F(RoundClock, AddedTimeIsRoundedUpAndShownOnlyAboveTenSeconds) {
  StartEndless();
  const Handle<Sprite>& notice = IngameScene::Instance().Board->board_AddTimeBg;
  ASSERT_TRUE(notice);
  struct Case {
    float left, restarted;
    bool shown;
  };
  for (const Case& c : {Case{7.8f, 13.0f, false}, Case{12.5f, 18.0f, true}}) {
    notice->GetNode().Hide();
    IngameTimer::Init(c.left);
    driver->Step();
    IngameTimer::AddPlayTime(5);
    driver->Step();
    EXPECT_NEAR(IngameTimer::f_RemainTime, c.restarted, 0.1f) << c.left;
    EXPECT_EQ(notice->GetNode().IsActive(), c.shown) << c.left;
  }
}

TEST_F(RoundClock, ClockStartedWithoutTimeCountsNothing) {
  StartEndless();
  IngameTimer::f_RemainTime = 4;
  IngameTimer::Init(0);
  driver->Wait(1);
  EXPECT_FALSE(IngameTimer::b_ModeTime);
  EXPECT_EQ(IngameTimer::f_RemainTime, 4.0f);
}

TEST_F(RoundClock, TimedStageRoundStartsWhenItsNoticeCloses) {
  BootServerAccount({{"IsTimeLimit", "1"}});
  driver->StartRound(E_RoundModeType::Stage, "st0001", 3);
  ASSERT_TRUE(AwaitPopup(E_Popup::StageStart));
  driver->Wait(2);
  EXPECT_FALSE(IngameScene::Instance().IsStarted());
  driver->Tap("OnClicked_Close");
  EXPECT_TRUE(RunUntil([] { return IngameScene::Instance().IsStarted(); }));
}

// However the round stands when its clock runs out, it ends and is left: at rest, behind the pause popup, with the
// window away and back, and while a line is being cleared. It goes back to the lobby, or to the title once the window's
// return has found the login run out, as it always does on this account's road.
TEST_F(RoundClock, TimedStageRoundThatRunsOutIsLeftWhateverItIsDoing) {
  BootServerAccount({{"IsTimeLimit", "1"}, {"TapRotationOn", "1"}});
  const auto run_out = [] { IngameTimer::Init(0.1f); };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"at rest", run_out},
      {"paused",
       [&] {
         driver->Back();
         run_out();
       }},
      {"out of focus",
       [&] {
         driver->Focus(false);
         run_out();
         driver->Wait(3);
         driver->Focus(true);
       }},
      {"clearing",
       [&] {
         LayStones([](POS cell) { return cell.y == 4 && cell.x > 0; });
         Deal("D1");
         driver->Place(0, {0, 4});
         EXPECT_TRUE(Board().b_LoopMainProcess);
         run_out();
       }},
  };
  for (const auto& [name, act] : cases) {
    driver->StartRound(E_RoundModeType::Stage, "st0001", 3);
    ASSERT_TRUE(AwaitPopup(E_Popup::StageStart)) << name;
    driver->Wait(1);
    driver->Tap("OnClicked_Close");
    ASSERT_TRUE(RunUntil([] { return IngameScene::Instance().IsStarted() && IngameTimer::b_ModeTime; })) << name;
    const LogCapture log;
    act();
    ASSERT_TRUE(RunUntil([] { return IngameScene::Instance().IsGameEnd(); })) << name;
    EXPECT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby) || IsIn(e_SceneType::Title); })) << name;
    EXPECT_EQ(IsIn(e_SceneType::Title), GameManager::b_ReLogin) << name;
    EXPECT_THAT(log.errors, testing::IsEmpty()) << name;
    EXPECT_EQ(PopupScene::Instance().PopupCount(), 0) << name;
  }
}

// Home just before the clock runs out: the clock stops with the round, which the cover then hides as it was left, not
// ended as if it had been played out.
TEST_F(RoundClock, ATimedRoundLeftJustBeforeItsClockRunsOutIsNotEnded) {
  BootServerAccount({{"IsTimeLimit", "1"}});
  driver->StartRound(E_RoundModeType::Stage, "st0001", 3);
  ASSERT_TRUE(AwaitPopup(E_Popup::StageStart));
  driver->Wait(1);
  driver->Tap("OnClicked_Close");
  ASSERT_TRUE(RunUntil([] { return IngameScene::Instance().IsStarted() && IngameTimer::b_ModeTime; }));
  driver->Back();
  IngameTimer::Init(0.1f);
  driver->Tap("OnClicked_Home");
  ASSERT_TRUE(RunUntil([] { return !SceneLoadingManager::Instance().IsLoadingComplete; }));
  EXPECT_FALSE(IngameScene::Instance().IsGameEnd());
}

}  // namespace
