// Buttons and toggles. Each needs a collider on its node.
#pragma once

#include <string>

#include "engine/ui/ui_input.h"
#include "engine/ui/widget.h"

class Sprite;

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
// target. A state that has a sprite of its own shows it on the sprite target, and leaving it shows the normal sprite
// again: the one that the target had when the button woke, unless SetNormalSprite() gave another.
class Button : public TouchTarget {
 public:
  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& NormalSprite() const { return normal_sprite_; }
  // Shown at once unless the button is in a state with a sprite of its own.
  void SetNormalSprite(std::string_view name);

  Handler handler;
  Handle<Widget> tint_target;  // darkened while pressed or disabled; null for no tint
  Handle<Node> press_target;   // shrunk while pressed; null for no dip
  Handle<Sprite> sprite_target;
  std::string pressed_sprite, disabled_sprite;  // empty for none

 private:
  void Tint(float brightness);
  // Into a state with that sprite, or out of it.
  void ShowSprite(const std::string& state_sprite, bool entering);

  std::optional<Color> resting_color_;
  std::optional<Vec3> resting_scale_;
  std::string normal_sprite_;
  bool pressed_ = false;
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
