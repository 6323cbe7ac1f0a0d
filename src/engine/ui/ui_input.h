// Hands this frame's touches to the widgets. A touch belongs to the collider on which it began.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// A component that hears the touches on its node's collider, while it is enabled.
class TouchTarget : public Component {
 public:
  virtual void OnPress(bool /*pressed*/) {}

  // Released over the collider, without having scrolled anything.
  virtual void OnClick() {}
};

class UiInput {
 public:
  struct Reachable {
    std::string handler;
    Vec2 point;  // on the screen
  };

  // For the main loop.
  static void Update();

  // The node that a touch at that screen point would reach, or null.
  static Node* Pick(Vec2 point);

  // For tools and tests: the buttons that a touch can reach, topmost first, and the texts on screen.
  static std::vector<Reachable> ReachableButtons();
  static std::vector<std::string> VisibleTexts();
};
