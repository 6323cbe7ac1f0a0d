#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "support/log_capture.h"
#include "support/played_game.h"

namespace {

using testing::IsEmpty;

class LeavingARound : public PlayedGame {
 protected:
  void SetUp() override {
    Boot();
    driver->StartRound(E_RoundModeType::Score, "sc001", 1);
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
    driver->Wait(1);
  }
  void TearDown() override { GameManager::b_ReLogin = false; }
};

// On a change of scene the loader has the pool take back its copies a few frames before the round's scene goes, and
// a notice that rose under the pause popup goes on in those frames, as the pause ends.
TEST_F(LeavingARound, ANoticeWhoseCopyThePoolTookBackEndsQuietly) {
  IngameScene::Instance().panel_Effect->TimeAddNotice(5);
  const LogCapture log;
  ObjectPoolManager::Instance().Release();
  driver->Wait(2);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
