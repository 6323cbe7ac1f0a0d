// The two kinds of deferred death: function stones, and damage that spreads through stones of one type.
#include <algorithm>

#include "board/pieces/base_dol.h"
#include "core/services/sound_manager.h"
#include "rules/engine/client_user.h"

namespace {

constexpr float kItemInterval = 0.1f;
constexpr float kWaveInterval = 0.2f;

}  // namespace

// A stone waits only once, however often it is hit meanwhile: a bomb is always hit by its own blast.
void ClientUser::QueueItem(BaseDol* dol) {
  const auto holds = [dol](const Dols& stones) { return std::ranges::count(stones, dol, &Handle<BaseDol>::Get) > 0; };
  if (!holds(list_Item) && !holds(items_in_hand_)) list_Item.push_back(dol);
}

// True when the stone stays for another application.
bool ClientUser::ApplyItem(BaseDol& dol) {
  const POS cell = dol.CurPos;
  if (dol.FuncApply() > 0) return true;

  // Its own stone goes first: a cell takes no stone while it holds one.
  const std::string heir = dol.FuncDolInPlace();
  DeleteDolNonCheckAbility(cell.x, cell.y);
  if (!heir.empty()) CreateMapDol(cell.x, cell.y, heir, true, true);
  return false;
}

ClientUser::Dols ClientUser::TakeSingleUseItems() {
  Dols taken;
  for (int i = std::ssize(list_Item) - 1; i >= 0; --i) {
    if (list_Item[i] && list_Item[i]->FuncApplyCount() > 1) continue;
    taken.push_back(list_Item[i]);
    list_Item.erase(list_Item.begin() + i);
  }
  return taken;
}

Routine ClientUser::Coroutine_ItemApply() {
  Dols pending = std::exchange(list_Item, {});
  Dols reserve;
  while (!pending.empty()) {
    items_in_hand_.insert(items_in_hand_.end(), pending.begin(), pending.end());
    for (const Handle<BaseDol>& dol : pending) {
      if (!StandsOnBoard(dol)) continue;
      co_await Seconds(kItemInterval);
      if (StandsOnBoard(dol) && ApplyItem(*dol)) reserve.push_back(dol);
    }
    // The stones that the functions killed; those with several uses wait for the next pass.
    pending = TakeSingleUseItems();
  }

  if (!reserve.empty()) co_await Seconds(kItemInterval);
  items_in_hand_.clear();
  for (BaseDol* dol : reserve) {
    if (!StandsOnBoard(dol)) continue;
    const auto [x, y] = dol->CurPos;
    if (const int row = y > 0 ? FindMultiApplyItemSlidePos(x, y) : -1; row >= 0) SlideCliCellDown(x, row, x, y);
    QueueItem(dol);
  }
}

ClientUser::Dols ClientUser::FindDamageSameDol(const BaseDol& source) {
  Dols found;
  const auto [x, y] = source.CurPos;
  for (const POS& cell : {POS(x - 1, y), POS(x, y + 1), POS(x + 1, y), POS(x, y - 1)}) {
    if (!HasDolFirm(cell.x, cell.y)) continue;
    BaseDol* dol = GetDol(cell);
    if (dol->IsDamageSame || dol->TableInfo->s_Type != source.TableInfo->s_Type) continue;
    dol->IsDamageSame = true;
    found.push_back(dol);
  }
  return found;
}

void ClientUser::SpreadDamageWaves() {
  for (int wave = 0; dic_DamageBySame.contains(wave); ++wave) {
    for (const BaseDol* dol : dic_DamageBySame[wave]) {
      if (!StandsOnBoard(dol)) continue;
      for (BaseDol* neighbour : FindDamageSameDol(*dol)) dic_DamageBySame[wave + 1].push_back(neighbour);
    }
  }
}

void ClientUser::BreakWave(const Dols& wave) {
  SoundManager::Instance().Play(E_SoundIndex::Cracker);
  for (BaseDol* dol : wave) {
    if (!StandsOnBoard(dol)) continue;
    if (!dol->IsDamageSame) return;
    if (!TakeNextForm(*dol)) DeleteDolNonCheckAbility(dol->CurPos.x, dol->CurPos.y);
  }
}

Routine ClientUser::Coroutine_DamageBySame() {
  if (dic_DamageBySame.empty()) co_return;
  SpreadDamageWaves();
  co_await Seconds(kWaveInterval);
  for (int wave = 0; dic_DamageBySame.contains(wave); ++wave) {
    BreakWave(dic_DamageBySame[wave]);
    co_await Seconds(kWaveInterval);
  }
  ClearDamageWaves();
}

void ClientUser::ClearDamageWaves() {
  for (const auto& [number, wave] : dic_DamageBySame) {
    for (BaseDol* dol : wave) {
      if (dol) dol->IsDamageSame = false;
    }
  }
  dic_DamageBySame.clear();
}

void ClientUser::ClearFuntion() {
  list_LineClearCheck.clear();
  list_ReservLCCheck.clear();
  list_RandGenInfo.clear();
  list_RandDeleteInfo.clear();
  list_Item.clear();
  items_in_hand_.clear();
  ClearDamageWaves();
}
