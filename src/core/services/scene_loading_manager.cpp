#include "core/services/scene_loading_manager.h"

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/services/object_pool_manager.h"
#include "core/services/resource_manager.h"
#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

namespace {

// Out of the other cameras' sight.
constexpr Vec3 kCoverPosition = {10, 0, 0};

bool IsTutorialRound(e_SceneType scene) {
  return scene == e_SceneType::Ingame && IngameData::e_RoundModeType == E_RoundModeType::Tutorial;
}

bool IsMainScene(e_SceneType scene) {
  return scene == e_SceneType::Title || scene == e_SceneType::Lobby || scene == e_SceneType::Ingame;
}

SceneHooks* HooksOf(e_SceneType scene) {
  if (scene == e_SceneType::Ingame) return &IngameHooks::Get();
  if (scene == e_SceneType::Lobby) return &LobbyHooks::Get();
  return nullptr;
}

// The tutorial has the lobby's music, which plays on from one of its steps to the next.
void PlaySceneMusic(e_SceneType scene, bool reloaded) {
  if (IsTutorialRound(scene) && reloaded) return;
  if (IsTutorialRound(scene) || scene == e_SceneType::Lobby) {
    SoundManager::Instance().Play(E_SoundIndex::LobbyBgm);
  } else if (scene == e_SceneType::Ingame) {
    SoundManager::Instance().Play(E_SoundIndex::IngameBgm);
  }
}

}  // namespace

void SceneLoadingManager::OnCreate() {
  // The loader that brought the title back lasts to the end of this frame, but must get no more requests.
  BecomeInstance();
  Init();
  SetDontDestroy();
  GetNode().SetLocalPosition(kCoverPosition);
  SetLoadingCamera(false);
  IsLoadingComplete = true;
  if (!thisUIPanel) thisUIPanel = GetNode().GetInChildren<Panel>(true);
  CurrentScene = e_SceneType::Title;
  if (label_Version) label_Version->SetText("");
}

void SceneLoadingManager::ChangeScene(e_SceneType load_scene) {
  // While one loads, a change waits for it; the last request stands.
  queued_.reset();
  if (CurrentScene == e_SceneType::Loding && change_.IsRunning()) {
    if (load_scene != LoadingScene) queued_ = load_scene;
    return;
  }
  // A scene may ask to move on while the cover is still over it; the last change then leaves the cover to this one.
  change_.Stop();
  BeginChange(load_scene);
  change_ = StartRoutine(Coroutine_Change(load_scene));
}

bool SceneLoadingManager::IsCurrentScene(e_SceneType scene) {
  const SceneLoadingManager* loader = Existing();
  return loader && loader->GetCurrentScene() == scene;
}

void SceneLoadingManager::BeginChange(e_SceneType target) {
  if (CurrentScene != e_SceneType::Loding) OldScene = CurrentScene;
  LoadingScene = target;
  CurrentScene = e_SceneType::Loding;
}

Routine SceneLoadingManager::Coroutine_Change(e_SceneType target) {
  co_await Coroutine_LoadSteps(target);
  // A change asked for meanwhile goes on behind the cover, which stays up.
  while (IsLoadingComplete && queued_) {
    target = *std::exchange(queued_, std::nullopt);
    BeginChange(target);
    co_await Coroutine_LoadSteps(target);
  }
  // A change to the title leaves the loader destroyed, and incomplete.
  if (IsLoadingComplete) co_await Coroutine_ShowHide(false);
}

Routine SceneLoadingManager::Coroutine_LoadSteps(e_SceneType target) {
  if (OldScene == e_SceneType::Ingame && target == e_SceneType::Lobby && GameManager::b_ReLogin) {
    GameLog::Log("####### 리로그인으로 인해 타이틀씬으로 강제 이동 - 서버 상태 체크 #######");
    target = e_SceneType::Title;
  }
  co_await Coroutine_ShowHide(true);

  IsLoadingComplete = false;
  co_await Coroutine_Release(target);
  co_await Coroutine_LoadMainScene(target);
  if (target == e_SceneType::Title) {
    GetNode().Destroy();
    co_return;
  }
  co_await Coroutine_LoadSubScene(target);
  if (SceneHooks* scene = HooksOf(target)) {
    co_await scene->RoutineOwner(*this).StartRoutine(scene->Coroutine_LoadDynamicResource());
  }

  LoadingScene = e_SceneType::None;
  CurrentScene = target;
  IsLoadingComplete = true;
  if (SceneHooks* scene = HooksOf(target)) {
    co_await scene->RoutineOwner(*this).StartRoutine(scene->Coroutine_PreviousScene());
  }
}

