#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"

// Shows in turn, on its node's sprite, the sprites whose names begin with a prefix, in the order of their names.
class SpriteAnimation : public Component {
 public:
  // Looks the frames up again, after a change of the prefix or of the sprite's atlas.
  void RebuildSpriteList();
  int FrameCount() const { return static_cast<int>(frames_.size()); }

  bool IsPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }

  // Shows the first frame and plays.
  void ResetToBeginning();

  void OnStart() override { RebuildSpriteList(); }
  void OnUpdate() override;

  std::string prefix;
  int frames_per_second = 30;
  int frame_index = 0;
  int repeat_count = 1;  // when it does not loop
  bool loop = true;
  bool snap = true;  // each frame at its native size

 private:
  void ShowFrame();

  std::vector<std::string> frames_;
  float waited_ = 0.0f;
  int runs_ = 0;
  bool playing_ = true;
};
