// Placing stones, their groups, firming them and moving their records.
#include <algorithm>

#include "board/base_tile.h"
#include "board/block_info.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "rules/engine/client_user.h"

// Answers the lowest free ids in rising order: with 0 and 2 in use, a request for three gives 1, 3
// and 4. The ids are not reserved; they count as used only once ActivateDol() lists them.
std::vector<int> ClientUser::GetFreeObjectIds(int count) const {
  // The ids in use are marked once, not looked for again for each id: a stage laid stone by stone asks for every one.
  std::vector<bool> taken(std::max(GameValue::MAX_BOARD_COUNT(), 0));
  for (const int id : list_ActiveObjectId) {
    if (id >= 0 && id < std::ssize(taken)) taken[id] = true;
  }
  std::vector<int> ids;
  for (int id = 0; id < std::ssize(taken) && std::ssize(ids) < count; ++id) {
    if (!taken[id]) ids.push_back(id);
  }
  // The answer has the asked length even when ids run out, padded with 0. On a board with a
  // positive limit, a shortfall means that 0 is taken too, so ActivateDol() refuses the padding as
  // already active.
  ids.resize(count);
  return ids;
}

BaseDol* ClientUser::ActivateDol(int object_id, int x, int y, int group_id, std::string_view dol_index, bool is_firm) {
  BlockInfo* factory = BoardInfo->GetBlockInfo();
  // Refusals come before any record changes, so a null answer leaves the id list and the matrix as
  // they were.
  if (!factory || std::ranges::count(list_ActiveObjectId, object_id) > 0 || !AbleToDraw(x, y)) return nullptr;

  BaseDol* dol = factory->CreateDol(dol_index, x, y, is_firm);
  if (!dol) return nullptr;
  dol->IsKeepCount = false;

  // cliBlocks owns the record, while cliMatrix and the groups hold plain pointers to it. Storing a
  // new record under an id destroys the one that was there.
  auto& record = cliBlocks.at(object_id) = std::make_unique<ClientDol>(object_id, x, y, dol);
  record->i_GroupId = group_id;
  record->e_DolStat = is_firm ? E_DolState::Firm : E_DolState::Fall;
  cliMatrix[x][y] = record.get();
  list_ActiveObjectId.push_back(object_id);
  IsCheckLine = true;
  return dol;
}

BaseDol* ClientUser::CreateMapDol(int x, int y, std::string_view dol_index, bool is_firm, bool with_gen_effect) {
  BaseDol* dol = ActivateDol(GetFreeObjectIds(1)[0], x, y, -1, dol_index, is_firm);
  if (dol && with_gen_effect) dol->CreateEffect_Gen();
  return dol;
}

// Ids and positions pair up by index, so both spans need at least count entries. A stone that is
// refused is skipped and the others still go down. Only a falling group of two or more is
// registered, as firm or single stones have no partners to firm with.
void ClientUser::SetGroupBlockInfo(std::string_view dol_index, int count, std::span<const int> object_ids,
                                   std::span<const POS> positions, bool is_firm, int group_id) {
  for (int i = 0; i < count; ++i) {
    if (BaseDol* dol = ActivateDol(object_ids[i], positions[i], group_id, dol_index, is_firm)) dol->CreateEffect_Gen();
  }
  if (is_firm || count < 2 || group_id < 0 || group_id >= std::ssize(ClientBlocks)) return;

  ClientBlock& group = ClientBlocks[group_id];
  if (group.cnt != 0) {
    GameLog::Log(Helper::GetAppendString("<color=red>SetGroupBlockFall in use </color> : {0}", group_id));
    return;
  }
  group.cnt = count;
  // An id without a record leaves a null entry here, which LocalBlocksFirm() skips.
  for (int i = 0; i < count; ++i) group.Dols.at(i) = cliBlocks[object_ids[i]].get();
}

// Searches in a ring from the last slot given: with four slots and i_GroupId at 3, the order is 3,
// 0, 1, 2. The slot is not reserved, so a second call before SetGroupBlockInfo() fills it answers
// the same one; -1 means that all are in use.
int ClientUser::GetFreeGroupId() {
  const int slots = std::ssize(ClientBlocks);
  for (int step = 0; step < slots; ++step) {
    const int slot = (i_GroupId + step) % slots;
    if (ClientBlocks[slot].cnt != 0) continue;
    GameLog::Log(Helper::GetAppendString("<color=blue>GetFreeGroupId</color>{0}", slot));
    return i_GroupId = slot;
  }
  return -1;
}

void ClientUser::ReleaseGroup(int index) {
  // The count alone marks a slot as used and bounds the reading of Dols, so the old pointers can
  // stay. A negative index stands for no group.
  if (index >= 0) ClientBlocks.at(index).cnt = 0;
}

