// From touches to placements. The drag and the draw input build the same route, and both end in BlockDraw().
#include "board/pieces/base_dol.h"
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/types/vectors.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/input/rds_input_controller.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"
#include "rules/mode/round_game_mode.h"

// RdsInput decides between the two inputs in each touch method: without it, the touch extends a
// stroke over board cells; with it, the touch lifts a block out of the tray.
void RoundGameMode::BeginTouch(Node* HitObject) {
  if (!RdsInput) return BeginStroke(HitObject);
  PickUpBlock(HitObject);
}

void RoundGameMode::MoveTouch(Node* HitObject) {
  if (!RdsInput) return ExtendStroke(HitObject);
  IngameScene::Instance().CalcLifterPos(RdsInput->posCurr3D);
}

void RoundGameMode::EndTouch() {
  if (!RdsInput) {
    EndStroke();
  } else if (IngameScene::Instance().IsLifterDrawCheck()) {
    BlockDraw();
  }
  // The reset comes last because the placement and its count still read drawRoute and i_DrawIdx.
  // It also runs when nothing was placed, so the lifter is reset either way.
  ResetDraw(false);
}

bool RoundGameMode::AddDrawPos(Vec2 pos) { return RdsInput ? AppendToRoute(pos) : BaseGameMode::AddDrawPos(pos); }

void RoundGameMode::ResetDraw(bool ok) {
  BaseGameMode::ResetDraw(ok);
  if (RdsInput) IngameScene::Instance().ResetLifter();
}

// The drag

void RoundGameMode::PickUpBlock(Node* slot_node) {
  i_SelectedBlock = UIUseInfo->GetIndexNextBlock(slot_node);
  if (!UIUseInfo->GetIsActiveNextBlock(i_SelectedBlock)) return;

  // The slot is switched off while its block is on the lifter. MoveTouch() then positions the
  // lifter from the current pointer without waiting for a first move.
  UIUseInfo->SetActiveNextBlock(i_SelectedBlock, false);
  IngameScene::Instance().PrepareLifter(slot_node, i_SelectedBlock);
  MoveTouch(slot_node);
}

void RoundGameMode::Tapping() {
  i_SelectedBlock = RdsInput->GetSelectedIndex();
  // A one-cell block covers the same cell in every direction, so a tap has nothing to turn.
  if (TableBlockContainer::GetCurrentShapeType(i_SelectedBlock) == E_ShapeType::D1) return;
  UIUseInfo->RotateNextBlock(i_SelectedBlock, [this] { TappingRotateEnd(); });
}

void RoundGameMode::TappingRotateEnd() { IngameScene::Instance().ArrangeLifter(i_SelectedBlock); }

// The draw input

void RoundGameMode::BeginStroke(Node* touched) {
  const Vec2 cell = FreeCellOf(touched, true);
  if (cell == VT2::Null) return;

  i_DrawIdx = 0;
  const bool single = !AddDrawPos(cell);
  if (single) ResetDraw(true);
  IngameScene::Instance().BeginDraw(cell, single);
}

// A stroke may branch: a new cell need only lie beside any cell of it.
void RoundGameMode::ExtendStroke(Node* touched) {
  const Vec2 cell = FreeCellOf(touched, false);
  // A cell that is already part of the stroke is passed over, so moving back across it does not
  // add it twice.
  if (cell == VT2::Null || std::ranges::count(Route(), cell) > 0) return;

  // With whole coordinates, a distance of exactly 1 means a shared edge: from (2, 3), the cell (2,
  // 4) is 1 away and counts, while (3, 4) is about 1.41 away and does not.
  const auto is_neighbour = [cell](Vec2 drawn) { return glm::distance(drawn, cell) == 1.0f; };
  if (std::ranges::none_of(Route(), is_neighbour) || !AddDrawPos(cell)) return;
  IngameScene::Instance().MoveDraw(cell);
  ShapeHelper::CheckRounteInverted(drawRoute, i_DrawIdx);
}

void RoundGameMode::EndStroke() {
  // Without a match the selection becomes -1 as well, so no earlier slot stays selected.
  const int slot = i_SelectedBlock = SlotMatchingStroke();
  if (slot >= 0) {
    UIUseInfo->RecycleNextBlock(slot);
    BlockDraw();
    if (MyPlayerPrefs::IsDelayDraw) StartRoutine(Coroutine_RefillNextBlock(slot));
  }
  IngameScene::Instance().EndDraw(slot >= 0);
}

