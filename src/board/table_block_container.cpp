/*
 * Keeps the pool of blocks that a stage supplies and the queue of upcoming blocks drawn from it.
 * SetInfo rebuilds both, and FillUp then tops up the queue through the picker in GetNextBlock.
 * ShiftBlockQ drops used blocks, refills and hands EndShift to the game mode; until EndShift runs,
 * InsertBlock only reserves its blocks. Pointers to queue entries hold only until the queue next
 * changes.
 */
#include "board/table_block_container.h"

#include "board/player_board.h"
#include "board/shapes/shape_helper.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr int kMiddleSlot = 1;

std::string PickFrom(const TableBlockContainer::BlockList& blocks) {
  return blocks.empty() ? std::string() : blocks[Random::Int(0, static_cast<int>(blocks.size()))];
}

void RedrawSlot(int slot, E_Direction direction = E_Direction::Max) {
  if (IngameScene::GameMode()) IngameScene::GameMode()->UpdateNextBlock(slot, direction);
}

}  // namespace

// The pool

void TableBlockContainer::SetInfo() { SetInfo(PlayerBoard::Stage()); }

// The order counts: the pool has to be there before FillUp draws from it, and the stage's initial
// blocks go in first so that they lead the queue. Without a stage, the container stays empty.
void TableBlockContainer::SetInfo(const Table::StageInfo* stage) {
  Reset();
  if (!stage) return;
  GetNextBlock = GetRandomizedBlock;
  SetBlockList(stage->list_SupplyBlock);
  SetBlockHudleList(stage->list_Hurdle);
  for (const std::string& block : stage->list_InitBlock) Insert(GetNextCount(), block);
  FillUp();
}

void TableBlockContainer::Reset() {
  list_FullBlock.clear();
  list_HardBlock.clear();
  list_EasyBlock.clear();
  list_Next.clear();
  list_InsertBlockReservation.clear();
  dic_listBlockHurdle.clear();
  i_OrderIndex = 0;
}

// Adds to the pool rather than replacing it, which lets a hurdle widen it during play. A block
// listed twice is twice as likely in a free draw.
void TableBlockContainer::SetBlockList(const BlockList& blocks) {
  list_FullBlock.insert(list_FullBlock.end(), blocks.begin(), blocks.end());
  ReSetBlockList();
}

void TableBlockContainer::ReSetBlockList() {
  list_HardBlock.clear();
  list_EasyBlock.clear();
  std::vector<const Table::BlockInfo*> known;
  float sum = 0;
  for (const std::string& block : list_FullBlock) {
    const Table::BlockInfo* info = TableManager::Instance().GetBlockInfo(block);
    if (!info) continue;
    known.push_back(info);
    sum += info->f_Difficult;
  }
  for (const Table::BlockInfo* info : known) {
    const float mean = sum / list_FullBlock.size();
    // A block right at the mean goes into both lists. Known blocks with difficulties 1, 2 and 3
    // have a mean of 2, so 2 and 3 are hard, 1 and 2 easy.
    if (info->f_Difficult >= mean) list_HardBlock.push_back(info->s_Index);
    if (info->f_Difficult <= mean) list_EasyBlock.push_back(info->s_Index);
  }
  // i_OrderIndex keeps its value across the shuffle. It stays in range because SetBlockList only
  // lengthens the list.
  list_FullBlock = Helper::GetSuffleList(list_FullBlock);
}

void TableBlockContainer::SetBlockHudleList(const std::vector<Table::HurdleInfo>& hurdles) {
  for (const Table::HurdleInfo& hurdle : hurdles) {
    dic_listBlockHurdle[hurdle.i_LineCount].push_back(hurdle.s_HurdleBlock);
  }
}

// Looks for exactly this line count. The hurdle stays in the map afterwards, so a second call with
// the same count adds its blocks again.
void TableBlockContainer::HurdleCheck(int line_count) {
  const auto due = dic_listBlockHurdle.find(line_count);
  if (due != dic_listBlockHurdle.end()) SetBlockList(due->second);
}

// Pickers

std::string TableBlockContainer::GetRandomizedBlock() {
  // The rate is the share of free draws: at 0.25, about one block in four is drawn freely and the
  // others follow the shuffled order.
  return Random::Float(0, 1) < GameValue::BLOCK_RANDOM_RATE() ? GetRandomFullBlock() : GetOrderBlock();
}

std::string TableBlockContainer::GetOrderBlock() {
  if (list_FullBlock.empty()) return {};
  // The block is copied out before the list can be shuffled anew. With three blocks, the third
  // call returns index 2, sets the index back to 0 and reshuffles, so each entry comes up once per
  // pass unless the pool grows meanwhile.
  std::string block = list_FullBlock[i_OrderIndex++];
  if (i_OrderIndex >= std::ssize(list_FullBlock)) {
    i_OrderIndex = 0;
    list_FullBlock = Helper::GetSuffleList(list_FullBlock);
  }
  return block;
}

std::string TableBlockContainer::GetRandomFullBlock() { return PickFrom(list_FullBlock); }

std::string TableBlockContainer::GetRandomHardBlock() { return PickFrom(list_HardBlock); }

std::string TableBlockContainer::GetRandomEasyBlock() { return PickFrom(list_EasyBlock); }

std::string TableBlockContainer::GetFailSupportBlock() {
  return Random::Float(0, 1) < f_FailSupportRate ? GetRandomEasyBlock() : GetOrderBlock();
}

