// The route of the present touch, and the default touch flow, which draws the first block of the queue.
#include "board/base_tile.h"
#include "board/player_board.h"
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/types/vectors.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"

// The route

bool BaseGameMode::AppendToRoute(Vec2 pos) {
  // A full route or a cell that cannot be drawn on leaves the route as it was.
  if (i_DrawIdx == std::ssize(drawRoute) || !TestDrawPos(pos)) return false;
  drawRoute[i_DrawIdx++] = pos;
  return true;
}

bool BaseGameMode::AddDrawPos(Vec2 pos) {
  if (!AppendToRoute(pos)) return false;
  UserMe->BoardInfo->SetSelected(POS(pos));
  return true;
}

bool BaseGameMode::TestDrawPos(Vec2 pos) const { return UserMe->BoardInfo->IsEnableDraw(POS(pos)); }

void BaseGameMode::SetHilightTile(Vec2 pos) { UserMe->BoardInfo->SetHilight(POS(pos).x, POS(pos).y, true); }

void BaseGameMode::ResetHilightTile(Vec2 pos) { UserMe->BoardInfo->SetHilight(POS(pos).x, POS(pos).y, false); }

void BaseGameMode::RemoveOneDraw() {
  if (i_DrawIdx == 0) return;
  // The count drops first, so the index names the last used cell. The exchange blanks that entry
  // while handing its cell to the board.
  UserMe->BoardInfo->ResetDrawTile(POS(std::exchange(drawRoute[--i_DrawIdx], VT2::Null)), true);
}

void BaseGameMode::ResetDraw(bool ok) {
  // Every used entry is blanked and its tile reset before the count goes to zero, since the count
  // is the only record of which entries are in use.
  for (int i = 0; i < i_DrawIdx; ++i) UserMe->BoardInfo->ResetDrawTile(POS(std::exchange(drawRoute[i], VT2::Null)), ok);
  i_DrawIdx = 0;
}

bool BaseGameMode::IsAnyCellTaken(std::span<const Vec2> cells) const {
  return std::ranges::any_of(cells, [this](Vec2 cell) { return UserMe->HasDol(cell); });
}

// Callers get VT2::Null alike for no node, a node without a tile and an occupied cell, and need
// only the one test.
Vec2 BaseGameMode::FreeCellOf(Node* touched, bool wiggle) {
  const BaseTile* tile = touched ? touched->Get<BaseTile>() : nullptr;
  if (!tile) return VT2::Null;
  const POS cell(tile->IndexPos);
  if (!UserMe->HasDol(cell)) return cell.ToVec2();
  if (wiggle) UserMe->WiggleDol(cell.x, cell.y);
  return VT2::Null;
}

// The default touch flow

void BaseGameMode::BeginTouch(Node* HitObject) {
  const Vec2 cell = FreeCellOf(HitObject, true);
  if (cell == VT2::Null) return;

  i_DrawIdx = 0;
  if (!AddDrawPos(cell)) return ResetDraw(true);
  // A larger block keeps this first cell in the route and waits for MoveTouch; a single block is
  // decided right here.
  if (!TableBlockContainer::GetIsSingleBlock(0)) return;

  const auto* next = TableBlockContainer::GetNextBlockInfo(0);
  const bool matches = next && ShapeHelper::CheckRoute(next->Info.e_Shape, drawRoute, i_DrawIdx) != E_Route::FAIL;
  if (matches) DrawSingle(next->DolIndex(), cell);
  ResetDraw(matches);
}

void BaseGameMode::MoveTouch(Node* HitObject) {
  const Vec2 cell = FreeCellOf(HitObject, false);
  // Only a direct neighbour extends the stroke. From (2, 3), the cell (3, 3) is at distance 1; the
  // same cell gives 0 and a diagonal about 1.41, and both are ignored without ending the stroke.
  if (cell == VT2::Null || i_DrawIdx == 0 || glm::distance(cell, Route().back()) != 1.0f) return;

  // Going back to the cell before the last does not shorten the stroke but gives it up whole,
  // through the reset at the end.
  const bool steps_back = i_DrawIdx > 1 && cell == drawRoute[i_DrawIdx - 2];
  const auto* next = TableBlockContainer::GetNextBlockInfo(0);
  if (!steps_back && AddDrawPos(cell) && next) {
    const E_Route verdict = ShapeHelper::CheckRoute(next->Info.e_Shape, drawRoute, i_DrawIdx);
    // An unfinished shape returns here and keeps its route. A finished one, a failed one and a
    // refused cell all go on to the reset.
    if (verdict == E_Route::CONT) return;
    if (verdict == E_Route::TRUE) DrawGroup(next->DolIndex(), i_DrawIdx, drawRoute);
  }
  ResetDraw(false);
}

void BaseGameMode::DrawSingle(const std::string& dol, Vec2 cell) {
  if (DrawLooseStone(dol, POS(cell))) UseUpFirstBlock();
}

void BaseGameMode::DrawGroup(const std::string& dol, int DrawIndex, std::span<const Vec2> DrawRoute) {
  // All cells are tested before the first stone is placed, so a taken cell costs neither a stone
  // nor the block.
  if (IsAnyCellTaken(DrawRoute.first(DrawIndex))) return;

  const std::vector<POS> cells = ToCells(DrawRoute.first(DrawIndex));
  if (std::ranges::any_of(cells, [this](POS cell) { return UserMe->IsPushTile(cell.x, cell.y); })) {
    // A block that touches a push tile cannot fall as one.
    for (POS cell : cells) {
      if (!DrawLooseStone(dol, cell)) return;
    }
  } else {
    // One answer holds for the whole group, unlike the loose stones, which each find their own.
    const bool firm = UserMe->FindUnderFirmBlocks(cells, DrawIndex);
    UserMe->SetGroupBlockInfo(dol, DrawIndex, UserMe->GetFreeObjectIds(DrawIndex), cells, firm,
                              UserMe->GetFreeGroupId());
  }
  UseUpFirstBlock();
}

bool BaseGameMode::DrawLooseStone(const std::string& dol, POS cell) {
  const bool pushed = UserMe->IsPushTile(cell.x, cell.y);
  // A push tile makes the stone firm by itself. Elsewhere the stone at y - 1 decides: one placed
  // at y 3 is firm if the one at y 2 is.
  const bool firm = pushed || UserMe->IsDolFirm(cell.x, cell.y - 1);
  BaseDol* stone = UserMe->ActivateDol(UserMe->GetFreeObjectIds(1).front(), cell, -1, dol, firm);
  if (stone && pushed) UserMe->AddFirmDolByPush(stone);
  return stone;
}

void BaseGameMode::UseUpFirstBlock() {
  // Placing a block costs one entry of the queue and one turn, however many stones it has: a
  // counter of 12 becomes 11.
  TableBlockContainer::ShiftBlockQ(1);
  UpdateModeCount(-1);
}
