#pragma once

#include <array>

#include "engine/base/math.h"

// A cubic Bezier curve that is walked at an even pace.
class BezierPath {
 public:
  BezierPath() = default;
  BezierPath(Vec3 start, Vec3 start_control, Vec3 end_control, Vec3 end);

  float Length() const { return lengths_.back(); }

  // The point at that share of the length.
  Vec3 Point(float fraction) const;

 private:
  static constexpr int kSteps = 32;

  Vec3 At(float t) const;

  std::array<Vec3, 4> points_;
  std::array<float, kSteps + 1> lengths_{};  // from the start to each step
};
