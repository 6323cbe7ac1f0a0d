// The strip on which a system message crosses the screen once. The setters can be chained.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Label;
class TweenPosition;

class Panel_SysMsg final : public Component {
 public:
  void OnCreate() override;

  Panel_SysMsg& SetTextColor(Color color);
  Panel_SysMsg& SetMessage(std::string_view text);
  Panel_SysMsg& SetEndAction(Action action);

  void PlayTween();
  void OnFinished_TweenPos();

  Handle<Label> label_Msg;
  Handle<TweenPosition> tp_Msg;
  bool IsPlaying = false;

 private:
  Action action_End;
};
