// Moves the game from one scene to another behind the loading cover.
//
// The loader belongs to the title scene and survives later changes; a change back to the title replaces it. Each of
// the cover's parts may be absent.
#pragma once

#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "core/types/scene_type.h"

class Label;
class Panel;

class SceneLoadingManager final : public MonoSingleton<SceneLoadingManager> {
 public:
  void OnCreate() override;

  // Returns at once. Asked while another change is still loading, it follows that one, unless their target is the same.
  void ChangeScene(e_SceneType load_scene);

  // `Loding` while the cover fades in, and the target from then on.
  e_SceneType GetCurrentScene() const { return IsLoadingComplete ? CurrentScene : LoadingScene; }

  // Whether that scene is the current one. Makes no loader when there is none.
  static bool IsCurrentScene(e_SceneType scene);

  // Does nothing for a scene that is loaded already.
  Routine Coroutine_SceneLoad(std::string scene_name, bool is_additive);
  Routine Coroutine_SceneUnLoad(std::string scene_name);

  void SetLoadingCamera(bool on);

  // Turns on the current scene's UI camera, or turns off that of the scene being left.
  void SetUICamera(bool on);

  // The cover
  Handle<Node> thisCamera;
  Action thisTWE;  // restarts the cover's typewriter
  Handle<Label> label_Version;
  Handle<Panel> thisUIPanel;  // when not wired, the first panel in the loader's tree

  e_SceneType LoadingScene = e_SceneType::None;
  e_SceneType CurrentScene = e_SceneType::None;
  e_SceneType OldScene = e_SceneType::None;
  bool IsLoadingComplete = true;

 private:
  // The request: what the change leaves, and where it goes.
  void BeginChange(e_SceneType target);
  // The change, and those asked for while it loads; then the cover fades out.
  Routine Coroutine_Change(e_SceneType target);
  // Every step of a change up to the fade-out: the cover comes up, the old scene's things go, the new scene loads,
  // with its overlay and its resources, and runs its hook once it is current.
  Routine Coroutine_LoadSteps(e_SceneType target);
  Routine Coroutine_Release(e_SceneType target);
  Routine Coroutine_LoadMainScene(e_SceneType target);
  Routine Coroutine_LoadSubScene(e_SceneType target);
  Routine Coroutine_ShowHide(bool is_show);
  void PrepareCover();
  void SetCoverAlpha(float alpha);

  RoutineHandle change_;
  std::optional<e_SceneType> queued_;
  float cover_alpha_ = 0.0f;
};
