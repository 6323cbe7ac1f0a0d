// The board's share in making stones: supply rows, recall tiles and the search for free places.
#include "board/player_board.h"
#include "engine/base/random.h"
#include "rules/engine/client_user.h"

void PlayerBoard::SetSupplyDol() {
  const Table::StageInfo& stage = *Stage();
  MaxSupplyMapY = stage.i_ExtHeight;
  if (MaxSupplyMapY == 0 || !stage.MapSupplyDols) return;
  IsSupplyTypeFirm = stage.e_SupplyType != E_SupplyType::FillFall;
  for (const Table::MapDolInfo& entry : stage.MapSupplyDols->Blocks) dic_listSupplyDol[entry.Y].push_back(entry);
}

// Both calls run before their results are joined: written as one `||` expression, a recalled stone
// would keep the supply rows from being made.
bool PlayerBoard::CreateNextSupplyDol(int cleared_rows) {
  const bool recalled = CreateRecallDols();
  const bool supplied = CreateSupplyRows(cleared_rows);
  return recalled || supplied;
}

// Fills the last `count` rows of the board from the supply map. With a CurHeight of 9 and a count
// of 2, these are rows 7 and 8. CurSupplyIndex carries on from call to call, so the next call
// starts at the supply row after the last one used. A supply row without entries creates nothing
// but still takes its turn.
bool PlayerBoard::CreateSupplyRows(int count) {
  if (MaxSupplyMapY == 0) return false;
  bool created = false;
  for (int row = CurHeight - count; row < CurHeight; ++row) {
    // Stones with a place of their own come before those that look for one.
    for (bool random : {false, true}) {
      for (const Table::MapDolInfo& entry : dic_listSupplyDol[CurSupplyIndex]) {
        if (BlockInfo::IsPlacedAtRandom(entry) != random) continue;
        created |= InfoBlock->CreateMapBlock(entry, IsSupplyTypeFirm, row);
      }
    }
    if (++CurSupplyIndex < MaxSupplyMapY) continue;
    CurSupplyIndex = 0;
    // Reached only when the last supply row has been used and the index has wrapped, so the toggle
    // flips at most once per full pass of the map.
    if (b_EvenToggleCnt) IsCreateToggle = !IsCreateToggle;
  }
  return created;
}

// Recall tiles

bool PlayerBoard::CheckRecallType(const Table::MapDolInfo& entry) {
  BaseTile* tile = GetBaseTile(entry.X, entry.Y);
  if (!tile || !(tile->IsRecallType() || tile->IsGeneratorType())) return false;
  // The tile gets the address of the entry, not a copy. A generator tile also claims its entry but
  // stays out of list_RecallTile, so CreateRecallDols does not run it.
  tile->SetRecalDolInfo(&entry);
  if (tile->IsRecallType()) list_RecallTile.push_back(tile);
  return true;
}

void PlayerBoard::StartCreateRecallFixDol() {
  for (BaseTile* tile : list_RecallTile) {
    if (tile->CurAbility == E_Ability::RecallFix) tile->CreateRecallDol();
  }
}

bool PlayerBoard::CreateRecallDols() {
  bool created = false;
  for (BaseTile* tile : list_RecallTile) created |= tile->CreateRecallDol();
  return created;
}

// Places

bool PlayerBoard::IsEnableCreateMapBlock(POS cell) const {
  const BaseTile* tile = GetBaseTile(cell);
  return tile && tile->IsSlidePossible() && OwnerUser->AbleToDraw(cell);
}

bool PlayerBoard::IsEnableDrawGroup(int x, int y, int count) const {
  for (int i = 0; i < count; ++i) {
    if (!IsEnableCreateMapBlock({x + i, y})) return false;
  }
  return true;
}

// Finds `count` adjoining free columns in a row and returns the leftmost, or -1. The free columns
// are listed in rising order, so a stretch has no gap exactly when its ends differ by count - 1.
// With columns 0, 2, 3, 4 free and a count of 3, starting at 0 gives 3 - 0 = 3 and fails, while
// starting at 2 gives 4 - 2 = 2 and fits.
int PlayerBoard::GetRandomUseEnablePosX(int row, int count) const {
  std::vector<int> columns;
  for (int x = 0; x < CurWidth; ++x) {
    if (IsEnableDraw(x, row)) columns.push_back(x);
  }
  if (columns.empty()) return -1;

  const int size = static_cast<int>(columns.size());
  const int start = Random::Int(0, size);
  for (int i = 0; i < size; ++i) {
    const int first = (start + i) % size;
    const int last = first + count - 1;
    if (last < size && columns[last] - columns[first] == count - 1) return columns[first];
  }
  return -1;
}

std::optional<POS> PlayerBoard::GetRandomUseEnableBoard() const {
  const int start_x = Random::Int(0, CurWidth);
  const int start_y = Random::Int(0, CurHeight);
  for (int i = 0; i < CurWidth; ++i) {
    for (int j = 0; j < CurHeight; ++j) {
      // The remainder wraps the search around both edges, so each cell is tried once from a random
      // start and an empty result means that no cell was free.
      const POS cell((start_x + i) % CurWidth, (start_y + j) % CurHeight);
      if (IsEnableDraw(cell)) return cell;
    }
  }
  return std::nullopt;
}
