/*
 * Shows a button's state through the tint, scale and sprite of its targets, and adds toggles that
 * can exclude each other. The resting colour and scale are stored on leaving the resting look and
 * emptied on return, so their presence also tells which look is on.
 */
#include "engine/ui/button.h"

#include "engine/scene/world.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedBrightness = 0.85f;
constexpr float kDisabledBrightness = 0.55f;

}  // namespace

void Button::OnPress(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) ShowSprite(pressed_sprite, pressed);
  Tint(pressed ? kPressedBrightness : 1.0f);
  // A repeated press must not store the shrunk scale as the resting one, and a release without a
  // press has nothing to restore.
  if (!press_target || pressed == resting_scale_.has_value()) return;
  if (pressed) resting_scale_ = press_target->LocalScale();
  press_target->SetLocalScale(*resting_scale_ * (pressed ? kPressedScale : 1.0f));
  if (!pressed) resting_scale_.reset();
}

void Button::OnClick() { Run(handler.action); }

void Button::OnCreate() {
  // A name set before creation wins over the one found on the sprite.
  if (normal_sprite_.empty() && sprite_target) normal_sprite_ = sprite_target->SpriteName();
  if (!Enabled()) {
    Tint(kDisabledBrightness);
    ShowSprite(disabled_sprite, true);
  }
}

void Button::OnEnable() {
  Tint(1.0f);
  ShowSprite(disabled_sprite, false);
}

void Button::OnDisable() {
  // The release comes first, since it brings back the normal tint and sprite and would otherwise
  // cover the disabled look.
  OnPress(false);
  // While Enabled() still holds, the button keeps its normal look.
  if (!Enabled()) {
    Tint(kDisabledBrightness);
    ShowSprite(disabled_sprite, true);
  }
}

void Button::SetNormalSprite(std::string_view name) {
  normal_sprite_ = name;
  // The new name waits while a state sprite is up; ShowSprite puts it on when that state ends.
  const bool in_own_sprite = (pressed_ && !pressed_sprite.empty()) || (!Enabled() && !disabled_sprite.empty());
  if (sprite_target && !in_own_sprite) sprite_target->SetSpriteName(normal_sprite_);
}

void Button::ShowSprite(const std::string& state_sprite, bool entering) {
  if (!sprite_target || state_sprite.empty()) return;
  sprite_target->SetSpriteName(entering ? state_sprite : normal_sprite_);
}

// The alpha is left to whoever fades the widget.
void Button::Tint(float brightness) {
  if (!tint_target || (brightness == 1.0f && !resting_color_)) return;
  // Stored once, so brightness does not multiply: two presses in a row stay at 0.85, not 0.7225.
  if (!resting_color_) resting_color_ = tint_target->GetColor();
  tint_target->SetColor(WithAlpha(*resting_color_ * brightness, tint_target->Alpha()));
  if (brightness == 1.0f) resting_color_.reset();
}

void Toggle::SetValue(bool value, bool notify) {
  // The value changes before the others are told, and those are only switched off, so the calls do
  // not go round the group.
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  if (value && group != 0) {
    for (Toggle* other : World::FindAll<Toggle>()) {
      if (other != this && other->group == group) other->SetValue(false, notify);
    }
  }
  // In a group, the toggle that goes off runs its action before the one that goes on.
  if (notify) Run(handler.action);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  ShowValue();
}

// In a group, a toggle goes off only by another going on.
void Toggle::OnClick() { SetValue(!value_ || group != 0); }

void Toggle::ShowValue() {
  if (on_mark) on_mark->SetActive(value_);
  if (off_mark) off_mark->SetActive(!value_);
}
