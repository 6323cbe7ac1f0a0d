/*
 * Adds up frame time and poses the clip by the share reached; the frame that passes the end still
 * poses it, at exactly 1.
 */
#include "effects/animation_player.h"

#include "engine/base/clock.h"

void AnimationPlayer::Play() {
  time_ = 0;
  playing_ = true;
  clip_(0);
}

void AnimationPlayer::OnUpdate() {
  if (!playing_) return;
  time_ += Clock::DeltaTime();
  playing_ = time_ < length_;
  clip_(Clamp01(time_ / length_));
}

void ClipFx::Play() {
  BaseVfx::Play();
  for (AnimationPlayer* player : GetNode().GetAllInChildren<AnimationPlayer>()) player->Play();
}
