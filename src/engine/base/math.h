// Vectors, rotations and colours. GLM does the arithmetic; angles are in degrees throughout the engine.
#pragma once

#define GLM_FORCE_CTOR_INIT

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b and a from 0 to 1, not premultiplied

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// A rectangle of whole pixels; max is past the last pixel.
struct PixelRect {
  IVec2 min;
  IVec2 max;

  int Area() const { return (max.x - min.x) * (max.y - min.y); }
  bool Overlaps(const PixelRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const PixelRect&) const = default;
};

// The colour 0xRRGGBB.
constexpr Color Rgb(uint32_t rgb, float alpha = 1.0f) {
  return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kTransparent = Rgb(0x000000, 0.0f);

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Goes past the ends when `t` does.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Stays between the ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

// Turns about z, then x, then y. A positive z turns counter-clockwise on screen.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// The inverse of Euler(), each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