Routine SceneLoadingManager::Coroutine_Release(e_SceneType target) {
  if (OldScene != target) {
    PlayHooks::Get().ReleaseEffects();
    ResourceManager::Instance().Release();
    ObjectPoolManager::Instance().Release();
  }
  if (OldScene == e_SceneType::Ingame) PlayHooks::Get().EndRoundClock();
  PopupHooks::Get().CloseAllForSceneChange();
  if (!IsTutorialRound(target)) SoundManager::Instance().StopBgm();
  co_await NextFrame();
  ObjectPoolManager::Instance().ForgetDestroyed();
}

Routine SceneLoadingManager::Coroutine_LoadMainScene(e_SceneType target) {
  const bool reload = OldScene == target;
  if (reload) {
    // The new scene is there by the time that the change goes on, for waiting for this routine takes a frame.
    Scenes::ReloadActive();
  } else if (IsMainScene(target)) {
    const std::string name(EnumName(target));
    co_await Coroutine_SceneLoad(name, false);
  }
  PlaySceneMusic(target, reload);
}

Routine SceneLoadingManager::Coroutine_LoadSubScene(e_SceneType target) {
  const std::string overlay(EnumName(e_SceneType::Tutorial));
  if (IsTutorialRound(target)) co_await Coroutine_SceneLoad(overlay, true);
}

Routine SceneLoadingManager::Coroutine_SceneLoad(std::string scene_name, bool is_additive) {
  if (Scenes::IsLoaded(scene_name)) co_return;
  is_additive ? Scenes::LoadAdditive(scene_name) : Scenes::Load(scene_name);
  while (!Scenes::IsLoaded(scene_name)) co_await NextFrame();
}

Routine SceneLoadingManager::Coroutine_SceneUnLoad(std::string scene_name) {
  if (!Scenes::IsLoaded(scene_name)) co_return;
  Scenes::Unload(scene_name);
  while (Scenes::IsLoaded(scene_name)) co_await NextFrame();
}

Routine SceneLoadingManager::Coroutine_ShowHide(bool is_show) {
  const float duration = GameValue::SCENELOADING_PLAY_TIME();
  if (is_show) PrepareCover();

  // A cover that is still up goes on from where it is, so that the scene behind does not flash through.
  float time = is_show ? cover_alpha_ * duration : 0.0f;
  while (duration > 0 && time <= duration) {
    SetCoverAlpha(is_show ? time / duration : 1 - time / duration);
    co_await NextFrame();
    time += Clock::SmoothDeltaTime();
  }

  SetCoverAlpha(is_show ? 1.0f : 0.0f);
  if (!is_show) SetLoadingCamera(false);
  SetUICamera(!is_show);
}

void SceneLoadingManager::PrepareCover() {
  if (label_Version && label_Version->Text().empty()) {
    label_Version->SetText(Helper::GetAppendString(Localization::Get("Version"), Application::Version()));
  }
  SetLoadingCamera(true);
  Run(thisTWE);
}

void SceneLoadingManager::SetCoverAlpha(float alpha) {
  cover_alpha_ = alpha;
  if (thisUIPanel) thisUIPanel->SetAlpha(alpha);
}

void SceneLoadingManager::SetLoadingCamera(bool on) {
  if (thisCamera) thisCamera->SetActive(on);
}

void SceneLoadingManager::SetUICamera(bool on) {
  if (SceneHooks* scene = HooksOf(on ? CurrentScene : OldScene)) scene->SetActiveUICamera(on);
}
