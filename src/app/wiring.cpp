/*
 * Connects the services to the game code above them. WireGame registers the scenes and templates
 * first, then sets up the hook object and the advert networks. The hook object keeps no state: it
 * passes each call on to the effects, the round clock, the mission score or the atlas cache.
 */
#include "app/wiring.h"

#include "board/cache_resource.h"
#include "board/layout/board_layout.h"
#include "core/hooks.h"
#include "effects/effect_manager.h"
#include "effects/layout/effects_layout.h"
#include "frontend/ads/local_advert.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/popups/layout/popup_layout.h"
#include "ingame/layout/ingame_layout.h"
#include "rules/input/key_controller.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"

namespace {

// The services' upward calls that belong to no scene.
class Play final : public PlayHooks {
  void InitEffects() override { EffectManager::Instance().Init(); }
  void ReleaseEffects() override { EffectManager::Instance().Release(); }
  void AttachKeyController(Node& node) override { node.GetOrAdd<KeyController>(); }
  void EndRoundClock() override { IngameTimer::End(); }
  void SetFocusPause(bool paused) override { IngameTimer::SetFocusPause(paused); }
  float FocusOutElapsedTime() override { return IngameTimer::f_FocusOutElapsedTime; }
  int64_t PlayScore() override { return IngameMission::i_PlayScore; }
  const Atlas* GetAtlas(std::string_view name) override {
    // Existing() is asked first, so that Instance() is reached only while there is a cache.
    // Callers must expect null at other times.
    return CacheResource::Existing() ? CacheResource::Instance().GetAtlas(name) : nullptr;
  }
};

// One call for each folder.
void RegisterScenesAndTemplates() {
  RegisterEffects();
  RegisterBoard();
  RegisterIngame();
  RegisterPopupScene();
  RegisterFrontend();
}

void ConnectServices() {
  // The hooks must outlive single scenes, since the services call them from outside any one scene.
  Lasting<Play>();
  LocalAdvert::InstallNetworks();
}

}  // namespace

void WireGame() {
  RegisterScenesAndTemplates();
  ConnectServices();
}
