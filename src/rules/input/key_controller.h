// The back key. KeyController sits on the game manager's node and listens; EscController decides what the key does.
#pragma once

#include "engine/scene/component.h"

class KeyController final : public Component {
 public:
  void OnUpdate() override;
};

class EscController {
 public:
  // Closes the top popup; without one, it is up to the scene.
  static void EscKeyProcess();
};