// Reading the queue

TableBlockContainer::NextInfo* TableBlockContainer::GetNextBlockInfo(int slot) {
  // A lone entry belongs to the middle slot: slot 1 returns it, slots 0 and 2 return null. From
  // two entries on, the slot is the queue index.
  if (GetNextCount() == 1) return slot == kMiddleSlot ? &list_Next.front() : nullptr;
  return slot >= 0 && slot < GetNextCount() ? &list_Next[slot] : nullptr;
}

E_ShapeType TableBlockContainer::GetCurrentShapeType(int slot) {
  const NextInfo* entry = GetNextBlockInfo(slot);
  // MAX stands for an empty slot, so GetIsSingleBlock answers false there.
  return entry ? entry->Info.e_Shape : E_ShapeType::MAX;
}

bool TableBlockContainer::GetIsSingleBlock(int slot) { return ShapeHelper::IsSingleBlock(GetCurrentShapeType(slot)); }

// Changing the queue

std::optional<TableBlockContainer::NextInfo> TableBlockContainer::MakeEntry(std::string_view block) {
  const Table::BlockInfo* info = TableManager::Instance().GetBlockInfo(block);
  if (!info) return std::nullopt;
  return NextInfo{std::string(block), info->GetBlockShapeDol(), {}};
}

bool TableBlockContainer::Insert(int index, std::string_view block) {
  std::optional<NextInfo> entry = MakeEntry(block);
  // An index past the end appends, so asking for place 1 in an empty queue puts the block at 0. A
  // block without a record leaves the queue as it was.
  if (entry) list_Next.insert(list_Next.begin() + std::min(index, GetNextCount()), std::move(*entry));
  return entry.has_value();
}

bool TableBlockContainer::Replace(int index, std::string_view block) {
  // The new entry goes in behind the old one before that is erased, so an unknown block costs
  // nothing. Replacing index 0 of A, B with X gives A, X, B and then X, B.
  if (index < 0 || index >= GetNextCount() || !Insert(index + 1, block)) return false;
  list_Next.erase(list_Next.begin() + index);
  return true;
}

void TableBlockContainer::FillUp() {
  if (list_FullBlock.empty() || !GetNextBlock) return;

  // Every block with a record is hard or easy. Without one, the picking would never end.
  if (list_HardBlock.empty() && list_EasyBlock.empty()) {
    GameLog::ErrorLog("The stage's supply list names no block of the block table");
    return;
  }
  while (GetNextCount() < GameValue::MAX_NEXT_BLOCK()) Insert(GetNextCount(), GetNextBlock());
}

void TableBlockContainer::ChangeDolInfo(int slot, std::string_view dol) {
  if (NextInfo* entry = GetNextBlockInfo(slot)) entry->s_ChangeDolIndex = dol;
}

// Puts the block ahead of the current one without dropping any, so the queue may exceed its usual
// length; FillUp adds nothing until it is short again.
TableBlockContainer::NextInfo* TableBlockContainer::InstantNextInfo(std::string_view block) {
  return Insert(0, block) ? &list_Next.front() : nullptr;
}

void TableBlockContainer::ShiftBlockQ(int count) {
  // Set before the game mode gets EndShift: if the callback ran at once, setting the flag later
  // would leave it on.
  IsNextBlockPlay = true;
  list_Next.erase(list_Next.begin(), list_Next.begin() + std::clamp(count, 0, GetNextCount()));
  FillUp();
  if (IngameScene::GameMode()) IngameScene::GameMode()->FullFillNextBlock(EndShift);
}

void TableBlockContainer::EndShift() {
  IsNextBlockPlay = false;
  if (list_InsertBlockReservation.empty()) return;
  // The reservations are taken out first and then go in at place 1 one by one, each pushing the
  // earlier ones back. With A reserved before B, the list holds B, A, and the queue ends up as
  // current, A, B.
  for (const std::string& block : std::exchange(list_InsertBlockReservation, {})) Insert(1, block);
  UpdateUI();
}

// Here the slot is the plain queue index, without the middle-slot rule of GetNextBlockInfo.
void TableBlockContainer::ShiftNextBlock(int slot) {
  if (slot < 0 || slot >= GetNextCount()) return;
  list_Next.erase(list_Next.begin() + slot);
  if (GetNextBlock && Insert(slot, GetNextBlock())) RedrawSlot(slot);
}

void TableBlockContainer::ChangeCurrentBlock(std::string_view block, int slot, E_Direction direction) {
  if (Replace(slot, block)) RedrawSlot(slot, direction);
}

void TableBlockContainer::ChangeCurrentBlock(bool single) {
  // The product list needs at least two entries: the first serves `single`, the second the other
  // case.
  Replace(0, GameValue::NoSpaceChangeProduct().at(single ? 0 : 1));
  if (IngameScene::GameMode()) IngameScene::GameMode()->ChangeCurrentBlock();
}

void TableBlockContainer::InsertBlock(std::string_view block) {
  if (IsNextBlockPlay) {
    list_InsertBlockReservation.emplace(list_InsertBlockReservation.begin(), block);
    return;
  }
  // Place 1 leaves the current block at the front.
  Insert(1, block);
  UpdateUI();
}

void TableBlockContainer::UpdateUI() {
  // Runs over the full number of slots, not the queue's length, so slots without an entry are
  // redrawn too.
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) RedrawSlot(slot);
}
