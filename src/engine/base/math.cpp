#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0.0f);
}

// Rounding must not turn an angle of 0 into one just below 360.
float WrappedDegrees(float radians) {
  const float degrees = radians * kRadToDeg;
  return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

// Sparks and stones turn about z alone many times a frame, so the turns of no angle are left out.
Quat Euler(Vec3 degrees) {
  Quat rotation = glm::identity<Quat>();
  if (degrees.y != 0) rotation = glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0));
  if (degrees.x != 0) rotation = rotation * glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0));
  if (degrees.z != 0) rotation = rotation * glm::angleAxis(degrees.z * kDegToRad, Vec3(0, 0, 1));
  return rotation;
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about one axis; y takes all of it.
  const bool locked = std::abs(sin_x) > 0.99999f;
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0.0f : std::atan2(m[0][1], m[1][1]);
  return {WrappedDegrees(std::asin(sin_x)), WrappedDegrees(y), WrappedDegrees(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }
Quat Inverse(Quat rotation) { return glm::inverse(rotation); }
Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }
