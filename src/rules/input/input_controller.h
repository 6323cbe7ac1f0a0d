// A static reader of the first touch, apart from the input components. The round never asks it anything: the drag
// and the draw input read their touches themselves.
#pragma once

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

class InputController {
 public:
  static bool IsTouchBegan();
  static bool IsTouchMoved();
  static bool IsTouchEnded();
  static bool IsTouchAny();
  static Vec2 GetTouchPosition();

  // A touch arms the click; the next end of the first touch while armed disarms it and answers true.
  static bool IsClicked();

  // The node of the first collider under the touch, through the main camera when none is given.
  static Node* Pick(const Camera* camera = nullptr);

  // Whether the touch lies strictly inside the camera's picture, which fills the screen.
  static bool IsInsideCamera(const Camera* camera);

  // How far the first touch moved since the last frame.
  static Vec2 GetDragDelta();

 private:
  static const Touch* FirstTouch();
  static bool FirstTouchIs(TouchPhase phase);

  static inline Vec2 lastPosition;
  static inline Vec2 lastDelta;
  static inline Ray lastRay;
  static inline Handle<Node> lastHit;
  static inline bool isClick = false;
};
