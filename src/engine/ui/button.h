// Buttons and toggles. Each needs a collider on its node.
#pragma once

#include <string>

#include "engine/ui/ui_input.h"
#include "engine/ui/widget.h"

// An action, with the name by which tools find its button.
struct Handler {
  std::string name;
  Action action;
};

// The handler that calls `component.Method(arguments...)`, for as long as the component lives.
#define HANDLER(component, Method, ...)                                                          \
  Handler {                                                                                      \
#Method, [=, target = Handle<std::remove_reference_t<decltype(component)>>(component)] {       \
      if (target) target->Method(__VA_ARGS__);                                                     \
    } \
  }

// It dips while it is pressed. Disabled (SetEnabled) it still stops touches, but does nothing and greys its tint
// target.
class Button : public TouchTarget {
 public:
  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Handler handler;
  Handle<Widget> tint_target;  // darkened while pressed or disabled; null for no tint
  Handle<Node> press_target;   // shrunk while pressed; null for no dip

 private:
  void Tint(float brightness);

  std::optional<Color> resting_color_;
  std::optional<Vec3> resting_scale_;
};

// A button with a state. Of the toggles that share a group other than 0, one at most is on.
class Toggle final : public Button {
 public:
  bool Value() const { return value_; }

  // A change runs the handler, unless `notify` is off.
  void SetValue(bool value, bool notify = true);

  void OnCreate() override;
  void OnClick() override;

  int group = 0;
  Handle<Node> on_mark;
  Handle<Node> off_mark;

 private:
  void ShowValue();

  bool value_ = false;
};
