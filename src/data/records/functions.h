// The records of the functions that a stone can carry. Each kind has a table of its own, and ids from
// 1000 times its E_FuncLinkType on.
#pragma once

#include "core/types/pos.h"
#include "data/enums.h"
#include "data/records/record.h"

namespace Table {

struct zFunc {
  virtual ~zFunc() = default;
  virtual void SetInfo(int key, const SQLiteQuery& query);

  int i_Index = 0;
  int i_NextItem = 0;
};

struct zFuncBomb final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index",        "i_NextItem",   "i_Damage",
                                                "sa_DamageRange", "i_ApplyCount", "s_ApplyEffect"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  int i_Damage = 1;
  std::vector<POS> Array_Pos;  // (width, height) pairs
  int i_ApplyCount = 1;
  std::string s_EffectName;
};

struct zFuncTurn final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "i_AddTurn"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  int i_AddTurn = 0;
};

struct zFuncTime final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "f_AddTime"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  float f_AddTime = 0;
};

struct zFuncExp final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "sa_AddExp"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  int i_MinExp = 0;
  int i_MaxExp = 0;
};

struct zFuncMoney final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "sa_AddCoin", "e_MoneyType"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  int i_MinMoney = 0;
  int i_MaxMoney = 0;
  E_Money e_MoneyType = E_Money::Max;
};

struct zFuncPaint final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "sa_Range", "b_FindPos", "e_Paint"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  int i_RangeX = -1;
  int i_RangeY = -1;
  bool b_FindPos = false;
  E_PaintType e_Paint = E_PaintType::None;
};

struct zFuncRandBox final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "sa_Dol", "sa_Rate"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  // A stone id picked by rate, or evenly when there are no rates; empty when none can be picked.
  std::string GetRandDol() const;

  std::vector<std::string> Array_Dol;
  std::vector<int> Array_Rate;
  int i_TotalRateCount = 0;
};

struct zFuncSkillGauge final : zFunc {
  static constexpr std::string_view s_Keys[] = {"i_Index", "i_NextItem", "sa_AddGage", "b_Percent"};
  void SetInfo(int key, const SQLiteQuery& query) override;

  // From the minimum to just below the maximum.
  int GetAddGauge() const { return i_Min == i_Max ? i_Max : Random::Int(i_Min, i_Max); }

  int i_Min = 0;
  int i_Max = 0;
  bool b_Percent = false;
};

}  // namespace Table
