#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

// One line of typed text. A tap selects it; enter, a touch elsewhere or hiding it ends the typing.
class TextInput final : public Button {
 public:
  const std::string& Value() const { return value_; }

  // A change runs `on_change`, which may set the value again.
  void SetValue(std::string_view value);

  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);

  void OnCreate() override { ShowValue(); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnClick() override { SetSelected(true); }

  Handle<Label> label;
  Handle<Label> placeholder;  // shown while it is empty and not selected
  int character_limit = 0;    // 0 for none
  Action on_change;
  Action on_submit;

 private:
  void ShowValue();

  std::string value_;
  bool selected_ = false;
};
