#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/state/my_player_prefs.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

using testing::IsEmpty;

class LeavingARound : public PlayedGame {
 protected:
  void SetUp() override {
    BootServerAccount();  // the stage rounds, whose pause the window's focus brings
    driver->StartRound(E_RoundModeType::Stage, "st0001", 1);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
    driver->Wait(1);
  }
  void TearDown() override { GameManager::b_ReLogin = false; }
};

// On a change of scene the loader has the pool take back its copies a few frames before the round's scene goes; a
// notice whose hold ends in those frames finds its copy gone.
TEST_F(LeavingARound, ANoticeWhoseCopyThePoolTookBackEndsQuietly) {
  IngameScene::Instance().panel_Effect->TimeAddNotice(5);
  const LogCapture log;
  ObjectPoolManager::Instance().Release();
  driver->Wait(2);
  EXPECT_THAT(log.errors, IsEmpty());
}

// The window is given back after the loader has closed the popups of the round that Home left, while the cover
// still hides that round: the title of a due re-login gets no pause popup of it.
TEST_F(LeavingARound, FocusComingBackWhileTheRoundIsLeftForTheTitleOpensNoPause) {
  driver->Tap("OnClicked_Pause");
  ASSERT_TRUE(AwaitPopup(E_Popup::Pause));
  GameManager::b_ReLogin = true;
  driver->Tap("OnClicked_Home");
  ASSERT_TRUE(RunUntil([] { return !SceneLoadingManager::Instance().IsLoadingComplete; }));
  driver->Focus(false);
  driver->Focus(true);
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Title); }));
  EXPECT_EQ(PopupScene::Instance().PopupCount(), 0);
}

// The driver's shortcut from one round to another leaves the first as Home does: the clearing of a line that is under
// way stops there, and does not look for the opponent of the explore round that is set up next.
TEST_F(LeavingARound, ARoundThatTheDriverLeavesForAnotherStopsItsCascade) {
  MyPlayerPrefs::SetTapRotationOn(true);  // the clearing waits for half a beat
  LayStones([](POS cell) { return cell.y == 4 && cell.x > 0; });
  Deal("D1");
  const LogCapture log;
  driver->Place(0, {0, 4});
  driver->StartRound(E_RoundModeType::Explore, "ex001", 1);
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame); }));
  EXPECT_THAT(log.errors, IsEmpty());
}

// Two seconds after a stage round's end its banner has been read, and its own change to the lobby comes while the cover
// of the driver's change to the next round still fades in.
TEST_F(LeavingARound, ARoundThatTheDriverLeavesWhileItEndsDoesNotSendTheNextOneToTheLobby) {
  IngameScene::Instance().GameEnd(E_GameResult::Stage_Mission_Failed);
  driver->Wait(2);
  ASSERT_TRUE(IsIn(e_SceneType::Ingame));
  driver->StartRound(E_RoundModeType::Stage, "st0001", 2);
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  driver->Wait(5);
  EXPECT_TRUE(IsIn(e_SceneType::Ingame));
}

}  // namespace
