/*
 * Plays atlas sprites whose names are selected by a prefix as frames on the node's sprite. The
 * name list must be built before frames can show, and needs a sprite already found in an atlas.
 */
#include "engine/ui/sprite_animation.h"

#include "engine/base/clock.h"

void SpriteAnimation::RebuildSpriteList() {
  const Sprite* sprite = GetNode().Get<Sprite>();
  frames_ = sprite && sprite->GetAtlas() ? sprite->GetAtlas()->SpriteNames(prefix) : std::vector<std::string>();
}

void SpriteAnimation::ResetToBeginning() {
  playing_ = true;
  frame_index = 0;
  runs_ = 0;
  waited_ = 0.0f;
  ShowFrame();
}

void SpriteAnimation::OnUpdate() {
  if (!playing_ || FrameCount() < 2 || frames_per_second <= 0) return;
  const float frame_time = 1.0f / frames_per_second;
  // Leftover time carries over: at 10 frames a second, 0.25 seconds advance two frames and keep
  // 0.05.
  for (waited_ += Clock::DeltaTime(); waited_ >= frame_time; waited_ -= frame_time) {
    if (++frame_index >= FrameCount()) {
      frame_index = 0;
      // Runs are counted only when `loop` is off.
      playing_ = loop || ++runs_ < repeat_count;
    }
    // The last frame stays, and the next Play() starts over.
    if (!playing_) {
      runs_ = 0;
      waited_ = 0.0f;
      return;
    }
    ShowFrame();
  }
}

void SpriteAnimation::ShowFrame() {
  Sprite* sprite = GetNode().Get<Sprite>();
  if (!sprite || frame_index >= FrameCount()) return;
  sprite->SetSpriteName(frames_[frame_index]);
  if (snap) sprite->SetNativeSize();
}
