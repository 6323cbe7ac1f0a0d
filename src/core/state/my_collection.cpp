/*
 * Keeps the collection entries in a deque and finds them by their own index or, through three
 * maps, by the skill, buff or object they apply to. Init() reads the stored list first and then
 * fills the gaps from the table. Later changes pass through StoreChange(), which recomputes the
 * buffs when a buff entry is concerned and saves the whole list.
 */
#include "core/state/my_collection.h"

#include <algorithm>

#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/table_manager.h"

namespace {

using Collection = MyCollection::Collection;

// The entry of a list that starts at level 1.
int AtLevel(const std::vector<int>& values, int level) {
  // Position 0 belongs to level 1: from {5, 10, 20}, level 2 gives 10, while level 4 and the
  // locked level give 0.
  return level >= 1 && level <= std::ssize(values) ? values[level - 1] : 0;
}

bool StartsLocked(E_CollectionApplyType type) {
  return type == E_CollectionApplyType::Skill || type == E_CollectionApplyType::Buff;
}

bool IsQuickSlot(int slot) { return slot == 0 || slot == 1; }

// The maps hold collection indexes, not pointers, so a second lookup by index follows.
Collection* EntryUnder(const auto& indexes, const auto& key) {
  const auto found = indexes.find(key);
  return found == indexes.end() ? nullptr : MyCollection::GetInfo(found->second);
}

}  // namespace

// An entry

Collection::Collection(int index, int level, int pieces) {
  const TableManager& tables = TableManager::Instance();
  TableInfo = tables.GetCollectionInfo(index);
  // The null TableInfo left here is how AddNew() recognises an index without a row.
  if (!TableInfo) return;
  i_Index = index;
  SetInfo(level, pieces);

  const std::string& target = TableInfo->s_ApplyIndex;
  switch (TableInfo->e_ApplyType) {
    case E_CollectionApplyType::Skill:
      TableSelectSkillInfo = tables.GetSkillInfo(Helper::GetIntByString(target));
      TableAutoSkillInfo = tables.GetSkillInfo(Helper::GetIntByString(TableInfo->s_ApplyIndex_Auto));
      break;
    case E_CollectionApplyType::Gimmick: TableGimmickInfo = tables.GetGimmickInfo(target); break;
    case E_CollectionApplyType::Buff: TableBuffInfo = tables.GetBuffInfo(Helper::GetIntByString(target)); break;
    case E_CollectionApplyType::Capsule: TableCapsuleInfo = tables.GetCapsuleInfo(target); break;
    case E_CollectionApplyType::Drag:
    case E_CollectionApplyType::Dol: TableDolInfo = tables.GetDolInfo(target); break;
    case E_CollectionApplyType::Max: break;
  }
}

// Each cost leads from one level to the next, so three costs make level 4 the highest.
bool Collection::IsMaxLevel() const { return TableInfo && i_Level == std::ssize(TableInfo->Array_LevelUpCost) + 1; }

bool Collection::IsEnableLevelUp() const {
  if (!TableInfo || i_Level < 1) return false;
  // A step needs an entry in both lists, so the shorter one sets the limit: with three costs and
  // two piece counts, only levels 1 and 2 can rise. The price is not compared with the player's
  // coins here.
  const auto levels = std::min(std::ssize(TableInfo->Array_LevelUpCost), std::ssize(TableInfo->Array_LevelUpPiece));
  return i_Level <= levels && i_PieceCount >= LevelMaxPieceCount();
}

int Collection::LevelMaxPieceCount() const { return TableInfo ? AtLevel(TableInfo->Array_LevelUpPiece, i_Level) : 0; }

int Collection::LevelUpCost() const { return TableInfo ? AtLevel(TableInfo->Array_LevelUpCost, i_Level) : 0; }

// The first pieces also unlock the entry: at level -1 with no pieces, adding 3 gives level 1 with
// 3 pieces, marked as new.
bool Collection::AddPiece(int count) {
  i_PieceCount += count;
  if (i_Level >= 1) return false;
  i_Level = 1;
  IsNew = true;
  return true;
}

void Collection::SetInfo(int level, int pieces) {
  i_Level = level;
  i_PieceCount = pieces;
}

// The store

// The entries point into the tables, so a start on tables read anew reads the stored list anew too.
void MyCollection::Init() {
  dic_Collection.clear();
  dic_Skill.clear();
  dic_Buff.clear();
  dic_Object.clear();
  auto slots = StoredValue::SplitNumbers(MyPlayerPrefs::QuickSlotInfo(), '/', "QuickSlotInfo");
  // Missing numbers become empty optionals and then 0, so a stored "7" gives the slots 7 and 0.
  slots.resize(QuickSlot.size());
  QuickSlot = {slots[0].value_or(0), slots[1].value_or(0)};
  LoadList();
  InitCollectInfo();
}

void MyCollection::LoadList() {
  for (const std::string& part : Helper::GetArrayString(MyPlayerPrefs::Collection(), '/')) {
    const auto numbers = StoredValue::SplitNumbers(part, ':', "Collection");
    // A part reads "index:level:pieces", so "12:3:5" is entry 12 at level 3 with 5 pieces. Parts
    // that don't give three numbers are skipped.
    if (numbers.size() == 3 && numbers[0] && numbers[1] && numbers[2])
      AddNew(*numbers[0], *numbers[1], *numbers[2], true);
  }
}

