/*
 * Turns one touch at a time into a tap, a drop or a cancel for the game mode. Each frame either
 * ends the touch or reads it. A begin step picks the tray slot, move steps decide when the press
 * becomes a drag, and ResetTouchinfo settles the outcome. SelectObject stays null unless a slot
 * was hit, and the later steps rely on that.
 */
#include "rules/input/rds_input_controller.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "ingame/hud/panel_use_info.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr float tmLongTouch = 0.3f;
// The limit is 10 units: a move of (6, 8) gives exactly 100 and is not yet a drag, (6, 9) gives
// 117 and is.
constexpr float sQrtMgtStatTolerance = 100.0f;  // a squared distance on the screen
constexpr int kMovesUntilPress = 4;

}  // namespace

void RDSInputController::OnUpdate() {
  FadeFinger();
  if (!ParentGameMode) return;

  if (!IsPlayOpen()) {
    ResetTouchinfo(true);
  } else if (IsInterrupted()) {
    ResetTouchinfo(false);
  } else {
    ReadTouches();
  }
}

void RDSInputController::BeginStep(Vec2 point) {
  drag_.tmTouchBegin = Clock::GameTime();
  Node* hit = Pick(point);
  if (!hit) return;

  drag_.SelectedIndex = ParentGameMode->UIUseInfo->GetIndexNextBlock(hit);
  SelectObject = drag_.SelectedIndex < 0 ? nullptr : hit;
  if (!SelectObject) return;
  ShowFinger(point);
  posCurrScr = drag_.posBeginScr = point;
}

void RDSInputController::MoveStep(Vec2 point) {
  posCurrScr = point;
  posCurr3D = PeeKingCamera->ScreenToWorld(point, FLT::LIFT_OFF_Z);
  if (!SelectObject) return;

  if (!drag_.isDragging) {
    PressFinger(kMovesUntilPress);
    if (HasBecomeDrag()) return BeginDrag();
  }
  // Alternates 1, 0, 1, 0 over the moves, those before the drag included. The move that starts the
  // drag returns earlier and is not counted.
  drag_.performanceFilter = (drag_.performanceFilter + 1) % 2;
  if (drag_.performanceFilter != 0 || !drag_.isDragging) return;

  MoveFinger(point);
  PressFinger();
  if (drag_.carrying) ParentGameMode->MoveTouch(SelectObject);
}

bool RDSInputController::HasBecomeDrag() const {
  const Vec2 moved = posCurrScr - drag_.posBeginScr;
  return Clock::GameTime() - drag_.tmTouchBegin > tmLongTouch || glm::dot(moved, moved) > sQrtMgtStatTolerance;
}

void RDSInputController::BeginDrag() {
  const UIIngame_Panel_UseInfo& tray = *ParentGameMode->UIUseInfo;
  // Read before BeginTouch, because a lifted block shows only as a slot that was active before the
  // call and is inactive after it.
  const bool was_shown = tray.GetIsActiveNextBlock(drag_.SelectedIndex);
  ParentGameMode->BeginTouch(SelectObject);
  drag_.carrying = was_shown && !tray.GetIsActiveNextBlock(drag_.SelectedIndex);
  drag_.isDragging = true;
}

void RDSInputController::EndDrag(bool drop) {
  // A tray that was rebuilt meanwhile shows another block in the slot; the carried one is then gone.
  UIIngame_Panel_UseInfo& tray = *ParentGameMode->UIUseInfo;
  const bool still_carried = drag_.carrying && !tray.GetIsActiveNextBlock(drag_.SelectedIndex);
  if (still_carried) tray.SetActiveNextBlock(drag_.SelectedIndex, true);

  if (drop && still_carried) {
    ParentGameMode->EndTouch();
  } else {
    ParentGameMode->ResetDraw(false);
  }
}

void RDSInputController::ResetTouchinfo(bool IsCancel) {
  LiftFinger();
  // A cancelled press that never became a drag also goes through EndDrag, so it cannot count as a
  // tap.
  if (SelectObject && (IsCancel || drag_.isDragging)) {
    EndDrag(!IsCancel);
  } else if (SelectObject) {
    ParentGameMode->Tapping();
  }

  // Cleared last, since EndDrag still needs the slot index. Further calls then only lift the
  // finger.
  SelectObject = nullptr;
  drag_ = {};
}
