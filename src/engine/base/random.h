// The one source of random numbers. A seed gives the same draws on every platform.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

class Random {
 public:
  static void Seed(uint64_t seed);

  // Uniform in [min, end); `min` when the range is empty.
  static int Int(int min, int end);

  // Uniform in [min, max].
  static float Float(float min, float max);

  static Vec2 InsideUnitCircle();
};
