/*
 * Keeps the typed text and shows it in a label, with a blinking caret while the field is selected.
 * Selecting it starts the platform's text input; from then on OnUpdate() takes the frame's text
 * events, changes the value through SetValue(), and ends the typing on enter or on a touch that
 * begins elsewhere. ShowValue() rebuilds the label from that state.
 */
#include "engine/ui/text_input.h"

#include "engine/base/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/text/utf8.h"

namespace {

constexpr double kCaretPeriod = 1.0;

// Each camera sees its own part of the world, so at most one shows the label.
Rect FieldOnScreen(const Label& label) {
  const Vec3 middle = label.GetNode().LocalToWorld({label.Area().Center(), 0});
  for (const Camera* camera : Camera::All()) {
    const Vec2 point = camera->WorldToScreen(middle);
    if (Rect::Around({}, kScreenSize).Contains(point)) return Rect::Around(point, label.Size());
  }
  return {};
}

}  // namespace

// Cutting comes before the comparison: with a limit of 5, a sixth character gives the old value
// again, so `on_change` does not run. The same test ends the recursion when `on_change` sets a
// value that is already there.
void TextInput::SetValue(std::string_view value) {
  if (character_limit > 0) value = FirstCharacters(value, character_limit);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  Run(on_change);
}

void TextInput::SetSelected(bool selected) {
  if (std::exchange(selected_, selected) == selected) return;
  if (selected) {
    Input::StartTextInput(FieldOnScreen(*label));
  } else {
    Input::StopTextInput();
  }
  ShowValue();
}

void TextInput::OnUpdate() {
  if (!selected_) return;
  for (const TextEvent& event : std::vector(Input::TextEvents())) {
    if (event.kind == TextEvent::Kind::Text) SetValue(value_ + event.text);
    if (event.kind == TextEvent::Kind::Backspace && !value_.empty()) {
      SetValue(std::string(FirstCharacters(value_, CharacterCount(value_) - 1)));
    }
    if (event.kind == TextEvent::Kind::Enter) {
      SetSelected(false);
      // Returning here leaves the frame's later events unread, so nothing more is typed into a
      // submitted value.
      return Run(on_submit);
    }
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && UiInput::Pick(touch.position) != &GetNode()) SetSelected(false);
  }
  ShowValue();
}

void TextInput::OnDisable() {
  Button::OnDisable();
  SetSelected(false);
}

void TextInput::ShowValue() {
  if (placeholder) placeholder->SetShown(value_.empty() && !selected_);
  if (!label) return;
  const bool caret_on = std::fmod(Clock::RealTime(), kCaretPeriod) < kCaretPeriod / 2.0;
  label->SetMarkup(false);
  label->SetText(selected_ ? value_ + Input::Composition() + (caret_on ? "|" : "") : value_);
}
