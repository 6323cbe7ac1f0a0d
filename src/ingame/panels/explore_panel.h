// The panel of the explore mode: the opponent's portrait, hit points and skill gauge. Its countdown is the one place
// where the HUD drives the round: the opponent's skill fires when it ends.
#pragma once

#include "ingame/panels/panel_mode_info.h"

class AIEnemy;
class Sprite;
class TweenComponent;

class UIIngame_Panel_Mode_Explore final : public UIIngame_Panel_ModeInfo {
 public:
  // The box that takes the gauge's place once it is full.
  struct AiSkillReady {
    Handle<Node> obj_SkillReady;
    Handle<Sprite> sprite_Icon, sprite_Gauge;
    Handle<Label> label_Level, label_Time;
  };

  Node* GetAiTransform() const override;
  Node* GetAiSkillUseTransform() const override;
  void SetInfo() override;
  void ExploreAiDamage(int damage) override;
  void UpdateExploreSkill() override;
  void UpdateExploreSkillGauge(int add_gauge) override;
  void SetExploreSkillReady() override;
  void OnCreate() override;

  Handle<Sprite> sprite_AiAlert, sprite_AiImage, sprite_AiSkill, sprite_AiSkillGauge;
  Handle<Label> label_AiName, label_AiHp, label_AiSkillLevel, label_AiSkillGauge;
  AiSkillReady SkillReady;

 private:
  void ShowHealth();
  void ShowCountdown(float seconds_left, float share_left);
  Routine Coroutine_ExploreSkillReady();

  Handle<AIEnemy> ExploreEnemy;
  Handle<TweenComponent> tween_AI, tween_AiSkill;  // hit animations, if the layout has any
};
