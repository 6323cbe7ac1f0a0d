/*
 * Turns the first touch into begin, move and end steps that a deriving class fills in, and draws
 * an optional finger that follows it. The finger's state lives between calls: sprtPressDelay
 * counts moves until it presses, and sprtFadeDelay is empty until it lifts and then counts frames
 * until it hides. ShowFinger() resets both.
 */
#include "rules/input/base_input_controller.h"

#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "engine/platform/input.h"
#include "engine/ui/collider.h"
#include "engine/ui/sprite.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/base_game_mode.h"

namespace {

constexpr Vec3 offFinger{0.02f, 0, 0};
constexpr std::string_view kFingerUp = "FingerL1";
constexpr std::string_view kFingerDown = "FingerL2";

// A lifted finger stays for this many frames and goes in the next.
constexpr int kFadeFrames = 9;

}  // namespace

void BaseInputController::OnCreate() {
  // When the pointer is off, its handles stay unset; showFinger keeps the finger methods from
  // using them.
  if (!MyPlayerPrefs::ShowPointerOn()) return;
  sprtFinger = IngameScene::Instance().fingerPointer;
  fingerPointer = sprtFinger->GetNode();
  showFinger = true;
}

void BaseInputController::ReadTouches() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty()) return;

  const Touch touch = touches.front();
  // Tested before the phases, so a touch that begins beside another ends the stroke and does not
  // start one. A touch that merely rests takes no step.
  if (touches.size() > 1 || touch.IsOver()) {
    ProssCommonEnd();
  } else if (touch.phase == TouchPhase::Began) {
    BeginStep(touch.position);
  } else if (touch.phase == TouchPhase::Moved) {
    MoveStep(touch.position);
  }
}

bool BaseInputController::IsPlayOpen() const {
  return IsUpdate && !IngameScene::Instance().IsGameEnd() && ParentGameMode->IsInputUpdate();
}

bool BaseInputController::IsInterrupted() const {
  return ParentGameMode->IsAnySkillUsing() || PopupScene::Instance().IsActiveBlocking();
}

Node* BaseInputController::Pick(Vec2 point) const {
  const Collider* hit = Collider::Raycast(PeeKingCamera->ScreenPointToRay(point));
  return hit ? &hit->GetNode() : nullptr;
}

// The finger pointer

void BaseInputController::ShowFinger(Vec2 point) {
  if (!showFinger) return;
  MoveFinger(point);
  fingerPointer->Show();
  Helper::SetSprite(sprtFinger, kFingerUp);
  sprtPressDelay = 0;
  sprtFadeDelay.reset();
}

void BaseInputController::MoveFinger(Vec2 point) {
  if (showFinger) fingerPointer->SetPosition(PeeKingCamera->ScreenToWorld(point) + offFinger);
}

void BaseInputController::PressFinger(int after_moves) {
  if (!showFinger) return;
  // A finger that moves on after it lifted, without a new touch, presses at once.
  if (!sprtFadeDelay && sprtPressDelay < after_moves) {
    ++sprtPressDelay;
  } else {
    Helper::SetSprite(sprtFinger, kFingerDown);
  }
}

void BaseInputController::LiftFinger() {
  // A repeated lift is ignored, so it cannot restart the fade.
  if (!showFinger || sprtFadeDelay) return;
  sprtFadeDelay = 0;
  Helper::SetSprite(sprtFinger, kFingerUp);
}

void BaseInputController::FadeFinger() {
  if (!showFinger || !sprtFadeDelay) return;
  if (*sprtFadeDelay < kFadeFrames) {
    ++*sprtFadeDelay;
  } else {
    // The count stays set after hiding, so this repeats each frame until ShowFinger() clears it.
    fingerPointer->Hide();
  }
}
