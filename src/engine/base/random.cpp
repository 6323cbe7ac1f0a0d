/*
 * Draws from one shared state that Next() advances, so the order of calls decides which caller
 * gets which number.
 */
#include "engine/base/random.h"

namespace {

uint64_t g_state = 0;

// The upper half of a SplitMix64 step.
uint32_t Next() {
  uint64_t z = g_state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

}  // namespace

void Random::Seed(uint64_t seed) { g_state = seed; }

int Random::Int(int min, int end) {
  if (end <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  // Scales 32 random bits to the span: with a span of 10, a draw of 0x80000000 gives min + 5.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Float(float min, float max) { return std::lerp(min, max, static_cast<float>(Next() >> 8) / 0xffffff); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Float(0.0f, 2.0f * kPi);
  // Without the root, points would crowd at the centre.
  return std::sqrt(Float(0.0f, 1.0f)) * Vec2(std::cos(angle), std::sin(angle));
}
