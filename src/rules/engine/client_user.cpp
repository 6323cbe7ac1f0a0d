/*
 * Sets up and empties the board's records and answers questions about single cells. The records
 * belong to cliBlocks, while cliMatrix only points to those that stand on a cell, so clearing a
 * cell frees nothing. The queries go through GetRecord or the board's own checks, which lets
 * callers pass positions outside the board.
 */
#include "rules/engine/client_user.h"

#include "board/base_tile.h"
#include "board/pieces/base_dol.h"
#include "board/pieces/base_gimmick.h"
#include "board/player_board.h"
#include "core/services/object_pool_manager.h"
#include "data/game_value.h"
#include "ingame/ingame_scene.h"

void ClientUser::Init() {
  CurrentStageInfo = IngameScene::CurStageInfo();

  const int columns = GameValue::BOARD_SIZE_X();
  const int rows = GameValue::BOARD_SIZE_Y();
  cliMatrix.assign(columns, std::vector<ClientDol*>(rows));
  cliBlocks.resize(2 * GameValue::MAX_BOARD_COUNT());
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      cliBlocks[y * columns + x] = std::make_unique<ClientDol>(x + y * rows, x, y, nullptr);
    }
  }
  ClearHLine.assign(rows, 0);
  ClearVLine.assign(columns, 0);

  // Must come before the slots are built: each one takes the next number as its grpId, so after
  // this reset the ids run from 0 and equal the slot's index.
  ClientBlock::number = 0;
  ClientBlocks = std::vector<ClientBlock>(GameValue::MAX_DRAW_GROUP_COUNT());
  TotalLineClearCount = 0;
  b_LoopMainProcess = b_OneMoreLoop = false;
}

void ClientUser::IngameStart() {
  TotalLineClearCount = ClearHCount = ClearVCount = 0;
  IsCheckLine = false;
}

void ClientUser::SetGameLevel(int level, int point) {
  gameLevel = level;
  levelPoint = point;
  TakeStageOfLevel();
}

void ClientUser::TakeStageOfLevel() {
  IngameScene::Instance().SetStage(gameLevel);
  // The scene has just changed its stage, so the pointer taken earlier would still describe the
  // previous level.
  CurrentStageInfo = IngameScene::CurStageInfo();
}

void ClientUser::Reset() {
  // Routines and delayed calls stop first, so that none goes on working on a board that is being
  // emptied.
  StopAllRoutines();
  CancelInvoke();
  b_LoopMainProcess = b_OneMoreLoop = false;

  for (auto& column : cliMatrix) {
    for (ClientDol*& record : column) {
      if (record && record->Dol) record->Dol->ForceDeleteDol();
      // A reference into the matrix, so this empties the cell itself.
      record = nullptr;
    }
  }
  list_ActiveObjectId.clear();
  ClearFuntion();
  ComboCount = 0;
  BoardInfo->Reset();
}

// Only hands the nodes back; the matrix and the gimmick groups keep their entries.
void ClientUser::ObjectRecycle() {
  for (const auto& column : cliMatrix) {
    for (const ClientDol* record : column) {
      if (record && record->Dol) record->Dol->ObjectRecycle(true);
    }
  }
  for (const GimmickGroup& group : Array_GimmickGroup) {
    for (BaseGimmick* gimmick : group.list_Gimmick) {
      if (gimmick) ObjectPoolManager::Instance().Recycle(&gimmick->GetNode());
    }
  }
}

void ClientUser::ContinuePlay() { IngameScene::Instance().SetActiveGrayscale(false); }

int ClientUser::Width() const { return BoardInfo->CurWidth; }
int ClientUser::Height() const { return BoardInfo->CurHeight; }

std::vector<POS> ClientUser::Cells() const {
  const int width = Width();
  std::vector<POS> cells(width * Height());
  // On a board 7 wide, i = 9 gives column 2 of row 1.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i] = {i % width, i / width};
  return cells;
}

ClientDol* ClientUser::GetRecord(int x, int y) const {
  // Checks against the size of the matrix, not the current size of the board.
  const bool inside = x >= 0 && x < std::ssize(cliMatrix) && y >= 0 && y < std::ssize(cliMatrix[x]);
  return inside ? cliMatrix[x][y] : nullptr;
}

// Null can mean that the cell has no record or that its record has no view.
BaseDol* ClientUser::GetDol(int x, int y) const {
  const ClientDol* record = GetRecord(x, y);
  return record ? record->Dol.Get() : nullptr;
}

// A stone that has left the board lives on in its pool, and another may have taken its cell.
bool ClientUser::StandsOnBoard(const BaseDol* dol) const { return dol && GetDol(dol->CurPos) == dol; }

// None stands for a place off the board and Empty for a free cell on it, so callers can tell the
// two apart.
E_DolState ClientUser::GetDolState(int x, int y) const {
  if (!BoardInfo->IsValidPos(x, y)) return E_DolState::None;
  const ClientDol* record = GetRecord(x, y);
  return record ? record->e_DolStat : E_DolState::Empty;
}

bool ClientUser::IsDolFirm(int x, int y) const {
  const ClientDol* record = GetRecord(x, y);
  // Any place below row 0 is firm, whatever its column. A cell without a stone is not.
  return y < 0 || (record && record->e_DolStat == E_DolState::Firm);
}

bool ClientUser::AbleToDraw(int x, int y) const { return BoardInfo->IsValidPos(x, y) && !HasDol(x, y); }

bool ClientUser::IsDrawTile(int x, int y) const {
  const BaseTile* tile = BoardInfo->GetBaseTile(x, y);
  return tile && tile->IsDrawEnable();
}

bool ClientUser::IsPushTile(int x, int y) const {
  const BaseTile* tile = BoardInfo->GetBaseTile(x, y);
  return tile && tile->IsPushTile();
}

bool ClientUser::IsHaveDolAbility(int x, int y, E_Ability ability) const {
  const BaseDol* dol = GetDol(x, y);
  return dol && dol->IsHaveAbility(ability);
}

bool ClientUser::HasDolPushEnable(int x, int y) const {
  const BaseDol* dol = GetDol(x, y);
  return dol && dol->IsFirm && dol->IsPushEnable;
}

bool ClientUser::CheckDolPushEnable(int x, int y) const {
  const BaseDol* dol = GetDol(x, y);
  // Unlike HasDolPushEnable, this also accepts a stone that is not firm yet.
  return dol && dol->IsPushEnable && !dol->IsActiveCapsule();
}

void ClientUser::WiggleDol(int x, int y) {
  if (BaseDol* dol = GetDol(x, y)) dol->FirmTouchWiggle();
}
