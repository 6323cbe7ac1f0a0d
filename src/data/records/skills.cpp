/*
 * Fills the records of skills and of the items tied to them, and finds the area that a skill
 * covers at a level. SetInfo() parses the scopes into a map sorted by level, and GetLevelScope()
 * depends on that order to fall back to a lower level. Texts are kept as string keys and looked up
 * at each call.
 */
#include "data/records/skills.h"

#include "data/reader/sqlite_db.h"

namespace Table {
namespace {

// From "3^3;5^1".
std::vector<POS> ParseScopes(std::string_view text) {
  std::vector<POS> scopes;
  for (const std::string& item : Helper::GetArrayString(text, ';')) {
    const std::vector<std::string> sides = Helper::GetArrayString(item, '^');
    // One bad scope rejects the whole text with an exception. "3^3;5^1" gives the two scopes (3,
    // 3) and (5, 1).
    if (sides.size() != 2) throw std::runtime_error("a scope is written width^height");
    scopes.emplace_back(Helper::GetIntByString(sides[0]), Helper::GetIntByString(sides[1]));
  }
  return scopes;
}

}  // namespace

void SkillInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_SkillName = query.GetString("sts_SkillName");
  sts_SkillDesc = query.GetString("sts_SkillDescIndex");
  e_SkillType = query.GetEnum<E_SkillType>("e_Skill");
  s_Resource = query.GetString("s_Resource");
  sts_GuideMsg = query.GetString("sts_GuideMsg");
  Array_LevelTargetDol = query.GetArrayString("sa_LevelTargetDol");
  Array_TargetCapsule = query.GetArrayString("sa_TargetCapsule");
  e_UseEffectType = query.GetEnum("e_UseEffectType", E_EffectType::Max);
  s_UseGenEffect = query.GetString("s_UseGenEffect");
  s_ApplyEffect = query.GetString("s_ApplyEffect");
  Array_MaxGuage = query.GetArrayInt("sa_LevelMaxGauge");
  for (const std::string& item : query.GetArrayString("sa_LevelScope")) {
    const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
    // An entry that is not "level:scopes" is skipped silently, whereas a bad scope inside a
    // well-formed entry throws.
    if (parts.size() != 2) continue;
    const int level = Helper::GetIntByString(parts[0]);
    // The first entry for a level wins. A repeated one is still parsed, so a mistake in it throws
    // too.
    dic_Scopes.try_emplace(level, SkillLevelScope{level, ParseScopes(parts[1])});
  }
  Array_Score = query.GetArrayInt("sa_LevelScore");
}

std::string SkillInfo::s_SkillName() const { return Helper::GetLangString(sts_SkillName); }
std::string SkillInfo::s_SkillDesc() const { return Helper::GetLangString(sts_SkillDesc); }
std::string SkillInfo::s_GuideMsg() const { return Helper::GetLangString(sts_GuideMsg); }

const SkillLevelScope* SkillInfo::GetLevelScope(int level) const {
  if (level < 0) return nullptr;
  // Finds the first scope above the level and then steps back to the nearest one at or below it.
  // With scopes for levels 1, 3 and 5, level 4 uses 3, level 9 uses 5, and level 0 counts as 1. If
  // the lowest scope is for level 3, level 2 has nothing to step back to and gives null.
  const auto above = dic_Scopes.upper_bound(std::max(level, 1));
  return above == dic_Scopes.begin() ? nullptr : &std::prev(above)->second;
}

bool SkillInfo::IsTargetDol(std::string_view dol, int level) const {
  // Without a target list no stone matches, not even an empty name.
  return !Array_LevelTargetDol.empty() && GetTargetDol(level) == dol;
}

void SkillItemInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_Name = query.GetString("sts_Name");
  s_Atlas = query.GetString("s_Atlas");
  s_Resource = query.GetString("s_Resource");
  i_SkillIndex = query.GetInt("i_SkillIndex");
  i_ShopIds = query.GetArrayInt("sa_ShopId");
}

std::string SkillItemInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

}  // namespace Table
