/*
 * Runs its own Init() on creation and then has a routine initialise GameManager, which ends one
 * frame later.
 */
#include "frontend/title/login_scene.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"

void LoginScene::OnCreate() {
  Init();
  StartRoutine(Coroutine_Init());
}

void LoginScene::SetActiveUICamera(bool active) {
  if (SceneUICamera) SceneUICamera->SetShown(active);
}

Routine LoginScene::Coroutine_Init() {
  GameManager::Instance().Init();
  co_await NextFrame();
}