bool ClientUser::FindUnderFirmBlocks(std::span<const POS> route, int count) const {
  return std::ranges::any_of(route.first(count), [this](POS cell) { return IsDolFirm(cell.x, cell.y - 1); });
}

// The state becomes firm even without a view; the answer tells whether there was a view to update.
// A given pos places the view only and leaves drawPos alone.
bool ClientUser::SetCliBlockFirm(ClientDol& record, std::optional<POS> pos) {
  record.e_DolStat = E_DolState::Firm;
  if (!record.Dol) return false;
  const POS cell = pos.value_or(record.drawPos);
  record.Dol->SetFirm(true);
  record.Dol->SetPosition(cell.x, cell.y);
  return true;
}

// The stone at the cell becomes firm either way. With split, its partners only leave the group and
// keep falling singly; without it, they become firm too. The group's slot is freed in both cases.
void ClientUser::LocalBlocksFirm(int x, int y, bool split) {
  ClientDol* record = GetRecord(x, y);
  if (!record) return;
  SetCliBlockFirm(*record);

  // Kept in a local because, with split, the loop sets this record's own i_GroupId to -1 before
  // the slot is released.
  const int group_id = record->i_GroupId;
  if (group_id < 0) return;
  const ClientBlock& group = ClientBlocks.at(group_id);
  for (ClientDol* member : std::span(group.Dols).first(group.cnt)) {
    // A member counts only while the matrix still holds it at its own drawPos.
    if (!member || GetRecord(member->drawPos.x, member->drawPos.y) != member) continue;
    if (split) {
      member->i_GroupId = -1;
    } else {
      SetCliBlockFirm(*member);
    }
  }
  ReleaseGroup(group_id);
}

void ClientUser::CheckBlockFirm() {
  for (const auto [x, y] : Cells()) {
    // The state is read afresh for each cell, since firming one stone may already have firmed
    // partners that come later in the scan.
    if (GetDolState(x, y) != E_DolState::Fall) continue;
    // The push tile is tested before the support below, so a group is split there even if it could
    // also rest. On the bottom row only the support test applies.
    if (y > 0 && IsPushTile(x, y)) {
      LocalBlocksFirm(x, y, true);
    } else if (IsDolFirm(x, y - 1) || !IsDrawTile(x, y - 1)) {
      LocalBlocksFirm(x, y, false);
    }
  }
}

void ClientUser::SetDolFall(ClientDol& record) {
  record.i_GroupId = -1;
  record.e_DolStat = E_DolState::Fall;
}

void ClientUser::MoveCliCellDown(int dx, int dy, int sx, int sy) {
  ClientDol* record = GetRecord(sx, sy);
  if (!record) return;
  // The source is emptied before the target is written, so a move onto the same cell keeps the
  // stone. The target should be free, as a record there would lose its place in the matrix.
  cliMatrix[sx][sy] = nullptr;
  cliMatrix.at(dx).at(dy) = record;
  record->drawPos = {dx, dy};
  record->SetDolSortOrder();
}

void ClientUser::SlideCliCellDown(int dx, int dy, int sx, int sy, float delay, float play_time) {
  MoveCliCellDown(dx, dy, sx, sy);
  // The view is looked up at the target because the record has already moved.
  if (BaseDol* dol = GetDol(dx, dy)) dol->PlaySlide(dx, dy, delay, play_time);
}

// Moves each record on to the next tile and the last one to the first: stones 1, 2, 3 become 3, 1,
// 2. Empty cells travel along as null.
void ClientUser::SwapClientCell(const Tiles& tiles) {
  if (tiles.empty()) return;
  const POS last(tiles.back()->IndexPos);
  ClientDol* carried = GetRecord(last.x, last.y);
  for (const BaseTile* tile : tiles) {
    const POS cell(tile->IndexPos);
    if (carried) carried->drawPos = cell;
    std::swap(carried, cliMatrix[cell.x][cell.y]);
  }
}

void ClientUser::SwapClientCell(POS dst, POS src) {
  ClientDol* first = GetRecord(dst.x, dst.y);
  ClientDol* second = GetRecord(src.x, src.y);
  if (!first || !second) return;
  GameLog::Log(Helper::GetAppendString("<color=red>SwapClientCell:{0} <-> {1}</color>", first->objId, second->objId));
  // Matrix and drawPos change together, since LocalBlocksFirm() ignores a stone whose drawPos does
  // not lead back to it.
  std::swap(cliMatrix[dst.x][dst.y], cliMatrix[src.x][src.y]);
  std::swap(first->drawPos, second->drawPos);
  first->SetDolSortOrder();
  second->SetDolSortOrder();
}
