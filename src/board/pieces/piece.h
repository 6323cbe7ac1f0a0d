// What stones, capsules and edge gimmicks share: a board, a score over their chain of forms, and idle effects.
#pragma once

#include <string_view>
#include <vector>

#include "board/sprite_object.h"
#include "data/records/pieces.h"

class PlayerBoard;

class Piece : public SpriteObject {
 public:
  Handle<PlayerBoard> ParentBoard;
  int i_Score = 0;
  int i_Level = 1;  // in the collection

 protected:
  // Scores the present form and all later ones, at the collection level of the last.
  void ScoreForms(const std::vector<const Table::PieceInfo*>& forms);

  // Floats the score up from the piece, or sends it to the panel of the round's mode.
  void ShowScore();

  // Plays an effect at a place on the board and answers its id; an empty name plays nothing.
  int PlayOnBoard(std::string_view effect, Vec3 local_position, int param = 0) const;

  // At most one idle cycle runs. Stopping it leaves its present effect to run out.
  void StartIdle(const Table::IdleAnimations& animations);
  void StopIdle() { coroutine_Idle.Stop(); }

  // True when there was one.
  bool DestroyIdleEffect();

  int i_IdleEffectKey = 0;

 private:
  Routine Coroutine_Idle(const Table::IdleAnimations* animations);

  RoutineHandle coroutine_Idle;
};
