/*
 * Sets up a message strip, runs its tween and calls an end action when the tween is over.
 */
#include "ingame/popups/panel_sys_msg.h"

#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"

void Panel_SysMsg::OnCreate() {
  if (!label_Msg) return;
  label_Msg->SetText("");
  if (tp_Msg) tp_Msg->SetEnabled(false);
  IsPlaying = false;
}

Panel_SysMsg& Panel_SysMsg::SetTextColor(Color color) {
  label_Msg->SetColor(color);
  return *this;
}

Panel_SysMsg& Panel_SysMsg::SetMessage(std::string_view text) {
  label_Msg->SetText(text);
  return *this;
}

Panel_SysMsg& Panel_SysMsg::SetEndAction(Action action) {
  action_End = std::move(action);
  return *this;
}

void Panel_SysMsg::PlayTween() {
  if (!tp_Msg) return;
  tp_Msg->Restart();
  IsPlaying = true;
}

void Panel_SysMsg::OnFinished_TweenPos() {
  // Cleared first, so that an end action which starts the next message leaves the flag set.
  IsPlaying = false;
  Run(action_End);
}
