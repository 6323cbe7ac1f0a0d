// A rail: the slots for edge gimmicks along one side of the board, one tile beyond its edge. Slot n belongs to row n on
// the left and right, and to column n above and below.
#pragma once

#include <string_view>
#include <vector>

#include "core/types/direction.h"
#include "engine/scene/node.h"

class PlayerBoard;
class Sprite;

class GimmickInfo final : public Component {
 public:
  // Fits the rail to the board. An unknown gimmick leaves it as it was.
  void SetInfo(PlayerBoard* board, std::string_view gimmick_id);

  bool IsUpright() const { return e_PosType == E_Direction::Left || e_PosType == E_Direction::Right; }

  // The way in which its slots are counted.
  Vec3 Along() const { return IsUpright() ? Vec3(0, 1, 0) : Vec3(1, 0, 0); }

  // Outside the rail these give null or zero; with `beyond_ends`, the place one tile past that end.
  Node* GetGimmicBgTransform(int slot) const;
  Vec3 GetWorldPos(int slot) const;
  Vec3 GetPostion(int slot, bool beyond_ends) const;

  // Set by the layout
  E_Direction e_PosType = E_Direction::Left;
  std::vector<Handle<Sprite>> Array_Gimmick;

  int i_Max = 0;  // slots in use
  Handle<PlayerBoard> OwnerBoard;

  // One tile past each end of the rail, in its own space; zero until the rail is first fitted. An upright rail has
  // only a top and a bottom, a lying one only a left and a right.
  Vec3 ExceptionTopPos{0}, ExceptionBottomPos{0}, ExceptionLeftPos{0}, ExceptionRightPos{0};

 private:
  Vec3 PlaceBesideBoard() const;
  void RecordEnds(int count);
};
