// The entry of a first nickname, with which the tutorial of a server account ends.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Button;
class Label;
class TextInput;

class Panel_Nickname final : public Component {
 public:
  void OnCreate() override;
  void SetInfo();
  void SetErrorCode(int error_code);

  void OnChanged_Input();
  void OnClicked_Ok();
  void OnClicked_Cancel();

  Handle<Label> label_Msg;
  Handle<TextInput> Input_Nick;
  Handle<Label> label_InputError;
  Handle<Button> button_Ok;

 private:
  // Shows the error line when the length is wrong, and hides it otherwise.
  bool CheckLength();
};