void MyCollection::SaveList() {
  std::string text;
  for (const Collection& entry : dic_Collection) {
    text += Helper::GetAppendString("{0}:{1}:{2}/", entry.i_Index, entry.i_Level, entry.i_PieceCount);
  }
  MyPlayerPrefs::SetCollection(text);
}

void MyCollection::InitCollectInfo() {
  for (const auto& [index, row] : TableManager::Instance().GetCollectionAllInfo()) {
    // AddNew() refuses an index that is already present, so loaded entries keep their level. This
    // is why LoadList() has to come first.
    AddNew(index, StartsLocked(row.e_ApplyType) ? kLockedLevel : 1, 0, true);
  }
  // The loaded list holds only entries with a table row, so this save also drops stored ones whose
  // row no longer exists.
  SaveList();
}

// Entries

Collection* MyCollection::GetInfo(int index) {
  const auto found = std::ranges::find(dic_Collection, index, &Collection::i_Index);
  return found == dic_Collection.end() ? nullptr : &*found;
}

Collection* MyCollection::GetInfoByObject(std::string_view apply_key) { return EntryUnder(dic_Object, apply_key); }

Collection* MyCollection::GetInfoBySkill(int skill_index) { return EntryUnder(dic_Skill, skill_index); }

Collection* MyCollection::GetInfoByBuff(E_AccountBuff buff) { return EntryUnder(dic_Buff, buff); }

void MyCollection::UpdateInfo(int index, int level, int pieces) {
  Collection* entry = GetInfo(index);
  // A new entry already has these values; SetInfo() below matters for one that existed, whose
  // IsNew is left alone.
  if (!entry) entry = AddNew(index, level, pieces, false);
  if (!entry) return;
  entry->SetInfo(level, pieces);
  StoreChange(*entry);
}

void MyCollection::AddPieceInfo(int index, int pieces) {
  Collection* entry = GetInfo(index);
  // The entry begins at level 1, so AddPiece() only counts the pieces; AddNew() has already marked
  // it as new.
  if (!entry) entry = AddNew(index, 1, 0, false);
  if (!entry) return;
  entry->AddPiece(pieces);
  StoreChange(*entry);
  GameLog::Log(Helper::GetAppendString("MyCollection Add = Index : {0}, AddPiece : {1}, TotalPiece : {2}", index,
                                       pieces, entry->i_PieceCount));
}

bool MyCollection::GetIsLevelupEnable() { return std::ranges::any_of(dic_Collection, &Collection::IsEnableLevelUp); }

bool MyCollection::IsNewDol() { return std::ranges::any_of(dic_Collection, &Collection::IsNew); }

// Returns null both for an index already present and for one without a row. The pointer it returns
// stays valid as more entries are added, because a deque doesn't move its elements when it grows
// at the end.
Collection* MyCollection::AddNew(int index, int level, int pieces, bool loading) {
  if (GetInfo(index)) return nullptr;
  Collection entry(index, level, pieces);
  if (!entry.TableInfo) return nullptr;
  entry.IsNew = !loading;

  const Table::CollectionInfo& row = *entry.TableInfo;
  if (row.e_ApplyType == E_CollectionApplyType::Skill) {
    // emplace() keeps the first index when two rows share a key. Types other than skill and buff
    // share dic_Object.
    dic_Skill.emplace(Helper::GetIntByString(row.s_ApplyIndex), index);
  } else if (row.e_ApplyType != E_CollectionApplyType::Buff) {
    dic_Object.emplace(row.s_ApplyIndex, index);
  } else if (entry.TableBuffInfo) {
    dic_Buff.emplace(entry.TableBuffInfo->e_BuffType, index);
  }
  return &dic_Collection.emplace_back(entry);
}

void MyCollection::StoreChange(const Collection& entry) {
  // The entry must already hold its new level, since MyBuff::Init() reads it back through
  // GetInfoByBuff().
  if (entry.TableInfo->e_ApplyType == E_CollectionApplyType::Buff) MyBuff::Init();
  SaveList();
}

// Quick slots

int MyCollection::GetQuickSlotInfo(int slot) { return IsQuickSlot(slot) ? QuickSlot[slot] : 0; }

void MyCollection::SetQuickSlotInfo(int index, int slot) {
  // The index needs an entry; ReleaseQuickSlotInfo() is the way to empty a slot.
  if (!IsQuickSlot(slot) || !GetInfo(index)) return;
  QuickSlot[slot] = index;
  SaveQuickSlotInfo();
}

void MyCollection::ReleaseQuickSlotInfo(int slot) {
  if (!IsQuickSlot(slot)) return;
  QuickSlot[slot] = 0;
  SaveQuickSlotInfo();
}

void MyCollection::SaveQuickSlotInfo() {
  MyPlayerPrefs::SetQuickSlotInfo(Helper::GetAppendString("{0}/{1}", QuickSlot[0], QuickSlot[1]));
}

// As 0 marks an empty slot, an index of 0 gives true while either slot is empty.
bool MyCollection::GetIsEquipedSkill(int index) { return QuickSlot[0] == index || QuickSlot[1] == index; }

bool MyCollection::IsEquipSkillDol() {
  // One used slot is enough to answer false.
  if (QuickSlot[0] != 0 || QuickSlot[1] != 0) return false;
  return std::ranges::any_of(dic_Collection, [](const Collection& entry) {
    return entry.TableInfo->e_ApplyType == E_CollectionApplyType::Skill && entry.i_Level >= 1;
  });
}
