/*
 * Clamps the time, then takes one of two routes to the share of the way. Punch and Shake run
 * through short lists of keys, joined by sine curves; the others, apart from Linear, are formed
 * from one table of functions. The result can leave the range from 0 to 1, as with Back and
 * Elastic.
 */
#include "engine/tween/ease.h"

#include <initializer_list>

#include "engine/base/math.h"

namespace {

float OutBounce(float t) {
  // 7.5625 is 2.75 squared, so the arcs meet at 1: at t = 1/2.75 the second gives 0.25 + 0.75.
  const auto arc = [t](float middle, float low) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + low; };
  if (t < 1.0f / 2.75f) return arc(0.0f, 0.0f);
  if (t < 2.0f / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / 0.3f); },
    [](float t) { return 1.0f - OutBounce(1.0f - t); },
};

struct Key {
  float t;
  float value;
};

// A smooth curve that turns at each key.
float Through(std::initializer_list<Key> keys, float t) {
  // The last key must lie at 1, or the search could run off the list.
  const Key* next = keys.begin() + 1;
  while (next->t < t) ++next;
  const Key& last = next[-1];
  return LerpUnclamped(last.value, next->value, Eased(Ease::InOutSine, (t - last.t) / (next->t - last.t)));
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::Punch) return Through({{0, 0}, {0.12f, 1}, {0.32f, -0.2f}, {0.54f, 0.08f}, {1, 0}}, t);
  if (ease == Ease::Shake) return Through({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}}, t);
  // Keeps both ends exact; the formula of InExpo would give about 0.001 at 0.
  if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;

  // OutCubic has index 7, so family 2 and form 1: t = 0.5 gives 1 - 0.125 = 0.875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1.0f - in(1.0f - t);
    default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
  }
}
