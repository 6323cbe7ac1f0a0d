// The records of the game around the board. A field named sts_X holds a key of the string table, and s_X() gives its
// text in the chosen language: empty for an empty key.
#pragma once

#include <map>
#include <optional>

#include "core/types/item_type.h"
#include "core/types/sound_index.h"
#include "data/enums.h"
#include "data/ingame_data.h"
#include "data/records/record.h"

namespace Table {

struct MissionInfo {
  static constexpr std::string_view s_Keys[] = {"s_Index",  "s_Atlas",    "s_Icon",        "e_TargetType", "e_Process",
                                                "s_Target", "s_OpTarget", "sa_SyncTarget", "sts_Name"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  std::string s_Name() const;
  bool IsFindSyncTarget(std::string_view target) const;

  std::string s_Index;
  std::string s_Atlas;
  std::string s_Resource;
  E_MissionTargetType e_TargetType = E_MissionTargetType::None;
  E_MissionProcess e_Process = E_MissionProcess::Max;
  std::string s_Target;
  std::string s_OpTarget;
  std::vector<std::string> Array_SyncTarget;
  std::string sts_Name;
};

struct GoodsInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index", "sts_Name", "e_Type", "s_Resource", "sa_ShopId"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;

  int i_Index = 0;
  std::string sts_Name;
  E_GoodsType e_Type = E_GoodsType::Max;
  std::string s_Resource;
  std::vector<int> i_ShopIds;
};

struct ShopBuyItemInfo {
  // From "id:count" or "id:least:most".
  explicit ShopBuyItemInfo(std::string_view item);

  int i_ItemId = 0;
  int i_MinCount = 0;
  int i_MaxCount = 0;
  E_ShopItemType e_ShopItemType = E_ShopItemType::Goods;
};

struct ShopInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index",      "sts_Name",        "s_Resource", "e_Money",
                                                "s_ProductId",  "i_Value",         "i_Price",    "i_DcRate",
                                                "i_AddOnPrice", "sa_LinkItemCount"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;

  // Goods, unless the row has no picture of its own and sells a skill item or a collection entry first.
  E_ShopItemType e_ShopItemType() const;

  int i_Index = 0;
  std::string sts_Name;
  std::string s_Resource;
  E_Money e_BuyMoney = E_Money::Coin;
  std::string s_ProductId;
  int i_Value = 0;
  int i_Price = 0;
  int i_DcRate = 0;  // discount in percent
  int i_AddOnPrice = 0;
  std::vector<ShopBuyItemInfo> Array_BuyInfo;
};

struct PackageItemInfo {
  int i_ItemIndex = 0;
  int i_ItemCount = 0;
};

struct PackageInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index", "sts_Name", "sa_Items"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;

  int i_Index = 0;
  std::string sts_Name;
  std::optional<PackageItemInfo> Item1, Item2, Item3, Item4, Item5;
};

struct CollectionInfo {
  static constexpr std::string_view s_Keys[] = {
      "i_Index",  "s_ApplyIndex",      "s_ApplyIndex_Auto",   "e_ApplyType", "sts_Name",
      "sts_Desc", "s_ResourceDisable", "s_ReferenceResource", "sa_Costs",    "sa_LevelupPieces"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;
  std::string s_Desc() const;

  int i_Index = 0;
  std::string s_ApplyIndex;  // the id of a skill, stone, gimmick, capsule or buff, by e_ApplyType
  std::string s_ApplyIndex_Auto;
  E_CollectionApplyType e_ApplyType = E_CollectionApplyType::Skill;
  std::string sts_Name;
  std::string sts_Desc;
  std::string s_ResourceDisable;
  std::string s_ReferenceResource;
  std::vector<int> Array_LevelUpCost;
  std::vector<int> Array_LevelUpPiece;
};

struct BuffInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index",        "e_Type",       "s_Resource", "sts_UIValueTitleKey",
                                                "sts_UIValueKey", "sa_LevelValue"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_UITitle() const;
  std::string s_UIValue() const;

  // 0 for a `timedol` buff, whose entries are lists.
  float GetLevelValue(int level) const;
  std::vector<std::string> GetLevelArrayValue(int level) const;
  int GetLevelLength() const { return static_cast<int>(Array_LevelValue.size()); }

  int i_Index = 0;
  E_AccountBuff e_BuffType = E_AccountBuff::time;
  std::string s_Resource;
  std::string sts_UIValueTitle;
  std::string sts_UIValue;
  std::vector<std::string> Array_LevelValue;
};

struct ExploreAISkillInfo {
  int i_SkillIndex = 0;
  int i_SkillLevel = 0;
  int i_SkillGauege = 0;
  float f_SkillReadyTime = 0;
};

// The opponent of an explore area. Its id is the area's IngameData::E_StageFile.
struct ExploreInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index",       "sts_AIName",        "sa_Resource",
                                                "i_GoalScore",   "sa_SkillIndex",     "sa_SkillLevel",
                                                "sa_SkillGauge", "sa_SkillReadyTime", "sa_SkillPercentage"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_AIName() const;

  // A skill drawn by its percentage, or null for an opponent without one.
  const ExploreAISkillInfo* GetRandomSkill() const;

  int i_Index = 0;
  std::string sts_AIName;
  std::vector<std::string> Array_Resource;  // the portrait, then the defeated portrait
  int i_GoalScore = 0;
  std::map<int, ExploreAISkillInfo> dic_Skill;
  std::vector<int> list_Skill;  // each key of dic_Skill as often as its percentage says
};

// The explore run for the account levels from i_EntryLevel on.
struct ExploreMatchInfo {
  static constexpr std::string_view s_Keys[] = {"i_EntryLevel", "sts_Name",    "s_ButtonResource",
                                                "s_BgResource", "i_EntryCost", "sa_Area"};
  void SetInfo(int key, const SQLiteQuery& query);

  std::string s_Name() const;

  int i_EntryLevel = 0;
  std::string sts_Name;
  std::string s_ButtonResource;
  std::string s_BgResource;
  int i_EntryCost = 0;
  std::vector<IngameData::E_StageFile> Array_Area;
};

// The guide shown before the round whose match index is i_Index.
struct GuideInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index", "e_GuideType", "sa_Value"};
  void SetInfo(int key, const SQLiteQuery& query);

  // Whether one of its pictures is a mission's.
  bool GetIsMissionInfo() const;

  int i_Index = 0;
  E_GuideType e_GuideType = E_GuideType::None;
  // An E_GuideMsgPosType, the message's key, 1 for the typewriter, then up to three "E_SpriteObject:sprite".
  std::vector<std::string> sa_Target;
};

struct TutorialInfo {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_StageIndex", "s_MsgKey"};
  void SetInfo(int key, const SQLiteQuery& query);

  int i_Index = 0;  // the step, from 1
  int i_StageIndex = 0;
  std::string s_MsgKey;  // in the toolkit's dictionary
};

struct SoundInfo {
  static constexpr std::string_view s_Keys[] = {"e_Index", "s_Resource", "e_Type", "b_Loop"};
  void SetInfo(E_SoundIndex key, const SQLiteQuery& query);

  E_SoundIndex e_Index = E_SoundIndex::Max;
  std::string s_Resource;
  E_SoundType e_Type = E_SoundType::Max;
  bool b_Loop = false;
};

// The template that pictures a member of an enumeration.
struct EnumPrefabInfo {
  static constexpr std::string_view s_Keys[] = {"s_Index", "s_EnumType", "s_PrefabName"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  std::string s_Index;
  std::string s_EnumType;
  std::string s_PrefabName;
};

}  // namespace Table
