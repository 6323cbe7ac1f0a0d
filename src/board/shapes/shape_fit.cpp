// Directions, fit tests and recommendations.
#include "board/shapes/shape_helper.h"
#include "core/types/vectors.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr float kSameRotation = 0.999999f;  // the least dot product

struct ShapeRow {
  E_ShapeType shape;
  const ShapeWalk* walk;
  const ShapeWalk* mirror = nullptr;  // of a shape that stands for either
};

using enum E_ShapeType;
using W = ShapeWalks;
// D1 has no row. A lookup without a result therefore means either a single block, which needs no
// cell but the anchor, or a shape that cannot be placed.
constexpr ShapeRow kShapes[] = {
    {I2, &W::I2},         {I3, &W::I3},         {I4, &W::I4},         {V3, &W::V3}, {O4, &W::O4}, {J4, &W::J4},
    {L4, &W::L4},         {S4, &W::S4},         {Z4, &W::Z4},         {T4, &W::T4}, {U5, &W::U5}, {J5, &W::J5},
    {L5, &W::L5},         {S5, &W::S5},         {Z5, &W::Z5},         {O6, &W::O6}, {X5, &W::X5}, {N4, &W::S4, &W::Z4},
    {F4, &W::J4, &W::L4}, {F5, &W::J5, &W::L5}, {N5, &W::S5, &W::Z5},
};

const ShapeRow* RowOf(E_ShapeType shape) {
  const auto* row = std::ranges::find(kShapes, shape, &ShapeRow::shape);
  return row == std::end(kShapes) ? nullptr : row;
}

Vec2 Forward(char letter) {
  constexpr Vec2 kVectors[] = {VT2::Left, VT2::Right, VT2::Up, VT2::Down};
  // The letter must be one of the four, because the result of the search is used as an index
  // without a check.
  return kVectors[std::string_view("LRUD").find(letter)];
}

// Visits the cells after the anchor until `visit` answers false. `side` is the walk's left.
bool Walk(Vec2 anchor, const ShapeWalk& walk, Vec2 forward, Vec2 side, const auto& visit) {
  // For I3 at (2, 5) with forward Right, the cells {1, 0} and {2, 0} become (3, 5) and (4, 5).
  for (const WalkCell& cell : walk.Cells()) {
    if (!visit(anchor + forward * static_cast<float>(cell.forward) + side * static_cast<float>(cell.left))) {
      return false;
    }
  }
  return true;
}

}  // namespace

Quat ShapeHelper::Dir2Rotation(E_Direction direction) {
  if (direction == E_Direction::Left) return QTN::DirLeft;
  if (direction == E_Direction::Right) return QTN::DirRight;
  return direction == E_Direction::Up ? QTN::DirUp : Quat();
}

// Down is the answer for whatever matches none of the other three, including rotations that lie
// between two directions.
E_Direction ShapeHelper::Rotation2Dir(Quat rotation) {
  for (E_Direction direction : {E_Direction::Right, E_Direction::Left, E_Direction::Up}) {
    if (glm::dot(rotation, Dir2Rotation(direction)) > kSameRotation) return direction;
  }
  return E_Direction::Down;
}

bool ShapeHelper::RouteNextPos(Vec2 cell) {
  // Needs a running play: neither the game mode nor its user is tested for null.
  const ClientUser& user = *IngameScene::GameMode()->UserMe;
  const POS pos(cell);
  return user.IsDrawTile(pos.x, pos.y) && user.GetDolState(pos) == E_DolState::Empty;
}

bool ShapeHelper::FindSpace(int x, int y, E_ShapeType shape) {
  // The anchor is tested here because the walk starts with the cell after it.
  if (!RouteNextPos({x, y})) return false;
  const ShapeRow* row = RowOf(shape);
  if (!row) return IsSingleBlock(shape);
  return FindSpace(x, y, *row->walk) || (row->mirror && FindSpace(x, y, *row->mirror));
}

bool ShapeHelper::FindSpaceDir(int x, int y, E_ShapeType shape, E_Direction direction) {
  if (!RouteNextPos({x, y})) return false;
  const ShapeRow* row = RowOf(shape);
  if (!row) return IsSingleBlock(shape);
  // A shape that stands for either hand has no single walk to turn, so N4, F4, F5 and N5 never fit
  // by direction.
  return !row->mirror && FindSpaceDir(x, y, *row->walk, direction);
}

bool ShapeHelper::FindSpace(int x, int y, const ShapeWalk& walk) {
  return std::ranges::any_of(walk.search, [&](char letter) { return CheckSpace(x, y, walk, Forward(letter)); });
}

bool ShapeHelper::FindSpaceDir(int x, int y, const ShapeWalk& walk, E_Direction direction) {
  // Any value from Max upwards reads the fifth letter. For V3, with "LRUDU", Left gives L and Max
  // gives U.
  const size_t column = std::min<size_t>(ToInt(direction), ToInt(E_Direction::Max));
  return CheckSpace(x, y, walk, Forward(walk.facing[column]));
}

bool ShapeHelper::CheckSpace(int x, int y, const ShapeWalk& walk, Vec2 forward) {
  return Walk({x, y}, walk, forward, VT2::GetLeft(forward), RouteNextPos);
}

// Adds to the list without clearing it, anchor first. Mirroring swaps the side only: V3 takes the
// cell ahead and then the one to the right of that, where the fit test takes the one to the left.
// The visitor accepts each cell, so blocked ones do not cut the walk short.
bool ShapeHelper::MakeRcmd(int x, int y, const ShapeWalk& walk, Vec2 forward, std::vector<Vec2>* cells) {
  if (!cells) return false;
  cells->emplace_back(x, y);
  const Vec2 side = walk.recommend_mirrored ? VT2::GetRight(forward) : VT2::GetLeft(forward);
  return Walk({x, y}, walk, forward, side, [cells](Vec2 cell) {
    cells->push_back(cell);
    return true;
  });
}
