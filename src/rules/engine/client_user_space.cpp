// Whether the tray's blocks still fit, the fallback shape, and the advert offer that goes with the check.
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "data/game_value.h"
#include "engine/base/random.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr int kFirstAdvertLevel = 2;

// A draw above the threshold changes the offer, which is likelier when room is short; a second one decides how.
constexpr float kRoomyThreshold = 0.7f;
// A draw of 0.5 is above 0.3 but not above 0.7, so it changes the offer only while some checked
// block fails to fit.
constexpr float kTightThreshold = 0.3f;
constexpr float kWithdrawChance = 0.3f;

}  // namespace

// The game-end test stands first because IsEnableDrawSpace() is more than a question: it also sets
// the slots' ban marks and may change the advert buttons.
Routine ClientUser::Coroutine_CheckEnableDrawSpace() {
  if (IngameScene::Instance().IsGameEnd() || IsEnableDrawSpace()) co_return;
  GameLog::Log("<color=red>그릴 공간이 더이상 없음</color>");
  co_await IngameScene::GameMode()->Coroutine_UnableDrawPenalty();
}

// An empty tray counts as having room, and then neither the ban marks nor the adverts are touched.
bool ClientUser::IsEnableDrawSpace() {
  UIIngame_Panel_UseInfo& tray = *IngameScene::Instance().UIUseInfo();
  if (tray.GetCurrentNextBlockCount() == 0) return true;

  bool any_fits = false;
  bool all_fit = true;
  for (int slot = 0; slot < GameValue::MAX_NEXT_BLOCK(); ++slot) {
    if (!tray.GetNextBlockIsUsable(slot)) continue;
    // The loop does not stop at the first block that fits: the check also sets each usable slot's
    // ban mark, and all_fit needs every result.
    const bool fits = IsCheckDrawSpace(slot);
    any_fits |= fits;
    all_fit &= fits;
  }
  if (!MyPlayerPrefs::TimeSupplyOn() && gameLevel >= kFirstAdvertLevel && adsView <= 0) OfferAdvert(all_fit);
  return any_fits;
}

// When the second draw does not withdraw the offer, button 0 is tried before button 1. If neither
// passes CheckAdsStatus(), both stay as they were.
void ClientUser::OfferAdvert(bool all_fit) {
  if (Random::Float(0, 1) <= (all_fit ? kRoomyThreshold : kTightThreshold)) return;

  UIIngame_Panel_UseInfo& hud = *IngameScene::Instance().UIUseInfo();
  const auto offer_on = [&hud](int chosen) {
    // At most one button ends up on: 1 switches button 0 off and button 1 on, while -1 matches
    // neither and switches both off.
    for (const int button : {0, 1}) hud.SetActiveAdsButton(button, button == chosen);
  };
  if (Random::Float(0, 1) <= kWithdrawChance) {
    offer_on(-1);
  } else if (hud.CheckAdsStatus(0)) {
    offer_on(0);
  } else if (hud.CheckAdsStatus(1)) {
    offer_on(1);
  }
}

bool ClientUser::IsCheckDrawSpace(int slot) {
  const E_ShapeType shape = TableBlockContainer::GetCurrentShapeType(slot);
  // With tap rotation a block fits if any direction does; without it, only the direction the tray
  // slot shows now counts.
  const bool fits = MyPlayerPrefs::TapRotationOn() ? FindSpaceAllDir(shape) : FindSpaceOneDir(slot, shape);
  IngameScene::Instance().UIUseInfo()->SetBanActive(slot, !fits);
  return fits;
}

std::optional<POS> ClientUser::FindSpace(E_ShapeType shape) const {
  for (const POS& cell : Cells()) {
    if (ShapeHelper::FindSpace(cell.x, cell.y, shape)) return cell;
  }
  return std::nullopt;
}

bool ClientUser::FindSpaceAllDir(E_ShapeType shape) const { return FindSpace(shape).has_value(); }

bool ClientUser::FindSpaceOneDir(int slot, E_ShapeType shape) const {
  const E_Direction direction = ShapeHelper::Rotation2Dir(IngameScene::Instance().UIUseInfo()->RotationNextBlock(slot));
  return std::ranges::any_of(Cells(),
                             [=](POS cell) { return ShapeHelper::FindSpaceDir(cell.x, cell.y, shape, direction); });
}

E_ShapeType ClientUser::GetCurrentEnableBlock(E_ShapeType shape) {
  if (shape == E_ShapeType::D1) return shape;

  // A small shape starts at its own place in the list; any other is put at its head.
  auto first = std::find(spareShape.begin() + 1, spareShape.end(), shape);
  if (first == spareShape.end()) {
    // The search above skips the head, so this overwrites no entry that it could have found. The
    // asked shape is then tried first and the rest of the list after it.
    first = spareShape.begin();
    *first = shape;
  }

  // Cleared before the search, so that when nothing fits and D1 is the answer, GetFoundPosDir()
  // reads -1 and answers Max.
  posFoundX = posFoundY = -1;
  for (const E_ShapeType spare : std::span(first, spareShape.end())) {
    if (const std::optional<POS> cell = FindSpace(spare)) {
      posFoundX = cell->x;
      posFoundY = cell->y;
      return spare;
    }
  }
  return E_ShapeType::D1;
}

// Relies on the cell that GetCurrentEnableBlock() stored, so call that first and pass the shape it
// returned. The first direction that fits wins, in the order of the list below.
E_Direction ClientUser::GetFoundPosDir(E_ShapeType shape) const {
  using enum E_Direction;
  if (posFoundX < 0) return Max;
  for (const E_Direction direction : {Right, Down, Left, Up}) {
    if (ShapeHelper::FindSpaceDir(posFoundX, posFoundY, shape, direction)) return direction;
  }
  return Max;
}
