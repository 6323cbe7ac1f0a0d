// A skill button: the slot's icon in a gauge. When the gauge is full it pulses and can be pressed, or fires by itself.
// The gauge's fill is its whole state; the points belong to the game mode.
#pragma once

#include "engine/scene/node.h"

class Button;
class Label;
class Sprite;
class TweenColor;
class UIBlinkAddFx;

class UIIngame_Button_SkillItem final : public Component {
 public:
  void SetInfo(int slot);
  void UpdateSkillGage(int points);
  // Arms, fires or disarms the skill.
  void SetUsing();
  void SetActiveButtonFx();
  // A pooled copy of the icon, lying over it.
  Sprite* GenerateSkillIcon();

  // Whether the gauge is in the range in which a charge by advert is worth offering.
  bool CheckAdsStatus() const;
  void SetActiveAdsButton(bool active);

  void OnClicked_Skill();
  void OnClicked_Ads();

  void OnCreate() override;

  Handle<Sprite> sprite_Gague;
  Handle<Button> button;  // its node also has the icon and the colour pulse
  Handle<Button> AdsButton;
  Handle<UIBlinkAddFx> Fx_SkillButton;
  Handle<Label> label_Title;

 private:
  void CheckReady();
  void SetGlowing(bool glowing);
  Routine Coroutine_AdsEnd(bool watched);
  void ChargeSkill();

  Handle<TweenColor> tc_Button;
  Handle<Sprite> sprite_Icon;
  int i_SlotIndex = 0;
  int i_GuageMax = 0;
};
