#pragma once

#include "engine/base/math.h"

// Where a space lies in another: the images of its three axes and of its origin.
struct Transform {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin;

  static Transform From(Vec3 position, Quat rotation, Vec3 scale) {
    // Most nodes are not turned, and turning by no angle gives the axes as they are.
    if (rotation == glm::identity<Quat>()) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    return {rotation * Vec3(scale.x, 0, 0), rotation * Vec3(0, scale.y, 0), rotation * Vec3(0, 0, scale.z), position};
  }

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return origin + Direction(p); }

  // First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
};
