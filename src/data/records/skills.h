// The records of the skill buttons' skills and of the items that stand for them in the shop.
#pragma once

#include <map>

#include "core/types/pos.h"
#include "data/enums.h"
#include "data/records/record.h"

namespace Table {

// The area of a skill from one level on, as (width, height) pairs for Helper::GetScopePos().
struct SkillLevelScope {
  int Level = 0;
  std::vector<POS> Scopes;
};

struct SkillInfo {
  static constexpr std::string_view s_Keys[] = {
      "i_Index",       "sts_SkillName",     "sts_SkillDescIndex", "e_Skill",         "s_Resource",
      "sts_GuideMsg",  "sa_LevelTargetDol", "sa_TargetCapsule",   "e_UseEffectType", "s_UseGenEffect",
      "s_ApplyEffect", "sa_LevelMaxGauge",  "sa_LevelScope",      "sa_LevelScore"};
  void SetInfo(int key, const SQLiteQuery& query);

  // In the chosen language.
  std::string s_SkillName() const;
  std::string s_SkillDesc() const;
  std::string s_GuideMsg() const;

  int GetLevelScore(int level) const { return AtLevel(Array_Score, level); }
  int GetMaxGauge(int level) const { return AtLevel(Array_MaxGuage, level); }

  // The scope of the highest level that is not above `level`, or null. Level 0 asks for level 1.
  const SkillLevelScope* GetLevelScope(int level) const;

  // The targets answer the empty text where the skill has none.
  std::string GetTargetDol(int level) const { return AtLevel(Array_LevelTargetDol, level); }
  std::string GetTargetCapsule() const { return AnyOf(Array_TargetCapsule); }
  bool IsTargetDol(std::string_view dol, int level) const;
  int GetTargetCount() const { return 1; }

  int i_Index = 0;
  std::string sts_SkillName;
  std::string sts_SkillDesc;
  E_SkillType e_SkillType = E_SkillType::Max;
  std::string s_Resource;
  std::string sts_GuideMsg;
  std::vector<std::string> Array_LevelTargetDol;
  std::vector<std::string> Array_TargetCapsule;
  E_EffectType e_UseEffectType = E_EffectType::Max;
  std::string s_UseGenEffect;
  std::string s_ApplyEffect;
  std::vector<int> Array_MaxGuage;
  std::map<int, SkillLevelScope> dic_Scopes;
  std::vector<int> Array_Score;
};

struct SkillItemInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index",    "sts_Name",     "s_Atlas",
                                                "s_Resource", "i_SkillIndex", "sa_ShopId"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;

  int i_Index = 0;
  std::string sts_Name;
  std::string s_Atlas;
  std::string s_Resource;
  int i_SkillIndex = 0;
  std::vector<int> i_ShopIds;
};

}  // namespace Table
