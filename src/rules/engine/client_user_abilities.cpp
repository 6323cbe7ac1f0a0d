// Stones that move, wear down or change by themselves, and the push protection of stones just placed.
#include <algorithm>

#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/util/game_log.h"
#include "engine/base/random.h"
#include "rules/engine/client_user.h"

namespace {

// One row per direction: the directed ability and the one-cell step it stands for, with y growing
// upwards. MoveDol looks a step up by its ability, or takes the rows in turn for a random move.
struct Heading {
  E_Ability ability;
  POS step;
};

// Clockwise: a stone that moves at random tries them in this order, from a random one on.
constexpr Heading kHeadings[] = {{E_Ability::MoveUpNLC, {0, 1}},
                                 {E_Ability::MoveRightNLC, {1, 0}},
                                 {E_Ability::MoveDownNLC, {0, -1}},
                                 {E_Ability::MoveLeftNLC, {-1, 0}}};
constexpr int kHeadingCount = std::size(kHeadings);

// Gives None for a null stone, a stone with no table row and a row with no ability, so callers can
// compare the result without checks of their own.
E_Ability AbilityOf(const BaseDol* dol) {
  return dol && dol->TableInfo && dol->TableInfo->c_Ability ? dol->TableInfo->c_Ability->e_Ability : E_Ability::None;
}

// A range test, so it depends on the order of E_Ability: the move abilities must stay together,
// with MoveLeftNLC first and MoveRandomNLC last.
bool IsMove(E_Ability ability) { return ability >= E_Ability::MoveLeftNLC && ability <= E_Ability::MoveRandomNLC; }

bool Contains(const ClientUser::Dols& dols, const BaseDol* dol) {
  return std::ranges::count(dols, dol, &Handle<BaseDol>::Get) > 0;
}

}  // namespace

// Returns true when the stone is tracked, even if it was already listed, and false when its
// ability needs no tracking. TransferByLC stones go to the reserve list first and reach the main
// list through AddLCCheckByReserv at the start of a pass, so one that appears during a clear loop
// is not changed by that same loop.
bool ClientUser::AddLineClearCheckAbility(BaseDol* dol) {
  const E_Ability ability = AbilityOf(dol);
  if (Contains(list_LineClearCheck, dol)) {
    GameLog::WarningLog("이미 동일 Dol이 list_LineClearCheck 저장되어 있음");
  } else if (IsMove(ability) || ability == E_Ability::DamageByUpper || ability == E_Ability::TransferByNLC) {
    list_LineClearCheck.push_back(dol);
  } else if (ability == E_Ability::TransferByLC) {
    list_ReservLCCheck.push_back(dol);
  } else {
    return false;
  }
  return true;
}

bool ClientUser::DeleteLineClearCheckAbility(BaseDol* dol) { return std::erase(list_LineClearCheck, dol) > 0; }

void ClientUser::AddLCCheckByReserv() {
  // The exchange empties the reserve before the loop runs. Stones that have left the board
  // meanwhile are dropped, and one reserved twice still joins the main list once.
  for (BaseDol* dol : std::exchange(list_ReservLCCheck, {})) {
    if (StandsOnBoard(dol) && !Contains(list_LineClearCheck, dol)) list_LineClearCheck.push_back(dol);
  }
}

bool ClientUser::ApplyNLCAbility() {
  bool acted = false;
  Dols changing;
  // A copy, because a stone that changes or dies leaves the list.
  for (BaseDol* dol : Dols(list_LineClearCheck)) {
    // An earlier stone in this loop may have removed this one, so the copy can hold stones that no
    // longer stand.
    if (!StandsOnBoard(dol)) continue;
    const E_Ability ability = AbilityOf(dol);
    const auto [x, y] = dol->CurPos;
    if (IsMove(ability)) {
      // On a push tile the stone's own move is skipped, which leaves its movement there to the
      // tile.
      acted |= !IsPushTile(x, y) && MoveDol(x, y, ability, false);
    } else if (ability == E_Ability::TransferByNLC) {
      // Only collected here and changed after the loop, so a stone's new form does not act in the
      // round that created it.
      changing.push_back(dol);
    } else if (ability == E_Ability::DamageByUpper) {
      acted |= SelfDamageByAbility(dol);
    }
  }
  // TransferDols stands on the left of the || so that it runs even when something has already
  // acted.
  return TransferDols(changing, E_Ability::TransferByNLC) || acted;
}

bool ClientUser::ApplyLCAbility() { return TransferDols(list_LineClearCheck, E_Ability::TransferByLC); }

// Those of the stones that have the ability become its first target.
bool ClientUser::TransferDols(Dols dols, E_Ability ability) {
  // The list is a parameter by value, so this filter leaves list_LineClearCheck intact when
  // ApplyLCAbility passes it in.
  std::erase_if(dols, [&](const BaseDol* dol) { return !StandsOnBoard(dol) || AbilityOf(dol) != ability; });
  for (BaseDol* dol : dols) {
    ChangeDol(*dol, dol->TableInfo->c_Ability->GetTarget(0));
    PlayReport::Ability(ability);
  }
  return !dols.empty();
}

// Returns true when a slide was started. With is_circle only the slide is played here and no cell
// is rewritten; otherwise SlideCliCellDown is given the target and the source cell.
bool ClientUser::MoveDol(int x, int y, E_Ability ability, bool is_circle) {
  BaseDol* dol = GetDol(x, y);
  if (!dol || dol->IsActiveCapsule() || dol->IsMoving) return false;

  const bool at_random = ability == E_Ability::MoveRandomNLC;
  const int first = at_random ? Random::Int(0, kHeadingCount) : 0;
  for (int i = 0; i < kHeadingCount; ++i) {
    // The modulo wraps the start round the table: with first = 2 the order is down, left, up,
    // right. A directed move starts at 0 and skips each row but its own, so a blocked target ends
    // in false.
    const Heading& heading = kHeadings[(first + i) % kHeadingCount];
    if (!at_random && heading.ability != ability) continue;

    // In a loop the stone ahead moves on at the same time.
    const POS target(x + heading.step.x, y + heading.step.y);
    if ((at_random || !is_circle) && !BoardInfo->IsEnableDraw(target.x, target.y)) continue;
    if (is_circle) {
      dol->PlaySlide(target.x, target.y, kSlideDelay, kSlideTime);
    } else {
      SlideCliCellDown(target.x, target.y, x, y);
    }
    PlayReport::Ability(ability);
    return true;
  }
  return false;
}

bool ClientUser::SelfDamageByAbility(BaseDol* dol) {
  const auto [x, y] = dol->CurPos;
  // The cell above is y + 1. With nothing there the stone takes no harm; otherwise it loses one
  // form, or goes to DeleteDol when it has no next one.
  if (!HasDol(x, y + 1)) return false;
  if (!TakeNextForm(*dol)) DeleteDol(x, y);
  PlayReport::Ability(E_Ability::DamageByUpper);
  return true;
}

void ClientUser::AddFirmDolByPush(BaseDol* dol) {
  if (!dol) return;
  // The stone stays protected until ClearFirmDolByPush sets the flag back, so each stone locked
  // here must also be in the list.
  dol->IsPushEnable = false;
  if (!Contains(list_FirmDolbyPush, dol)) list_FirmDolbyPush.push_back(dol);
}

void ClientUser::ClearFirmDolByPush() {
  for (BaseDol* dol : std::exchange(list_FirmDolbyPush, {})) {
    // The list holds handles, and one may be empty by now if its stone is gone.
    if (dol) dol->IsPushEnable = true;
  }
}
