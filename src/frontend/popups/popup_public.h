// A general window that its caller puts together: a title, a message, up to three buttons and a countdown.
//
//   popup.SetTitle(title).SetButtonType(1).SetButtonInfo(0, ok, on_ok).SetCoolTime(5, {}).PlayCoolTime();
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Sprite;

class PopupPublic final : public PopupBase {
 public:
  static constexpr int kMaxButtons = 3;

  struct UIButtonInfo {
    Handle<Node> Parent;
    std::vector<Handle<Label>> label_Button;
  };

  void OnCreate() override;
  void OnDisable() override { Reset(); }

  // An empty text changes nothing.
  PopupPublic& SetTitle(std::string_view text);
  PopupPublic& SetMessage(std::string_view text);
  PopupPublic& SetButtonType(int count);
  // A button without an action closes the window; one with an action leaves it open.
  PopupPublic& SetButtonInfo(int index, std::string_view name, Action action);
  PopupPublic& ActiveClose(bool active);
  // Without an action, the countdown's end closes the window.
  PopupPublic& SetCoolTime(float seconds, Action action);
  PopupPublic& PlayCoolTime();

  void OnClicked_Button(int index);

  Handle<Label> label_Title, label_Msg;
  Handle<Node> button_Close;
  std::array<UIButtonInfo, kMaxButtons> button_Info;  // the groups of one, two and three buttons
  Handle<Sprite> sprite_CoolTime;
  Handle<Label> label_CoolTime;

 private:
  bool IsWhole() const;
  void Reset();
  Routine Coroutine_CoolTime();

  std::array<Action, kMaxButtons> CallBack_Button;
  Action CallBack_CoolTime;
  float f_CoolTime = 0.0f;
};
