/*
 * Turns database rows into the records for missions, goods, shop, packages, collections, buffs,
 * explore runs, guides, tutorials, sounds and templates. Each SetInfo() keeps the key it is given
 * and reads the other columns by name, so their order in the table does not matter. It must run
 * once on a fresh record and before any getter, because several lists are appended to and not
 * cleared. Cells that pack values with ':' are split here, and each record has its own answer to a
 * malformed one: an empty slot, zeros or an exception. Name and description getters look up the
 * stored string key at each call and keep no text.
 */
#include "data/records/meta.h"

#include <algorithm>

#include "core/types/shape_type.h"
#include "data/reader/sqlite_db.h"

namespace Table {
namespace {

// Items 0 to 2 hold the position, the message key and the typewriter flag, so pictures start at
// index 3, and three of them bring a full list to 6 items.
constexpr size_t kFirstGuidePicture = 3;
constexpr size_t kMostGuideItems = 6;

// From "id:count", both above 0.
std::optional<PackageItemInfo> ParsePackageItem(std::string_view item) {
  const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
  // "101:5" gives item 101 five times. "101", "101:5:2" and "0:5" all give no item, so a filled
  // slot has an id and a count of at least 1.
  if (parts.size() != 2) return std::nullopt;
  const PackageItemInfo info{Helper::GetIntByString(parts[0]), Helper::GetIntByString(parts[1])};
  if (info.i_ItemIndex <= 0 || info.i_ItemCount <= 0) return std::nullopt;
  return info;
}

// Looks only at the part before the colon and ignores case, so "mission:a" and "Mission:a" both
// count. An item without exactly one sprite part is no mission picture.
bool IsMissionPicture(const std::string& item) {
  const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
  return parts.size() == 2 && Helper::ToLower(parts[0]) == Helper::ToLower(EnumName(E_SpriteObject::Mission));
}

}  // namespace

void MissionInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  s_Index = key;
  s_Atlas = query.GetString("s_Atlas");
  // The picture comes from the column s_Icon, unlike in the other records here, where s_Resource
  // has a column of its own name.
  s_Resource = query.GetString("s_Icon");
  e_TargetType = query.GetEnum<E_MissionTargetType>("e_TargetType");
  e_Process = query.GetEnum("e_Process", E_MissionProcess::Max);
  s_Target = query.GetString("s_Target");
  s_OpTarget = query.GetString("s_OpTarget");
  Array_SyncTarget = query.GetArrayString("sa_SyncTarget");
  sts_Name = query.GetString("sts_Name");
}

std::string MissionInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

// An exact, case-sensitive match against the whole entry. An empty list matches nothing.
bool MissionInfo::IsFindSyncTarget(std::string_view target) const {
  return std::find(Array_SyncTarget.begin(), Array_SyncTarget.end(), target) != Array_SyncTarget.end();
}

void GoodsInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_Name = query.GetString("sts_Name");
  e_Type = query.GetEnum("e_Type", E_GoodsType::Max);
  s_Resource = query.GetString("s_Resource");
  i_ShopIds = query.GetArrayInt("sa_ShopId");
}

std::string GoodsInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

ShopBuyItemInfo::ShopBuyItemInfo(std::string_view item) {
  const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
  // Any other number of parts leaves id and counts at 0. The caller still keeps such an entry in
  // its list.
  if (parts.size() != 2 && parts.size() != 3) return;
  i_ItemId = Helper::GetIntByString(parts[0]);
  i_MinCount = Helper::GetIntByString(parts[1]);
  // With two parts the last one is also the least count: "7:3" gives 3 to 3, while "7:3:9" gives 3
  // to 9. The order of the two counts is not checked.
  i_MaxCount = Helper::GetIntByString(parts.back());
}

void ShopInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_Name = query.GetString("sts_Name");
  s_Resource = query.GetString("s_Resource");
  e_BuyMoney = query.GetEnum<E_Money>("e_Money");
  s_ProductId = query.GetString("s_ProductId");
  i_Value = query.GetInt("i_Value");
  i_Price = query.GetInt("i_Price");
  i_DcRate = query.GetInt("i_DcRate");
  i_AddOnPrice = query.GetInt("i_AddOnPrice");
  // Keeps the order of the cell, which matters because e_ShopItemType() judges the row by its
  // first entry.
  for (const std::string& item : query.GetArrayString("sa_LinkItemCount")) Array_BuyInfo.emplace_back(item);
}

