// The records of what stands on and around the board: tiles, blocks, stones, capsules, edge gimmicks and neon.
#pragma once

#include <optional>

#include "core/types/shape_type.h"
#include "data/ability_info.h"
#include "data/records/record.h"

namespace Table {

struct TileInfo {
  static constexpr std::string_view s_Keys[] = {"s_Index",       "s_Resource",       "s_NextTile", "e_Ability",
                                                "b_EnableBlock", "b_OverBlockDepth", "b_Break",    "s_Atlas",
                                                "s_Type",        "s_Eff_Ability"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  std::string s_Index;
  std::string s_Type;
  std::string s_Atlas;
  std::string s_Resource;
  std::string s_NextTile;  // what is left when it breaks
  AbilityInfo c_Ability;
  bool b_EnableDraw = false;      // takes stones
  bool b_OverBlockDepth = false;  // is drawn above the stones
  bool b_Break = false;
};

struct BlockShapeDol {
  E_ShapeType e_Shape = E_ShapeType::MAX;
  std::string s_DolIndex;
};

// A block of the tray: one or more choices of a shape and the stone that it is made of.
struct BlockInfo {
  static constexpr std::string_view s_Keys[] = {"s_Index", "s_Text", "sa_ShapeDol", "f_Difficult"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  // One of the choices, at random.
  BlockShapeDol GetBlockShapeDol() const { return AnyOf(Array_ShapeDol); }

  std::string s_Index;
  std::string s_Text;
  std::vector<BlockShapeDol> Array_ShapeDol;
  float f_Difficult = 0;
};

struct NeonInfo {
  static constexpr std::string_view s_Keys[] = {"s_Index", "s_Resource", "sa_Next"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  std::string s_Index;
  std::string s_Resource;
  std::vector<std::string> sa_Next;
};

// What stones, capsules and gimmicks have in common.
struct PieceInfo {
  int GetLevelScore(int level) const { return AtLevel(Array_LevelScore, level); }
  int GetLevelLength() const { return static_cast<int>(Array_LevelScore.size()); }

  std::string s_Index;
  std::string s_Type;
  std::string s_Resource;
  std::vector<int> Array_LevelScore;
};

// How a stone or capsule takes each kind of attack.
struct DamageTypes {
  // Max for a kind of attack that has no column.
  E_DamageApplyType GetDamageType(E_AttackType attack) const;

  E_DamageApplyType e_LineClearDamageType = E_DamageApplyType::Normal;
  E_DamageApplyType e_BombDamageType = E_DamageApplyType::Normal;
  E_DamageApplyType e_ItemDamageType = E_DamageApplyType::Normal;
};

// The idle animations of a stone or gimmick. The name "None" is a pause.
struct IdleAnimations {
  // A name picked by rate; empty when there is none.
  std::string GetRandIdleAni() const;

  std::vector<std::string> Array_IdleName;
  std::vector<int> Array_IdleRate;  // running sums
};

// A stone.
struct DolInfo : PieceInfo, DamageTypes, IdleAnimations {
  static constexpr std::string_view s_Keys[] = {
      "s_Index",          "s_Type",           "s_Resource",         "s_NextDol",         "e_Ability",
      "sa_AbilityDol",    "sa_LevelScore",    "sa_LevelGaugePoint", "i_PostIndex",       "e_LineClearDamageType",
      "e_BombDamageType", "e_ItemDamageType", "b_LineClear",        "b_PosFix",          "s_Eff_Gen",
      "s_Eff_Death",      "s_Eff_Damage",     "sa_Eff_Idle",        "sa_Eff_Death_Board"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  int GetLevelGaugePoint(int level) const { return AtLevel(Array_LevelGaugePoint, level); }
  bool IsHaveAbility(E_Ability ability) const { return c_Ability && c_Ability->e_Ability == ability; }

  std::string s_NextDol;  // the form that it takes when hit
  std::optional<AbilityInfo> c_Ability;
  std::vector<int> Array_LevelGaugePoint;
  int i_PostIndex = 0;       // the id of its linked function, or 0
  bool b_LineClear = false;  // a full line clears only with such a stone in it
  bool b_PosFix = false;
  std::string s_Effect_Gen;
  std::string s_Effect_Death;
  std::string s_Effect_Damage;
  std::vector<std::string> Array_DeathBoard;
};

// A capsule, which rides on a stone.
struct CapsuleInfo : PieceInfo, DamageTypes {
  static constexpr std::string_view s_Keys[] = {
      "s_Index",          "s_Type",         "s_Atlas",     "s_Resource",    "s_NextCapsule",         "ea_Ability",
      "s_AbilityCapsule", "b_BlockVisible", "b_PosFix",    "sa_LevelScore", "e_LineClearDamageType", "e_BombDamageType",
      "e_ItemDamageType", "s_Eff_Death",    "s_Eff_Damage"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  bool IsHaveAbility(E_Ability ability) const;

  std::string s_Atlas;
  std::string s_NextCapsule;
  std::vector<AbilityInfo> ca_Ability;
  std::string s_AbilityCapsule;
  bool b_BlockVisible = false;  // the stone under it shows, and still clears lines
  bool b_PosFix = false;
  std::string s_EffDeath;
  std::string s_EffDamage;
};

// An edge gimmick, which sits on a rail beside the board.
struct GimmickInfo : PieceInfo, IdleAnimations {
  static constexpr std::string_view s_Keys[] = {"s_Index",          "s_Type",        "s_Resource", "s_Next",
                                                "e_CreatePosition", "sa_MoveRange",  "b_Trash",    "e_Ability",
                                                "sa_AbilityTarget", "sa_LevelScore", "sa_Eff_Idle"};
  void SetInfo(const std::string& key, const SQLiteQuery& query);

  std::string s_Next;
  E_GimmickCreatePos e_CreatePos = E_GimmickCreatePos::R_All;
  int i_MoveMin = 0;
  int i_MoveMax = 0;
  bool b_Transh = false;  // may move off the end of its rail
  std::optional<AbilityInfo> c_Ability;
};

}  // namespace Table
