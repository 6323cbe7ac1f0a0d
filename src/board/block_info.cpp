/*
 * Creates the board's stones from a saved game, the level's map, the supply or a tile that brings
 * one back. An entry from the tables first passes the gates, then gets a place and a kind; the
 * board's user makes the stone, and Equip adds its keep-count mark and capsule. A saved stone
 * skips the gates and the random choices, because its cell and kind are already known. The toggle
 * and the keep count live on the board and are shared by all entries.
 */
#include "board/block_info.h"

#include <algorithm>

#include "board/cache_resource.h"
#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/state/backup_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "rules/engine/client_user.h"

namespace {

constexpr int kAlways = 100;  // percent

// Logs the reason and returns false, so that a caller can refuse in a single return.
bool Refuse(std::string_view reason) {
  GameLog::Log(reason);
  return false;
}

int CountFlagged(const std::optional<Table::MapDolInfos>& map, bool Table::MapDolInfo::*flag) {
  return map ? static_cast<int>(std::ranges::count(map->Blocks, true, flag)) : 0;
}

}  // namespace

void BlockInfo::OnCreate() {
  Init();
  ParentBoard = GetNode().GetInParents<PlayerBoard>();
  if (!ParentBoard) GameLog::ErrorLog("부모 보드를 찾을 수 없음 : 큰일남 BlockInfo");
}

void BlockInfo::SetInfo() {
  ParentBoard->IsCreateToggle = false;
  // A resumed game is laid from its saved stones alone; the level's map is not laid over them.
  if (IngameData::b_InfiniteMode && BackupManager::Instance().hasPrevPlay()) {
    for (const auto& saved : BackupManager::Instance().GetPlayStatus().allDols) {
      CreateInstantMapBlock({saved.X, saved.Y}, saved.dol, saved.capsule, true);
    }
  } else if (const Table::StageInfo* stage = PlayerBoard::Stage(); stage && stage->MapDols) {
    LayMap(*stage);
  }
}

// The fixed stones come first, so that the random ones find what is left.
void BlockInfo::LayMap(const Table::StageInfo& stage) {
  // The cap is set first; under the old one, 0 at the start, no fixed keep-count stone could be laid.
  ParentBoard->SetKeepCount(CountFlagged(stage.MapDols, &Table::MapDolInfo::KeepCount));
  ParentBoard->SetEvenToggle(CountFlagged(stage.MapSupplyDols, &Table::MapDolInfo::ToggleGen));
  for (const Table::MapDolInfo& entry : stage.MapDols->Blocks) {
    if (!IsPlacedAtRandom(entry)) CreateMapBlock(entry, true);
  }
  for (const Table::MapDolInfo& entry : stage.MapDols->Blocks) {
    if (IsPlacedAtRandom(entry)) CreateMapBlock(entry, true);
  }
}

bool BlockInfo::CreateMapBlock(const Table::MapDolInfo& entry, bool firm, std::optional<int> target_row) {
  // No target row means that the board is being laid. An entry that CheckRecallType accepts then
  // makes no stone here.
  if (!target_row && ParentBoard->CheckRecallType(entry)) return false;
  // The gates come before the place, so an entry flips the toggle even when no free cell is found
  // for it.
  if (!PassesGates(entry)) return false;
  const std::optional<POS> place = ChoosePlace(entry, target_row.value_or(entry.Y));
  if (!place) return false;
  const std::string kind = ChooseKind(entry);
  if (kind.empty()) return Refuse("돌 타입이 없다");

  bool created = false;
  // A group fills neighbouring columns: X 2 with a count of 3 gives columns 2, 3 and 4. A random
  // place was checked for one cell only, so it gets one stone.
  const int count = IsPlacedAtRandom(entry) ? 1 : entry.GroupCloneCount();
  for (int i = 0; i < count; ++i) {
    BaseDol* dol = ParentBoard->OwnerUser->CreateMapDol(place->x + i, place->y, kind, firm, !target_row);
    // A cell that yields no stone is passed over; one stone out of the group is enough for a true
    // result.
    if (!dol) continue;
    Equip(*dol, entry);
    if (target_row) dol->PlaySupplyMove(entry.RandBoard);
    created = true;
  }
  if (created && count > 1) PlayReport::StoneFlag("GroupClone");
  return created;
}

bool BlockInfo::CreateInstantMapBlock(POS cell, std::string_view dol, std::string_view capsule, bool firm) {
  if (!ParentBoard->IsEnableDrawGroup(cell.x, cell.y, 1)) return Refuse("배치 가능한 곳이 아니어서 복원 실패");
  if (!TableManager::Instance().GetDolInfo(dol)) return Refuse("돌 타입이 없어서 복원 실패");
  BaseDol* stone = ParentBoard->OwnerUser->CreateMapDol(cell.x, cell.y, dol, firm, false);
  if (stone) stone->SetCapsuleInfo(capsule, true);
  return stone;
}

BaseDol* BlockInfo::CreateRecalDol(const Table::MapDolInfo* entry, bool firm, int x, int y, bool is_recall) {
  if (!entry || !PassesGates(*entry)) return nullptr;
  POS cell(x, y);
  // A negative coordinate asks for the entry's own cell, and only that cell is tested for room
  // here. A caller that names a cell answers for it.
  if (x < 0 || y < 0) {
    cell = {entry->X, entry->Y};
    if (!ParentBoard->IsEnableDraw(cell)) {
      GameLog::Log("고정 위치 : 배치 가능한 아니어서 생성 실패");
      return nullptr;
    }
  }
  BaseDol* dol = ParentBoard->OwnerUser->CreateMapDol(cell.x, cell.y, ChooseKind(*entry), firm, false);
  if (!dol) return nullptr;
  Equip(*dol, *entry);
  dol->PlaySupplyMove(is_recall);
  return dol;
}

