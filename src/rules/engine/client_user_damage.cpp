// Hits on cells, the removal of stones, and what a dying piece leaves to be done.
#include "board/base_tile.h"
#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/util/game_log.h"
#include "data/table_manager.h"
#include "rules/engine/client_user.h"

// Returns true only when the hit got as far as DeleteDol. An empty cell, a capsule, a stone that
// survives and one that turns into its heir all give false. Even after true the stone may still
// stand, because DeleteDol can put its removal off.
bool ClientUser::ClearCliBlock(int x, int y, E_AttackType attack, int damage, std::string_view tile_effect) {
  BaseTile* tile = BoardInfo->GetBaseTile(x, y);
  if (tile && !tile_effect.empty()) tile->CreateEffect(tile_effect);

  BaseDol* dol = GetDol(x, y);
  if (!dol) {
    // With no stone in the way the hit goes to the tile itself.
    if (attack != E_AttackType::ForceKill) {
      BoardInfo->IsTileBroken(x, y, damage);
    } else if (tile) {
      tile->ForceDisappear();
    }
    return false;
  }

  // ForceKill skips the capsule, the forms and the heir, but DeleteDol below still looks at the
  // death ability.
  if (attack != E_AttackType::ForceKill) {
    if (damage < 0) {
      GameLog::ErrorLog("Damage가 < 0으로 설정되어 있다");
      return false;
    }
    // An active capsule takes the whole hit, so neither the stone inside nor the tile is touched.
    if (dol->IsActiveCapsule()) {
      dol->IsCapsuleClear(damage, attack);
      return false;
    }
    if (!IsDolClear(damage, attack, x, y)) return false;
    if (const std::string heir = GetDeathTransferObject(x, y); !heir.empty()) {
      PlayReport::Ability(E_Ability::TransferByUser);
      // A stone whose heir is its own kind simply stays as it is; the hit is still reported.
      if (heir != dol->TableInfo->s_Index) {
        dol->CreateEffect_Damage();
        ChangeDol(*dol, heir);
      }
      return false;
    }
  }

  DeleteDol(x, y);
  // The tile is hit only once the stone has been beaten; the early returns above leave it
  // untouched.
  BoardInfo->IsTileBroken(x, y, damage);
  return true;
}

// Each point of damage takes one form. With two forms still to come, damage 2 leaves the stone in
// its last form and gives false, while damage 3 finds no next form and gives true. The reaction is
// asked again for each form, and one that is not Normal settles the result at once. Damage 0
// counts as 1, since the body runs before the test.
bool ClientUser::IsDolClear(int damage, E_AttackType attack, int x, int y) {
  BaseDol* dol = GetDol(x, y);
  if (!dol) return false;
  do {
    const E_DamageApplyType reaction = dol->GetDamageType(attack);
    if (reaction != E_DamageApplyType::Normal) return reaction == E_DamageApplyType::Death;
    if (!TakeNextForm(*dol)) return true;
  } while (--damage > 0);
  return false;
}

// The index is taken by value: it often lies in the stone that is being set up again.
void ClientUser::ChangeDol(BaseDol& dol, std::string dol_index) {
  dol.SetInfo(dol_index, dol.CurPos.x, dol.CurPos.y, true);
}

// False when the stone is in its last form.
bool ClientUser::TakeNextForm(BaseDol& dol) {
  if (dol.strNextDol.empty()) return false;
  dol.CreateEffect_Damage();
  ChangeDol(dol, dol.strNextDol);
  return true;
}

std::string ClientUser::GetDeathTransferObject(int x, int y) const {
  // An empty string means no heir. This test also guards the next line, which goes through the
  // stone's table row unchecked.
  if (!IsHaveDolAbility(x, y, E_Ability::TransferByUser)) return {};
  return GetDol(x, y)->TableInfo->c_Ability->GetTargetByUser();
}

void ClientUser::DeleteDol(int x, int y) {
  const BaseDol* dol = GetDol(x, y);
  if (!dol) return;
  const AbilityInfo* ability = dol->TableInfo && dol->TableInfo->c_Ability ? &*dol->TableInfo->c_Ability : nullptr;
  // True from CheckDeathAbility means the stone's end is queued, and it keeps its cell until that
  // queue is worked off.
  if (!CheckDeathAbility(x, y, ability)) DeleteDolNonCheckAbility(x, y);
}

void ClientUser::DeleteDolNonCheckAbility(int x, int y) {
  BaseDol* dol = GetDol(x, y);
  if (!dol) return;
  // The cell is freed before the stone is told to go, so whatever ClearDelete sets off finds the
  // cell empty.
  ReleaseCell(x, y);
  dol->ClearDelete();
}

// Forgets the cell's stone, and leaves its view to the caller.
void ClientUser::ReleaseCell(int x, int y) {
  // The cell must hold a stone, since the record is read without a check. The id list and the line
  // clear list are cleaned along with it, so neither keeps a stone that has left the board.
  const ClientDol* record = std::exchange(cliMatrix[x][y], nullptr);
  std::erase(list_ActiveObjectId, record->objId);
  DeleteLineClearCheckAbility(record->Dol);
}

// Returns true when the stone must stay for now, and false when the caller may remove it at once.
bool ClientUser::CheckDeathAbility(int x, int y, const AbilityInfo* ability, const Table::MapDolInfo* gen_dol) {
  BaseDol* dol = GetDol(x, y);
  const E_Ability kind = ability ? ability->e_Ability : E_Ability::None;

  if (kind == E_Ability::DamageBySame) {
    // IsDamageSame is set as the stone is queued, so a second hit does not queue it twice.
    if (dol && !std::exchange(dol->IsDamageSame, true)) dic_DamageBySame[0].push_back(dol);
    PlayReport::Ability(kind);
    return true;
  }

  // The stone itself goes at once; what is queued is its cell and a copy of the ability, not the
  // stone. DeleteDol passes no gen_dol, so its calls end in list_RandGenInfo without a fixed
  // product.
  if (kind == E_Ability::RandGen || kind == E_Ability::PreRandGen) {
    PlayReport::Ability(kind);
    const Table::DolInfo* product = gen_dol ? TableManager::Instance().GetDolInfo(gen_dol->Type) : nullptr;
    if (product && product->IsHaveAbility(E_Ability::DeleteDolByGenTile)) {
      PlayReport::Ability(E_Ability::DeleteDolByGenTile);
      list_RandDeleteInfo.push_back({{x, y}, product, ability->Copy()});
    } else {
      list_RandGenInfo.push_back({x, y, ability->Copy(), gen_dol ? std::optional(*gen_dol) : std::nullopt});
    }
    return false;
  }

  // Reached by stones with no ability or one not handled above. A function stone is queued as an
  // item and keeps its cell; a plain one is removed.
  if (!dol || !dol->IsFuncDol()) return false;
  QueueItem(dol);
  return true;
}
