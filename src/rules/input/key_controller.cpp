#include "rules/input/key_controller.h"

#include "core/services/scene_loading_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/platform/input.h"
#include "frontend/ads/local_advert.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/popup_scene.h"
#include "frontend/title/title_scene.h"
#include "ingame/ingame_scene.h"

namespace {

// The lobby guide's first step leads the player into a round. The endless game has no such guide, and stays at that
// step.
bool IsGuidedRound() { return !MyPlayerPrefs::InfiniteGame() && MyPlayerPrefs::LobbyGuide() == 1; }

}  // namespace

void KeyController::OnCreate() {
  const std::vector<std::string>& blocks = GameValue::NoSpaceChangeProduct();
  if (blocks.size() > 0) BlockCheatKeys[0] = {'S', blocks[0]};
  if (blocks.size() > 1) BlockCheatKeys[1] = {'D', blocks[1]};
}

void KeyController::OnUpdate() {
  // An advert covers the game, which must not react behind it.
  if (Input::BackKeyReleased() && !LocalAdvert::IsPlaying()) EscController::EscKeyProcess();
}

void EscController::EscKeyProcess() {
  PopupScene& popups = PopupScene::Instance();
  if (popups.PopupCount() > 0) return popups.LastClose();

  if (SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame)) {
    // While the round loads there is no scene to pause yet.
    IngameScene* scene = IngameScene::Existing();
    if (scene && !IngameData::IsTutorial() && !IsGuidedRound()) scene->SetPause(true, true);
  } else if (SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby)) {
    if (LobbyScene* lobby = LobbyScene::Existing()) lobby->Esc();
  } else if (SceneLoadingManager::IsCurrentScene(e_SceneType::Title)) {
    if (TitleScene* title = TitleScene::Existing()) title->Esc();
  }
}