std::string ShopInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

E_ShopItemType ShopInfo::e_ShopItemType() const {
  // The test for an empty list must come before front(), which needs an entry. A row with its own
  // picture returns here without a look at its items.
  if (!s_Resource.empty() || Array_BuyInfo.empty()) return E_ShopItemType::Goods;
  switch (Helper::GetItemType(Array_BuyInfo.front().i_ItemId)) {
    case E_ItemType::SkillItem: return E_ShopItemType::SkillItem;
    case E_ItemType::Collections: return E_ShopItemType::Collection;
    default: return E_ShopItemType::Goods;
  }
}

// Fills the five slots in order, one list item each. A malformed item uses up its slot and leaves
// it empty, so the later ones do not move forward: a good, a bad and a good item fill Item1 and
// Item3. Items after the fifth are ignored, and slots beyond the end of the list stay empty.
void PackageInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_Name = query.GetString("sts_Name");
  const std::vector<std::string> items = query.GetArrayString("sa_Items");
  size_t next = 0;
  for (auto* slot : {&Item1, &Item2, &Item3, &Item4, &Item5}) {
    if (next < items.size()) *slot = ParsePackageItem(items[next++]);
  }
}

std::string PackageInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

void CollectionInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  s_ApplyIndex = query.GetString("s_ApplyIndex");
  s_ApplyIndex_Auto = query.GetString("s_ApplyIndex_Auto");
  e_ApplyType = query.GetEnum<E_CollectionApplyType>("e_ApplyType");
  sts_Name = query.GetString("sts_Name");
  sts_Desc = query.GetString("sts_Desc");
  s_ResourceDisable = query.GetString("s_ResourceDisable");
  s_ReferenceResource = query.GetString("s_ReferenceResource");
  Array_LevelUpCost = query.GetArrayInt("sa_Costs");
  Array_LevelUpPiece = query.GetArrayInt("sa_LevelupPieces");
}

std::string CollectionInfo::s_Name() const { return Helper::GetLangString(sts_Name); }
std::string CollectionInfo::s_Desc() const { return Helper::GetLangString(sts_Desc); }

void BuffInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  e_BuffType = query.GetEnum<E_AccountBuff>("e_Type");
  s_Resource = query.GetString("s_Resource");
  sts_UIValueTitle = query.GetString("sts_UIValueTitleKey");
  sts_UIValue = query.GetString("sts_UIValueKey");
  Array_LevelValue = query.GetArrayString("sa_LevelValue");
}

std::string BuffInfo::s_UITitle() const { return Helper::GetLangString(sts_UIValueTitle); }
std::string BuffInfo::s_UIValue() const { return Helper::GetLangString(sts_UIValue); }

// The type is tested first so that a list such as "10:20" is never read as one number. For other
// buffs AtLevel() picks the entry: with "5" and "7.5", level 2 gives 7.5, and level 3, which is
// not in the list, gives 5 again.
float BuffInfo::GetLevelValue(int level) const {
  return e_BuffType == E_AccountBuff::timedol ? 0 : Helper::GetFloatByString(AtLevel(Array_LevelValue, level));
}

// Splits the level's entry at the colons, so "10:20" gives two texts. It does not check the type:
// a plain "5" comes back as a list of one.
std::vector<std::string> BuffInfo::GetLevelArrayValue(int level) const {
  return Helper::GetArrayString(AtLevel(Array_LevelValue, level), ':');
}

void ExploreInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  sts_AIName = query.GetString("sts_AIName");
  Array_Resource = query.GetArrayString("sa_Resource");
  i_GoalScore = query.GetInt("i_GoalScore");

  // The percentages set how many skills there are. Without any, the other skill columns are not
  // read, both skill members stay empty and GetRandomSkill() returns null.
  const std::vector<int> percentages = query.GetArrayInt("sa_SkillPercentage");
  const auto read_list = [&](std::string_view column) {
    std::vector<std::string> items = query.GetArrayString(column);
    // The loop indexes each column with a position from the percentages, so a shorter column would
    // be read past its end. Extra items in a longer one are ignored.
    if (items.size() < percentages.size()) throw std::runtime_error("fewer items than there are percentages");
    return items;
  };
  for (size_t i = 0; i < percentages.size(); ++i) {
    const ExploreAISkillInfo skill{Helper::GetIntByString(read_list("sa_SkillIndex")[i]),
                                   Helper::GetIntByString(read_list("sa_SkillLevel")[i]),
                                   Helper::GetIntByString(read_list("sa_SkillGauge")[i]),
                                   Helper::GetFloatByString(read_list("sa_SkillReadyTime")[i])};
    // Skill 12 at level 3 gets the key 123. Keys are distinct as long as levels run from 0 to 9.
    const int skill_key = skill.i_SkillIndex * 10 + skill.i_SkillLevel;
    // A repeated skill and level keeps the first entry and adds no further chances. Otherwise the
    // key is stored once per percentage point: 30 and 70 give 100 entries, and 1 and 3 give odds
    // of one to three, so the sum need not be 100. A percentage of 0 leaves the skill in the map
    // but out of the draw. The max() keeps a negative number from turning into a huge count.
    if (dic_Skill.emplace(skill_key, skill).second)
      list_Skill.insert(list_Skill.end(), std::max(percentages[i], 0), skill_key);
  }
}

std::string ExploreInfo::s_AIName() const { return Helper::GetLangString(sts_AIName); }

// Each key in list_Skill was added right after its map entry, so at() finds it. The pointer leads
// into this record's own map and is valid only while the record lives.
const ExploreAISkillInfo* ExploreInfo::GetRandomSkill() const {
  return list_Skill.empty() ? nullptr : &dic_Skill.at(AnyOf(list_Skill));
}

void ExploreMatchInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_EntryLevel = key;
  sts_Name = query.GetString("sts_Name");
  s_ButtonResource = query.GetString("s_ButtonResource");
  s_BgResource = query.GetString("s_BgResource");
  i_EntryCost = query.GetInt("i_EntryCost");
  for (const std::string& area : query.GetArrayString("sa_Area")) {
    Array_Area.push_back(Helper::GetEnumType<IngameData::E_StageFile>(area));
  }
}

std::string ExploreMatchInfo::s_Name() const { return Helper::GetLangString(sts_Name); }

void GuideInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  e_GuideType = query.GetEnum<E_GuideType>("e_GuideType");
  sa_Target = query.GetArrayString("sa_Value");
}

bool GuideInfo::GetIsMissionInfo() const {
  // Guards the iterator below, which may only be moved by 3 when the list is that long. Lists of 4
  // to 6 items have pictures to test; shorter and longer ones give false.
  if (sa_Target.size() <= kFirstGuidePicture || sa_Target.size() > kMostGuideItems) return false;
  return std::any_of(sa_Target.begin() + kFirstGuidePicture, sa_Target.end(), IsMissionPicture);
}

void TutorialInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  i_StageIndex = query.GetInt("i_StageIndex");
  s_MsgKey = query.GetString("s_MsgKey");
}

void SoundInfo::SetInfo(E_SoundIndex key, const SQLiteQuery& query) {
  e_Index = key;
  s_Resource = query.GetString("s_Resource");
  e_Type = query.GetEnum<E_SoundType>("e_Type");
  b_Loop = query.GetBool("b_Loop");
}

// The enumeration is registered before the member is checked, and both calls use a name that
// starts with "GameDefine.". The result of the check is not used, so it does not decide whether
// the row's values are kept.
void EnumPrefabInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  s_Index = key;
  s_EnumType = query.GetString("s_EnumType");
  s_PrefabName = query.GetString("s_PrefabName");
  Helper::RegisterType<E_ShapeType>("GameDefine.E_ShapeType");       // the one enumeration that has templates
  Helper::IsDefinEnumByString("GameDefine." + s_EnumType, s_Index);  // logs a member that does not exist
}

}  // namespace Table