int RoundGameMode::SlotMatchingStroke() const {
  // A stone may have landed on the stroke since it was drawn.
  if (i_DrawIdx == 0 || IsAnyCellTaken(Route())) return -1;

  // Slots are tried in rising order and the first match wins: if slots 0 and 2 both fit the
  // stroke, slot 0 is used. Inactive slots are skipped.
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    const auto* next = TableBlockContainer::GetNextBlockInfo(slot);
    if (!UIUseInfo->GetIsActiveNextBlock(slot) || !next) continue;
    if (ShapeHelper::CheckRoute(next->Info.e_Shape, drawRoute, i_DrawIdx) == E_Route::TRUE) return slot;
  }
  return -1;
}

// The placement

void RoundGameMode::BlockDraw() {
  if (IngameScene::Instance().IsGameEnd()) return;
  // A route of length 0 goes to DrawGroup(), which refuses an empty route.
  const bool placed = i_DrawIdx == 1 ? DrawSingle(drawRoute[0]) : DrawGroup(i_DrawIdx, drawRoute);

  if (!co_CheckPlay.IsRunning()) {
    // A pass starts even if the placement was refused. By now a successful placement has already
    // lowered i_CurRemainTurn, but CountPlacement() has yet to run.
    StartCheckPass();
  } else if (!IngameTimer::HasRunOut()) {
    b_ReservCheckPlay = true;
  }
  if (placed) CountPlacement();
}

void RoundGameMode::CountPlacement() {
  SoundManager::Instance().Play(E_SoundIndex::Draw);
  UIUseInfo->SetNextBlockIsUsed(i_SelectedBlock, true);
  IngameMission::MissionCheck(nullptr, nullptr, false, IngameMission::kBlockPlaced);

  if (IngameData::b_InfiniteMode) {
    // Larger blocks are worth more: four cells at level 3 add 4 * 3 = 12 points.
    IngameMission::AddPlayScore(i_DrawIdx * UserMe->gameLevel, false);
    BackupManager::Instance().SetScore(IngameMission::i_PlayScore);
    BackupManager::Instance().SetDrawBlock(i_SelectedBlock, "");
  } else if (!MyPlayerPrefs::IsTimeLimit() && !MyPlayerPrefs::IsRoundMode()) {
    // Only games counted in turns get here, and a placement costs one turn whatever the size of
    // the block.
    UpdateModeCount(-1);
  }
}

bool RoundGameMode::DrawSingle(Vec2 cell) {
  const std::string stone = SelectedStone();
  if (stone.empty()) return false;

  BaseDol* dol = UserMe->ActivateDol(UserMe->GetFreeObjectIds(1).front(), POS(cell), -1, stone, true);
  if (!dol) return false;
  dol->CreateEffect_Gen();
  UserMe->AddFirmDolByPush(dol);
  // Reached only once the stone exists; after either early return the block stays in the tray and
  // BlockDraw() counts nothing.
  UseUpSelectedBlock();
  return true;
}

bool RoundGameMode::DrawGroup(int DrawIndex, std::span<const Vec2> DrawRoute) {
  const std::string stone = SelectedStone();
  // Only the first DrawIndex entries belong to the block. DrawIndex must not exceed the length of
  // the route, since first() does not cut it down.
  const std::span<const Vec2> cells = DrawRoute.first(DrawIndex);
  // A block is placed whole or not at all: one taken cell refuses all of them.
  if (stone.empty() || cells.empty() || IsAnyCellTaken(cells)) return false;

  UserMe->SetGroupBlockInfo(stone, DrawIndex, UserMe->GetFreeObjectIds(DrawIndex), ToCells(cells), true, -1);
  for (const Vec2& cell : cells) UserMe->AddFirmDolByPush(UserMe->GetDol(POS(cell)));
  UseUpSelectedBlock();
  return true;
}

std::string RoundGameMode::SelectedStone() const {
  const auto* next = i_SelectedBlock < 0 ? nullptr : TableBlockContainer::GetNextBlockInfo(i_SelectedBlock);
  return next ? next->DolIndex() : "";
}

void RoundGameMode::UseUpSelectedBlock() {
  UIUseInfo->RecycleNextBlock(i_SelectedBlock);
  // Counts blocks, not cells: a block of four cells lowers the counter by one, just as a single
  // does.
  --i_CurRemainTurn;
}
