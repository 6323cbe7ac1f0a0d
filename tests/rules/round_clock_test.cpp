// The clock of a timed round: added time, and the notice that only a clock with time to spare shows.
#include "board/player_board.h"
#include "engine/ui/sprite.h"
#include "rules/mode/ingame_timer.h"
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

}  // namespace
