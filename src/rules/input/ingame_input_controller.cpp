/*
 * Reports a drawing stroke to the game mode as tiles rather than points. SelectObject holds the
 * tile reported last; null means that nothing has been reported since the last end.
 */
#include "rules/input/ingame_input_controller.h"

#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_timer.h"

namespace {

constexpr int kMovesUntilPress = 9;

}  // namespace

void InGameInputController::OnUpdate() {
  FadeFinger();
  if (!ParentGameMode) return;

  if (IsPlayOpen() && !IsInterrupted() && HasTimeOrTurns()) {
    ReadTouches();
  } else {
    // Runs every frame while input is closed, so a popup, a skill or the end of time also ends a
    // stroke under way.
    ResetTouchinfo();
  }
}

bool InGameInputController::HasTimeOrTurns() const {
  if (IngameData::IsTutorial()) return true;
  return MyPlayerPrefs::IsTimeLimit() ? IngameTimer::f_RemainTime > 0 : ParentGameMode->i_ModeCount > 0;
}

Node* InGameInputController::PickTile(Vec2 point) const {
  Node* hit = Pick(point);
  return hit && hit->Tag() == "Tile" ? hit : nullptr;
}

void InGameInputController::BeginStep(Vec2 point) {
  Node* tile = PickTile(point);
  if (!tile) return;

  ShowFinger(point);
  SelectObject = tile;
  ParentGameMode->BeginTouch(tile);
}

// A touch that began off the tiles comes in here, so the mode can get MoveTouch() without a
// BeginTouch().
void InGameInputController::MoveStep(Vec2 point) {
  Node* tile = PickTile(point);
  if (!tile) return;

  MoveFinger(point);
  PressFinger(kMovesUntilPress);
  if (tile == SelectObject) return;
  SelectObject = tile;
  ParentGameMode->MoveTouch(tile);
}

void InGameInputController::ResetTouchinfo() {
  if (!SelectObject) return;
  // Cleared before the mode is told, so EndTouch() comes once per stroke even if it leads back
  // here.
  SelectObject = nullptr;
  ParentGameMode->EndTouch();
  LiftFinger();
}
