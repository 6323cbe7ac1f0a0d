// Runs the engine's frames in a test, 40 to the second of game time.
#pragma once

#include <cmath>
#include <functional>

#include "engine/engine.h"

inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) Engine::StepVirtual();
}

inline int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Engine::FrameTime())); }

inline void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

// False when the condition has not come true within the limit.
[[nodiscard]] inline bool RunUntil(const std::function<bool()>& condition, double limit_seconds = 30.0) {
  for (int left = FramesIn(limit_seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}
