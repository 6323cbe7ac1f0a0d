/*
 * Draws the carried block with a fixed stock of child sprites, which pass between a queue of free
 * ones and a list of those in use. OnCreate fills the queue once; UpdateLifter returns the used
 * stones and takes one for each cell of the new shape. The other methods deal only with stones in
 * use, so they have an effect only after UpdateLifter.
 */
#include "ingame/lifter.h"

#include "board/base_tile.h"
#include "core/game_manager.h"
#include "core/types/vectors.h"
#include "core/util/helper.h"
#include "engine/ui/collider.h"
#include "engine/ui/sprite.h"

void Lifter::OnCreate() {
  for (Node* child : GetNode().Children()) {
    children.push_back(child->Get<Sprite>());
    child->Hide();
  }
}

void Lifter::UpdateLifter(E_ShapeType shape) {
  DetachAllLiftBlocks();
  // Clears the turn of the previous block; the stones' own turns were reset as they were detached.
  GetNode().SetRotation(Quat());
  for (const Vec3& cell : VT3::ShapeCells(shape)) AttachLiftBlock(cell);
}

void Lifter::AttachLiftBlock(Vec3 cell) {
  if (children.empty()) return;
  Node& stone = usedList.emplace_back(children.front())->GetNode();
  children.pop_front();
  stone.Show();
  stone.SetLocalPosition(cell * static_cast<float>(GameManager::TileSize));
}

void Lifter::DetachAllLiftBlocks() {
  for (Sprite* stone : std::exchange(usedList, {})) {
    stone->GetNode().SetLocalRotation(Quat());
    stone->Hide();
    children.push_back(stone);
  }
}

void Lifter::AlignChildrenRotation() {
  // This sets the world rotation, which cancels the parent's turn.
  for (Sprite* stone : usedList) stone->GetNode().SetRotation(Quat());
}

void Lifter::UpdateSprite(std::string_view sprite_name) {
  for (Sprite* stone : usedList) {
    Helper::SetSprite(stone, sprite_name);
    stone->SetNativeSize();
  }
}

std::vector<Vec3> Lifter::GetLiftBlockPos() const {
  std::vector<Vec3> positions;
  for (const Sprite* stone : usedList) positions.push_back(stone->GetNode().Position());
  return positions;
}

Vec2 Lifter::GetLift0Pos() const { return usedList.empty() ? VT2::Null : CellUnder(usedList[0]->GetNode().Position()); }

Vec2 Lifter::CellUnder(Vec3 position) {
  // The ray starts at a fixed depth and takes just x and y from the stone. If the first thing it
  // hits isn't a tile, there is no cell.
  const Collider* hit = Collider::Raycast({.origin = {position.x, position.y, FLT::LIFT_OFF_Z}});
  const BaseTile* tile = hit && hit->GetNode().Tag() == "Tile" ? hit->GetNode().Get<BaseTile>() : nullptr;
  return tile ? tile->IndexPos : VT2::Null;
}
