#include "rules/input/rds_input_controller.h"

#include "core/types/vectors.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "ingame/hud/panel_use_info.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr float tmLongTouch = 0.3f;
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
  tmTouchBegin = Clock::GameTime();
  Node* hit = Pick(point);
  if (!hit) return;

  SelectedIndex = ParentGameMode->UIUseInfo->GetIndexNextBlock(hit);
  SelectObject = SelectedIndex < 0 ? nullptr : hit;
  if (!SelectObject) return;
  ShowFinger(point);
  posCurrScr = posBeginScr = point;
}

void RDSInputController::MoveStep(Vec2 point) {
  posCurrScr = point;
  posCurr3D = PeeKingCamera->ScreenToWorld(point, FLT::LIFT_OFF_Z);
  if (!SelectObject) return;

  if (!isDragging) {
    PressFinger(kMovesUntilPress);
    if (HasBecomeDrag()) return BeginDrag();
  }
  performanceFilter = (performanceFilter + 1) % 2;
  if (performanceFilter != 0 || !isDragging) return;

  MoveFinger(point);
  PressFinger();
  if (carrying_) ParentGameMode->MoveTouch(SelectObject);
}

bool RDSInputController::HasBecomeDrag() const {
  const Vec2 moved = posCurrScr - posBeginScr;
  return Clock::GameTime() - tmTouchBegin > tmLongTouch || glm::dot(moved, moved) > sQrtMgtStatTolerance;
}

void RDSInputController::BeginDrag() {
  const UIIngame_Panel_UseInfo& tray = *ParentGameMode->UIUseInfo;
  const bool was_shown = tray.GetIsActiveNextBlock(SelectedIndex);
  ParentGameMode->BeginTouch(SelectObject);
  carrying_ = was_shown && !tray.GetIsActiveNextBlock(SelectedIndex);
  isDragging = true;
}

void RDSInputController::EndDrag(bool drop) {
  // A tray that was rebuilt meanwhile shows another block in the slot; the carried one is then gone.
  UIIngame_Panel_UseInfo& tray = *ParentGameMode->UIUseInfo;
  const bool still_carried = carrying_ && !tray.GetIsActiveNextBlock(SelectedIndex);
  if (still_carried) tray.SetActiveNextBlock(SelectedIndex, true);

  if (drop && still_carried) {
    ParentGameMode->EndTouch();
  } else {
    ParentGameMode->ResetDraw(false);
  }
}

void RDSInputController::ResetTouchinfo(bool IsCancel) {
  LiftFinger();
  if (SelectObject && (IsCancel || isDragging)) {
    EndDrag(!IsCancel);
  } else if (SelectObject) {
    ParentGameMode->Tapping();
  }

  SelectObject = nullptr;
  SelectedIndex = -1;
  performanceFilter = 0;
  isDragging = carrying_ = false;
  posBeginScr = VT2::Null;
}
