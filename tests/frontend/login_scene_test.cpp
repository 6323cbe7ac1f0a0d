// The scene that the patcher opens once its bundles are in place.
#include "frontend/title/login_scene.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/played_game.h"

namespace {

class LoginSceneTest : public PlayedGame {};

TEST_F(LoginSceneTest, StartsTheServicesAfterAPatch) {
  Boot();
  GameManager::IsAssetBundle = true;
  Scenes::Load("Login");
  driver->Wait(0.5);
  EXPECT_EQ(Scenes::ActiveName(), "Login");
  ASSERT_NE(World::Find<LoginScene>(), nullptr);
  EXPECT_FALSE(GameManager::IsAssetBundle);
}

}  // namespace
