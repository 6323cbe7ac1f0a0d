// The controller of the "Login" scene, which only starts the services. No flow loads it.
#pragma once

#include "core/mono_singleton.h"

class Camera;

class LoginScene final : public MonoSingleton<LoginScene> {
 public:
  void OnCreate() override;
  void SetActiveUICamera(bool active);

  Handle<Camera> SceneUICamera;

 private:
  Routine Coroutine_Init();
};
