// The opponent of the explore mode. The scores of cleared pieces wear its hit points down; the player's line clears
// charge its skill, which the explore panel fires after a countdown. An opponent without a skill never charges.
#pragma once

#include "data/records/meta.h"
#include "data/records/skills.h"
#include "engine/scene/node.h"

class BaseSkill;

class AIEnemy final : public Component {
 public:
  void SetInfo();
  void SetDamage(int Damage);
  float HpPercent() const { return Share(CurHp, MaxHp); }

  // Draws the next skill, with an empty gauge.
  void SetSkill();

  // Lines in one direction charge the gauge by their number; rows and columns together drain it by their product.
  void UpdateSkillGauge(int HCount, int VCount);
  float SkillGaugePercent() const { return Share(CurSkillGauge, MaxSkillGauge); }

  void UseSkill();
  void SkillApplyEnd(int Index);

  const Table::ExploreInfo* TableExploreInfo = nullptr;
  const Table::ExploreAISkillInfo* AISkillInfo = nullptr;
  const Table::SkillInfo* TableSkillInfo = nullptr;
  Handle<BaseSkill> CurSkill;
  int MaxHp = 0;
  int CurHp = 0;
  int MaxSkillGauge = 0;
  int CurSkillGauge = 0;
  bool IsSkillUsing = false;  // the gauge is full: the skill is pending or running

 private:
  static float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0.0f; }
};
