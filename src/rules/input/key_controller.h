// The back key. KeyController sits on the game manager's node and listens; EscController decides what the key does.
#pragma once

#include <array>
#include <string>

#include "core/types/scene_type.h"
#include "engine/scene/component.h"

class KeyController final : public Component {
 public:
  // A developer's key that stands for a block. Two are bound at creation; nothing reads them.
  struct BlockCheatKey {
    char key = 0;
    std::string block;
  };

  void OnCreate() override;
  void OnUpdate() override;

  std::array<BlockCheatKey, 10> BlockCheatKeys;
  e_SceneType e_CurScene = e_SceneType::Max;
};

class EscController {
 public:
  // Closes the top popup; without one, it is up to the scene.
  static void EscKeyProcess();
};
