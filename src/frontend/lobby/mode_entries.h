// The server account's way into its stage rounds: one button a mode, each showing its price and whether it is open.
// Each refreshes from the account whenever it is shown. The start requests are answered on the device.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class Label;
class TweenScale;

class Button_CollectEntry final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { SetInfo(); }
  void SetInfo();
  void OnClicked_CollectPlay();
  void OnClicked_CollectAds();

  Handle<Label> label_Count, label_Free, label_Cost, label_AdFree, label_SecretPercent;
  std::string s_FreeRemainCount, s_SecretRootChanceKey;  // formats
};

// The box that the collect mode's reward points fill.
class Button_CollectReward final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetInfo();
  void SetAcitveTweener(bool active);
  void OnClicked_CollectReward();

  Handle<Label> label_Count;
  std::vector<Handle<TweenScale>> Array_Tweener;  // under the button
};

class Button_ExploreEntry final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { SetInfo(); }
  void SetInfo();
  void OnClicked_ExplorePlay();
  void TweenDescEnd();

  Handle<Label> label_PlayCount, label_Cost, label_ExploreEndDesc, label_Open;
  Handle<TweenScale> tween_Image, tween_Desc;
  Handle<Node> obj_Cost, obj_Help;

 private:
  void Shake();
};

class Button_StageEntry final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { SetInfo(); }
  void SetInfo();
  void OnClicked_StagePlay();

  Handle<Label> label_Stage, label_MaxStage, label_Cost, label_Extend, label_ExtendCost, label_Open, label_Ready;
  Handle<Node> obj_Cost, obj_Open, obj_Ready, obj_Help;
  std::string s_Extend, s_Buy;  // formats
};
