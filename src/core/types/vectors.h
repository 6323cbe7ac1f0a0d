// Shared vectors and rotations, on the board's axes: x to the right, y upwards, a positive turn counter-clockwise.
#pragma once

#include <limits>
#include <span>

#include "core/types/shape_type.h"
#include "engine/base/math.h"

struct VT2 {
  // The marker for no cell.
  static constexpr Vec2 Null{std::numeric_limits<float>::max()};

  static constexpr Vec2 Left{-1, 0};
  static constexpr Vec2 Right{1, 0};
  static constexpr Vec2 Down{0, -1};
  static constexpr Vec2 Up{0, 1};

  // The left hand, right hand and reverse of a walk in that direction.
  static constexpr Vec2 GetLeft(Vec2 v) { return {-v.y, v.x}; }
  static constexpr Vec2 GetRight(Vec2 v) { return {v.y, -v.x}; }
  static constexpr Vec2 GetBack(Vec2 v) { return {-v.x, -v.y}; }
};

struct VT3 {
  // The position of a cell that has no tile.
  static constexpr Vec3 Null{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};

  static constexpr Vec3 Normal{1, 1, 1};
  static constexpr Vec3 Half{0.5, 0.5, 0.5};

  // The carried block: its offset from the finger with and without the pointer display, and its scale when picked up.
  static constexpr Vec3 LIFT_START_OFF{0, 0.05, 0};
  static constexpr Vec3 LIFT_OFF{0, 0.2, 0};
  static constexpr Vec3 LIFT_START_SCALE{0.2, 0.2, 1};

  // The shapes in their base orientation: each cell's offset from the block's centre, in cells.
  static constexpr Vec3 D1_1{0, 0, 0};
  static constexpr Vec3 I2_1{0, 0.5, 0}, I2_2{0, -0.5, 0};
  static constexpr Vec3 V3_1{-0.5, 0.5, 0}, V3_2{-0.5, -0.5, 0}, V3_3{0.5, -0.5, 0};
  static constexpr Vec3 I3_1{0, 1, 0}, I3_2{0, 0, 0}, I3_3{0, -1, 0};
  static constexpr Vec3 I4_1{0, 1.5, 0}, I4_2{0, 0.5, 0}, I4_3{0, -0.5, 0}, I4_4{0, -1.5, 0};
  static constexpr Vec3 O4_1{-0.5, 0.5, 0}, O4_2{-0.5, -0.5, 0}, O4_3{0.5, -0.5, 0}, O4_4{0.5, 0.5, 0};
  static constexpr Vec3 J4_1{0.5, 1, 0}, J4_2{0.5, 0, 0}, J4_3{0.5, -1, 0}, J4_4{-0.5, -1, 0};
  static constexpr Vec3 L4_1{-0.5, 1, 0}, L4_2{-0.5, 0, 0}, L4_3{-0.5, -1, 0}, L4_4{0.5, -1, 0};
  static constexpr Vec3 S4_1{-0.5, 1, 0}, S4_2{-0.5, 0, 0}, S4_3{0.5, 0, 0}, S4_4{0.5, -1, 0};
  static constexpr Vec3 Z4_1{0.5, 1, 0}, Z4_2{0.5, 0, 0}, Z4_3{-0.5, 0, 0}, Z4_4{-0.5, -1, 0};
  static constexpr Vec3 T4_1{-0.5, 1, 0}, T4_2{-0.5, 0, 0}, T4_3{-0.5, -1, 0}, T4_4{0.5, 0, 0};
  static constexpr Vec3 J5_1{0.5, 1, 0}, J5_2{0.5, 0, 0}, J5_3{0.5, -1, 0}, J5_4{-0.5, -1, 0}, J5_5{-0.5, 0, 0};
  static constexpr Vec3 L5_1{-0.5, 1, 0}, L5_2{-0.5, 0, 0}, L5_3{-0.5, -1, 0}, L5_4{0.5, -1, 0}, L5_5{0.5, 0, 0};
  static constexpr Vec3 S5_1{1, 1, 0}, S5_2{0, 1, 0}, S5_3{0, 0, 0}, S5_4{0, -1, 0}, S5_5{-1, -1, 0};
  static constexpr Vec3 Z5_1{-1, 1, 0}, Z5_2{0, 1, 0}, Z5_3{0, 0, 0}, Z5_4{0, -1, 0}, Z5_5{1, -1, 0};
  static constexpr Vec3 U5_1{-1, 0.5, 0}, U5_2{-1, -0.5, 0}, U5_3{0, -0.5, 0}, U5_4{1, -0.5, 0}, U5_5{1, 0.5, 0};
  static constexpr Vec3 O6_1{-0.5, 1, 0}, O6_2{-0.5, 0, 0}, O6_3{-0.5, -1, 0}, O6_4{0.5, -1, 0}, O6_5{0.5, 0, 0},
      O6_6{0.5, 1, 0};
  static constexpr Vec3 X5_1{-1, 0, 0}, X5_2{0, 1, 0}, X5_3{0, 0, 0}, X5_4{0, -1, 0}, X5_5{1, 0, 0};

  // A shape's cells in the order of their numbers; empty for a shape without a layout.
  static std::span<const Vec3> ShapeCells(E_ShapeType shape);
};

struct QTN {
  static constexpr float kHalfRoot = 0.70710678f;

  static constexpr Quat Left{kHalfRoot, 0, 0, kHalfRoot};    // +90°
  static constexpr Quat Right{kHalfRoot, 0, 0, -kHalfRoot};  // -90°

  // What turns a tray block from `Down` to that direction. DirLeft turns the other way than Left does.
  static constexpr Quat DirLeft = Right;
  static constexpr Quat DirUp{0, 0, 0, 1};
  static constexpr Quat DirRight = Left;
};

struct FLT {
  // The depth that a touch is given before it becomes a world point.
  static constexpr float LIFT_OFF_Z = -1.0f;
  static constexpr float LIFT_OFF_BLK = 75.0f;
  static constexpr float LIFT_APPROACH = 0.001f;
};
