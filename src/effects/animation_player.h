// Plays one clip: a function that poses an effect's nodes for each share of its length.
#pragma once

#include <functional>

#include "effects/base_vfx.h"

class AnimationPlayer final : public Component {
 public:
  using Clip = std::function<void(float)>;

  AnimationPlayer(float length, Clip clip) : length_(length), clip_(std::move(clip)) {}

  float Length() const { return length_; }

  // From the start; it also does so whenever its node is shown.
  void Play();
  void Stop() { playing_ = false; }

  void OnEnable() override { Play(); }
  void OnUpdate() override;

 private:
  float length_;
  Clip clip_;
  float time_ = 0;
  bool playing_ = false;
};

// Lets another effect replay the clips on this node.
class ClipFx final : public BaseVfx {
 public:
  void Play() override;
};
