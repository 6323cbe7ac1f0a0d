/*
 * Plays a five-frame sprite animation against the game clock and compares the sprite's name after
 * each wait, then restarts it and checks that it plays again.
 */
#include "engine/ui/sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/ui/sprite.h"
#include "support/frames.h"

namespace {

TEST(SpriteAnimation, ShowsEachFrameInTurnForItsRunsAndStopsOnTheLast) {
  Node& node = Node::Create();
  auto& sprite = node.Add<Sprite>();
  sprite.SetSpriteName("fx_splash_0");
  auto& frames = node.Add<SpriteAnimation>();
  frames.prefix = "fx_splash_";
  frames.frames_per_second = 10;
  frames.loop = false;
  frames.repeat_count = 2;

  // Midway between two changes, so that no rounding decides.
  const std::pair<double, const char*> seen[] = {
      {0.05, "fx_splash_0"}, {0.1, "fx_splash_1"}, {0.3, "fx_splash_4"},
      {0.1, "fx_splash_0"},  {0.4, "fx_splash_4"}, {1.0, "fx_splash_4"},
  };
  // The waits add up: 0.15 s is frame 1, 0.55 s is past the fifth frame and so frame 0 of the
  // second run, 0.95 s its last, where 1.95 s still finds it.
  for (const auto& [seconds, name] : seen) {
    RunSeconds(seconds);
    EXPECT_EQ(sprite.SpriteName(), name) << Clock::GameTime();
  }
  EXPECT_EQ(frames.FrameCount(), 5);
  EXPECT_FALSE(frames.IsPlaying());

  frames.ResetToBeginning();
  EXPECT_EQ(sprite.SpriteName(), "fx_splash_0");
  RunSeconds(0.1);
  EXPECT_EQ(sprite.SpriteName(), "fx_splash_1");
}

}  // namespace
