/*
 * Copies the template's settings into the running animation; GetLifeTime reads those copies, so
 * SetInfo has to come first.
 */
#include "effects/sprite_change_animation.h"

void SpriteChangeAnimation::SetInfo() {
  atlas_Backup = GetSprite().GetAtlas();
  s_BackupSpriteName = GetSprite().SpriteName();
  if (!FindName.empty()) prefix = FindName;
  RebuildSpriteList();
  loop = IsLoop;
  snap = SnapOn;
  repeat_count = repeatNo;
  frames_per_second = FPS;
  Pause();
  SetDepth(ToInt(IngameDepth));
}

void SpriteChangeAnimation::SetDepth(int depth) { GetSprite().SetDepth(depth); }

float SpriteChangeAnimation::GetLifeTime() const {
  // Two repeats of 15 frames at 30 a second give 1 s; a rate of zero gives 0 rather than a
  // division by zero.
  return frames_per_second > 0 ? static_cast<float>(repeat_count * FrameCount()) / frames_per_second : 0.0f;
}
