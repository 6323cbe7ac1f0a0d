// A frame animation in an effect's template. Whoever plays the effect sets it up, and reads the life time from it.
#pragma once

#include <string>

#include "effects/ingame_depth.h"
#include "engine/ui/sprite_animation.h"

class SpriteChangeAnimation final : public SpriteAnimation {
 public:
  // Applies the settings below, and leaves the animation paused.
  void SetInfo();
  void SetDepth(int depth);
  float GetLifeTime() const;
  Sprite& GetSprite() const { return GetNode().GetOrAdd<Sprite>(); }

  bool IsLoop = false;
  bool SnapOn = true;
  int repeatNo = 1;
  int FPS = 30;
  std::string FindName;  // the prefix of the frames' names
  E_IngameDepth IngameDepth = E_IngameDepth::None;

  // What the sprite showed before it was last set up.
  const Atlas* atlas_Backup = nullptr;
  std::string s_BackupSpriteName;
};
