/*
 * Fills each kind of function record from a table row and draws the stone of a random box. Every
 * override calls `zFunc::SetInfo` first for the shared columns and then reads its own. A missing
 * column or a cell of the wrong type throws out of the query, while a pair or range of unexpected
 * length leaves the field defaults in place.
 */
#include "data/records/functions.h"

#include <numeric>

#include "core/util/game_log.h"
#include "data/reader/sqlite_db.h"

namespace Table {
namespace {

// Both stay as they are unless there are exactly two items.
void TakePair(const std::vector<int>& items, int& first, int& second) {
  if (items.size() != 2) return;
  first = items[0];
  second = items[1];
}

// The same, where one item stands for both ends.
void TakeRange(const std::vector<int>& items, int& least, int& most) {
  // {5} gives 5 for both ends, and `TakePair` then does nothing; {3, 8} is left to `TakePair`. An
  // empty list or three items change nothing.
  if (items.size() == 1) least = most = items[0];
  TakePair(items, least, most);
}

}  // namespace

void zFunc::SetInfo(int key, const SQLiteQuery& query) {
  i_Index = key;
  i_NextItem = query.GetInt("i_NextItem");
}

void zFuncBomb::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  i_Damage = query.GetInt("i_Damage");
  // Items are appended, so `SetInfo` expects a fresh record; a second call would add to the first
  // list.
  for (const std::string& item : query.GetArrayString("sa_DamageRange")) Array_Pos.emplace_back(item);
  if (Array_Pos.empty()) GameLog::ErrorLog("아이템 테이블 sa_DamageRange 배열 갯수가 잘못됨");
  i_ApplyCount = query.GetInt("i_ApplyCount");
  s_EffectName = query.GetString("s_ApplyEffect");
}

void zFuncTurn::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  i_AddTurn = query.GetInt("i_AddTurn");
}

void zFuncTime::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  f_AddTime = query.GetFloat("f_AddTime");
}

void zFuncExp::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  const std::vector<int> range = query.GetArrayInt("sa_AddExp");
  // Only a list that is too long is logged. An empty one passes silently and keeps 0 for both
  // ends.
  if (range.size() > 2) GameLog::ErrorLog("아이템 테이블 sa_AddExp필드의 배열 갯수가 잘못됨");
  TakeRange(range, i_MinExp, i_MaxExp);
}

void zFuncMoney::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  TakePair(query.GetArrayInt("sa_AddCoin"), i_MinMoney, i_MaxMoney);
  // An empty cell yields the enum's zero value; it does not keep the value the field had.
  e_MoneyType = query.GetEnum<E_Money>("e_MoneyType");
}

void zFuncPaint::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  TakePair(query.GetArrayInt("sa_Range"), i_RangeX, i_RangeY);
  b_FindPos = query.GetBool("b_FindPos");
  e_Paint = query.GetEnum<E_PaintType>("e_Paint");
}

void zFuncRandBox::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  Array_Dol = query.GetArrayString("sa_Dol");
  std::vector<int> rates = query.GetArrayInt("sa_Rate");
  if (rates.empty()) return;
  // Returning here leaves `Array_Rate` empty, so the box falls back to even odds. `GetRandDol`
  // relies on the rates being either empty or as many as the stones, since it uses one index for
  // both.
  if (rates.size() != Array_Dol.size()) {
    GameLog::WarningLog("ItemRandBox - SetInfo() : 돌 배열과 확률 배열의 갯수가 맞지 않음");
    return;
  }
  Array_Rate = std::move(rates);
  i_TotalRateCount = std::accumulate(Array_Rate.begin(), Array_Rate.end(), 0);
}

std::string zFuncRandBox::GetRandDol() const {
  if (Array_Rate.empty()) return AnyOf(Array_Dol);
  if (i_TotalRateCount <= 0) return {};
  // The draw is below the total, and each rate takes its share off it. With rates 50, 30 and 20, a
  // draw of 60 is not below 50 and becomes 10, which is below 30, so the second stone is picked. A
  // stone with rate 0 is never picked.
  int draw = Random::Int(0, i_TotalRateCount);
  for (size_t i = 0; i < Array_Rate.size(); ++i) {
    if (draw < Array_Rate[i]) return Array_Dol[i];
    draw -= Array_Rate[i];
  }
  return {};
}

void zFuncSkillGauge::SetInfo(int key, const SQLiteQuery& query) {
  zFunc::SetInfo(key, query);
  // A single item gives equal ends, for which `GetAddGauge` returns that number without drawing.
  TakeRange(query.GetArrayInt("sa_AddGage"), i_Min, i_Max);
  b_Percent = query.GetBool("b_Percent");
}

}  // namespace Table
