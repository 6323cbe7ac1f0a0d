// The view of an edge gimmick: a pooled piece in a slot of a rail. The board engine decides when it is hit or moved.
#pragma once

#include "board/pieces/piece.h"
#include "core/types/direction.h"
#include "core/types/pos.h"

class GimmickInfo;
class TweenComponent;

class BaseGimmick final : public Piece {
 public:
  void OnCreate() override;
  void OnDisable() override;

  // Setting up

  // Without a rail it stays in its slot, and with 0 degrees it stays turned as it is.
  void SetInfo(const Table::GimmickInfo* info, GimmickInfo* rail, float degrees);
  void SetParentTransform();
  void CalScore();

  bool IsTrash() const { return TableInfo && TableInfo->b_Transh; }

  // Its place as a cell: the left and right rails are columns 100 and 101, the upper and lower ones those rows.
  POS RailCell() const;

  // Moving

  int GetMoveDistance() const;
  void Move(int goal);
  void MoveEnd();

  // Dying

  // Takes a hit and becomes its next form; true when it has none and is to die.
  bool IsDeadCheck();
  void DamageDestroy();
  void PosOutDestroy();
  void MissionOkFinished() override;

  void CreateEffect_Gen();
  void CreateEffect_Death();

  const Table::GimmickInfo* TableInfo = nullptr;
  Handle<GimmickInfo> PosGimmick;
  bool IsMove = false;
  int GoalPos = 0;

  // Set by the board engine
  E_Direction e_GimmickPos = E_Direction::Left;
  int CurPos = 0;
  int GroupIndex = 0;
  bool IsDamaged = false;

 private:
  void ReportDeath();
  void Leave();

  Handle<TweenComponent> move_;
};
