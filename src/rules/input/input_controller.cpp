/*
 * Answers polled questions about the first touch: its phase, position, drag, clicks and the node
 * beneath it. The questions go through FirstTouch(), which refreshes lastPosition, while the ray,
 * hit and drag found last are kept in members too.
 */
#include "rules/input/input_controller.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/ui/collider.h"

// Every question notes where the first touch is, so that the position outlives the touch.
const Touch* InputController::FirstTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty()) return nullptr;
  lastPosition = touches.front().position;
  return &touches.front();
}

bool InputController::FirstTouchIs(TouchPhase phase) {
  const Touch* touch = FirstTouch();
  return touch && touch->phase == phase;
}

bool InputController::IsTouchBegan() { return FirstTouchIs(TouchPhase::Began); }

bool InputController::IsTouchMoved() { return FirstTouchIs(TouchPhase::Moved); }

bool InputController::IsTouchEnded() {
  const Touch* touch = FirstTouch();
  return touch && touch->IsOver();
}

bool InputController::IsTouchAny() { return FirstTouch() != nullptr; }

Vec2 InputController::GetTouchPosition() {
  FirstTouch();
  return lastPosition;
}

// Has to be polled steadily, because it must see the touch begin in one call and end in another;
// isClick carries that between them. Movement does not cancel it, so a drag counts as a click as
// well.
bool InputController::IsClicked() {
  if (IsTouchBegan()) isClick = true;
  if (!isClick || !IsTouchEnded()) return false;
  isClick = false;
  return true;
}

// Without a touch it picks at the last known position. A miss clears lastHit, but with no camera
// at all both lastRay and lastHit stay as they were.
Node* InputController::Pick(const Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera) return nullptr;
  lastRay = camera->ScreenPointToRay(GetTouchPosition());
  const Collider* hit = Collider::Raycast(lastRay);
  lastHit = hit ? Handle<Node>(hit->GetNode()) : nullptr;
  return lastHit.Get();
}

bool InputController::IsInsideCamera(const Camera* camera) {
  if (!camera || !IsTouchAny()) return false;
  const Vec2 point = GetTouchPosition();
  const Vec2 half = kScreenSize * 0.5f;
  // Positions are measured from the middle of the screen, hence the half size; a point exactly on
  // the edge is outside.
  return std::abs(point.x) < half.x && std::abs(point.y) < half.y;
}

Vec2 InputController::GetDragDelta() {
  const Touch* touch = FirstTouch();
  lastDelta = touch ? touch->delta : Vec2{};
  return lastDelta;
}
