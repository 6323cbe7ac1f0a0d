// The picture of the block that is being carried: one of the node's child sprites for each cell of the shape.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/types/shape_type.h"
#include "engine/scene/node.h"

class Sprite;

class Lifter final : public Component {
 public:
  void UpdateLifter(E_ShapeType shape);
  void AttachLiftBlock(Vec3 cell);
  void DetachAllLiftBlocks();
  // Keeps the stones upright however the block is turned.
  void AlignChildrenRotation();
  void UpdateSprite(std::string_view sprite_name);

  int LiftBlockCnt() const { return static_cast<int>(usedList.size()); }
  std::vector<Vec3> GetLiftBlockPos() const;
  // The board cell under the first stone, or VT2::Null.
  Vec2 GetLift0Pos() const;
  static Vec2 CellUnder(Vec3 position);

  void OnCreate() override;

 private:
  std::deque<Handle<Sprite>> children;  // the free ones
  std::vector<Handle<Sprite>> usedList;
};
