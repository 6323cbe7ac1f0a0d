/*
 * Measures the curve once as 32 chords, so that Point can turn a share of the length into the
 * curve's own parameter.
 */
#include "engine/tween/bezier_path.h"

BezierPath::BezierPath(Vec3 start, Vec3 start_control, Vec3 end_control, Vec3 end)
    : points_{start, start_control, end_control, end} {
  Vec3 last = start;
  for (int step = 1; step <= kSteps; ++step) {
    const Vec3 point = At(static_cast<float>(step) / kSteps);
    lengths_[step] = lengths_[step - 1] + glm::distance(last, point);
    last = point;
  }
}

Vec3 BezierPath::Point(float fraction) const {
  const float length = std::max(fraction, 0.0f) * Length();
  // The first longer entry keeps the divisor above 0 even where steps have no length. From a share
  // of 1 on there is none, which gives the end point.
  const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), length);
  if (next == lengths_.end()) return points_.back();
  const float within_step = (length - next[-1]) / (*next - next[-1]);
  return At((next - lengths_.begin() - 1 + within_step) / kSteps);
}

Vec3 BezierPath::At(float t) const {
  const float u = 1.0f - t;
  return u * u * u * points_[0] + 3.0f * u * u * t * points_[1] + 3.0f * u * t * t * points_[2] +
         t * t * t * points_[3];
}
