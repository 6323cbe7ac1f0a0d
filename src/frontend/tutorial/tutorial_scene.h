// The overlay that lies on the in-game scene during the tutorial: the greeting of step 1, the finger hints of steps 2
// and 3, and the nickname entry and sign-in of the server account. TutorialManager drives the steps.
#pragma once

#include <array>
#include <string>

#include "core/hooks.h"
#include "core/mono_singleton.h"
#include "frontend/press_hint.h"

class Label;
class Panel_Nickname;

class TutorialScene final : public MonoSingleton<TutorialScene>, public TutorialHooks {
 public:
  struct StartInfo {
    Handle<Node> obj_Start;
    Handle<Label> label_Msg, label_GoogleLogin, label_AppleLogin, label_GuestLogin;
  };

  void OnCreate() override { Init(); }
  void Init() override;

  // The hint of the current step
  void PlayEffect();
  void StopEffect();
  void PlayDrawEffect1End();
  void PlayDrawEffect2End() { ShowNextDrawDesc(); }
  void OnEnded_StartDesc() {}  // the start description asks nothing of its end

  // The account
  void OnClicked_GuestLogin();
  void OnClicked_GoogleLogin();
  void OnClicked_AppleLogin();
  void OpenNickname() override;
  void NicknameError(int error_code);

  static inline std::string SnsAuthCode;  // of a platform sign-in

  Handle<Node> obj_Tutorial1;  // dragging
  Handle<Node> obj_Tutorial2;  // turning; its sprites have 0, 1 and 2 in their names
  Handle<Node> obj_TutorialDraw1, obj_TutorialDraw2;
  std::array<Handle<Node>, 4> obj_TutorialDraw2_Desc;
  Handle<Panel_Nickname> panel_Nickname;
  StartInfo obj_StartInfo;

 private:
  Routine Coroutine_Greeting();
  void ShowNextDrawDesc();
  void PlayRotationHint();

  PressHintSprites Array_Sprite;
  int i_PlayDrawEffectIndex = 0;
};
