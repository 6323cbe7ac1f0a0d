// The eight kinds of stone function. A function whose row is missing or of another kind does nothing and is used up.
#pragma once

#include "data/records/functions.h"
#include "rules/functions/base_func.h"

class BaseTile;

// Hits the cells and the edge gimmicks in its scope.
class BombFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  // The blast's reach in cells.
  int GetEffectParam() override;

  const Table::zFuncBomb* BombInfo = nullptr;

  // The blast's bounds and whether it spans a whole row or column; the blast itself goes by its scope.
  int i_MinX = 0;
  int i_MaxX = -1;
  int i_MinY = 0;
  int i_MaxY = -1;
  bool b_LineClear = false;
  bool b_RowClear = false;
};

// Adds turns.
class TurnFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  const Table::zFuncTurn* TurnInfo = nullptr;
};

// Adds seconds to the round clock.
class TimeFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  const Table::zFuncTime* TimeInfo = nullptr;
};

// Experience and money are only shown by their stones: a round credits neither.
class ExpFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  const Table::zFuncExp* ExpInfo = nullptr;
};

class MoneyFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  const Table::zFuncMoney* MoneyInfo = nullptr;
};

// Paints a rectangle of tiles around its stone, or around a tile that it picks.
class PaintFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  // A tile that this paint would change, or null.
  BaseTile* GetRandTargetTile() const;

  const Table::zFuncPaint* PaintInfo = nullptr;
};

// Leaves a random stone in its place.
class RandBoxFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;
  // The stone that the last application drew.
  std::string GetDolInPlace() const override { return drawn_; }

  const Table::zFuncRandBox* RandBoxInfo = nullptr;

 private:
  std::string drawn_;
};

// Sends a share of a full gauge to each skill slot.
class SkillGaugeFunc final : public BaseFunc {
 public:
  void SetInfo(int item_index, PlayerBoard* board) override;
  int ApplyInfo(POS cur_pos) override;

  const Table::zFuncSkillGauge* TableInfo = nullptr;
};