BaseDol* BlockInfo::CreateDol(std::string_view dol, int x, int y, bool firm) {
  Node* node = CacheResource::Instance().SpawnDol(&GetNode());
  if (!node) return nullptr;
  // A node from the pool may already carry the component, which is then used again.
  BaseDol& stone = node->GetOrAdd<BaseDol>();
  stone.ParentBoard = ParentBoard;
  stone.SetInfo(dol, x, y, firm);

  // A pooled view of an unknown stone would stand on the board as the stone that it was before.
  if (!stone.TableInfo || stone.TableInfo->s_Index != dol) {
    stone.Recycle();
    return nullptr;
  }
  stone.CalScore();
  return &stone;
}

// The rules of creation

bool BlockInfo::PassesGates(const Table::MapDolInfo& entry) {
  PlayerBoard& board = *ParentBoard;
  if (entry.GenRate != kAlways) PlayReport::StoneFlag("GenRate");
  // A draw equal to the rate passes: at 30, a 30 creates the stone and a 31 does not. A rate of
  // 100 makes no draw at all, so it does not shift the seeded sequence.
  if (entry.GenRate != kAlways && Random::Int(0, kAlways) > entry.GenRate) {
    return Refuse("랜덤 생성 확률에 의해 생성 실패");
  }
  if (entry.ToggleGen) {
    PlayReport::StoneFlag("ToggleGen");
    // Flipped first, then tested: from false the stone is made, and from true it is refused, so
    // every second attempt succeeds.
    board.IsCreateToggle = !board.IsCreateToggle;
    if (!board.IsCreateToggle) return Refuse("토글 생성 확률에 의해 생성 실패");
  }
  // The cap is the number of such stones on the map. With a cap of 2, a third is refused while two
  // are counted.
  if (entry.KeepCount && board.CurKeepCount >= board.InitKeepCount) return Refuse("KeepCount 유지에 의한 생성 실패");
  return true;
}

std::optional<POS> BlockInfo::ChoosePlace(const Table::MapDolInfo& entry, int row) {
  if (entry.RandPos) {
    const int x = ParentBoard->GetRandomUseEnablePosX(row, 1);
    // A negative column means that the row has no free cell.
    if (x >= 0) {
      PlayReport::StoneFlag("RandPos");
      return POS(x, row);
    }
    GameLog::Log("랜덤 위치 : 그릴곳이 없어서 생성 실패");
  } else if (entry.RandBoard) {
    const std::optional<POS> found = ParentBoard->GetRandomUseEnableBoard();
    // The -1 pair serves only the log line; the result itself stays empty when nothing was found.
    const POS cell = found.value_or(POS(-1, -1));
    Log::Info(Helper::GetAppendString("<color=cyan>GetRandomUseEnableBoard: {0},{1}</color>", cell.x, cell.y));
    if (found) {
      PlayReport::StoneFlag("RandBoard");
      return found;
    }
    GameLog::Log("랜덤 보드 위치 : 그릴 곳이 없어서 생성 실패");
  } else {
    if (ParentBoard->IsEnableDrawGroup(entry.X, row, entry.GroupCloneCount())) return POS(entry.X, row);
    GameLog::Log("고정 위치 생성 : 배치 가능한 곳이 아니어서 생성 실패");
  }
  return std::nullopt;
}

std::string BlockInfo::ChooseKind(const Table::MapDolInfo& entry) {
  // No number is drawn when there is nothing to change to.
  const bool changed = !entry.RandChange.empty() && Random::Int(0, kAlways) <= GameValue::DOL_SUPPLY_TYPE_RAND_RATE();
  const std::string& kind = changed ? entry.RandChange : entry.Type;
  if (changed) PlayReport::StoneFlag("RandChange");
  // Looked up after the random change, so the abilities that count are those of the new kind. A
  // kind without a record is returned as it is.
  const Table::DolInfo* info = TableManager::Instance().GetDolInfo(kind);
  if (info && info->IsHaveAbility(E_Ability::CreateChangeRand)) {
    PlayReport::Ability(E_Ability::CreateChangeRand);
    return info->c_Ability->GetRandomTargetByUser();
  }
  if (info && info->IsHaveAbility(E_Ability::CreateChangeByUser)) {
    PlayReport::Ability(E_Ability::CreateChangeByUser);
    return info->c_Ability->GetTargetByUser();
  }
  return kind;
}

void BlockInfo::Equip(BaseDol& dol, const Table::MapDolInfo& entry) {
  dol.IsKeepCount = entry.KeepCount;
  if (entry.KeepCount) {
    // Counted only once a stone exists, so a failed creation takes no share of the cap. Each stone
    // of a group counts.
    ParentBoard->AddCurKeepCont(1);
    PlayReport::StoneFlag("KeepCount");
  }
  dol.SetCapsuleInfo(entry.Capsule, true);
  if (dol.IsActiveCapsule()) PlayReport::StoneFlag("Capsule");
}
