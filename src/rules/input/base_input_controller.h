// What the drag and the draw input share: the phases of the first touch, picking, and the optional finger pointer.
// An input component sits on the game mode's node and turns touches into calls on the mode.
#pragma once

#include <optional>

#include "engine/scene/node.h"

class BaseGameMode;
class Camera;
class Sprite;

class BaseInputController : public Component {
 public:
  void OnCreate() override;

  bool IsUpdate = false;
  Handle<Camera> PeeKingCamera;
  Handle<Node> SelectObject;  // the touched tray slot, or the tile under the finger
  Handle<BaseGameMode> ParentGameMode;

 protected:
  virtual void BeginStep(Vec2 point) = 0;
  virtual void MoveStep(Vec2 point) = 0;
  virtual void ProssCommonEnd() = 0;

  // Takes the step that the touch's phase asks for. A second finger counts as a release.
  void ReadTouches();

  // Whether the game takes input at all.
  bool IsPlayOpen() const;

  // Whether a skill or a popup has the touches for now.
  bool IsInterrupted() const;

  Node* Pick(Vec2 point) const;

  // The finger pointer; each does nothing while it is switched off. It shows up at a touch, presses after some
  // moves, and lifts at the touch's end, fading out over the next frames.
  void ShowFinger(Vec2 point);
  void MoveFinger(Vec2 point);
  void PressFinger(int after_moves = 0);
  void LiftFinger();
  void FadeFinger();

 private:
  bool showFinger = false;
  Handle<Node> fingerPointer;
  Handle<Sprite> sprtFinger;
  int sprtPressDelay = 0;            // moves of the touch while the finger has not pressed yet
  std::optional<int> sprtFadeDelay;  // frames since the finger lifted; none while it touches
};
