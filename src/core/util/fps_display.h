// Shows the smoothed frame time in the screen's lower right corner. It goes on a node in the middle of a UI camera.
#pragma once

#include "engine/scene/component.h"

class Label;

class FPSDisplay final : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  float deltaTime = 0.0f;

 private:
  Handle<Label> label_;
};
