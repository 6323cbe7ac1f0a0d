// A board cell: x is the column from the left and y the row from the bottom, both from 0.
// In the scope of a skill or bomb it holds a width and a height.
#pragma once

#include <string_view>

#include "engine/base/math.h"

struct POS {
  static constexpr int kCodeBase = 100;

  constexpr POS() = default;
  constexpr POS(int px, int py) : x(px), y(py) {}

  // Truncates toward zero.
  constexpr explicit POS(Vec2 vector) : x(static_cast<int>(vector.x)), y(static_cast<int>(vector.y)) {}

  // Reads "x:y"; a text with another number of pieces gives (0, 0). Throws ParseError for a piece that is no number.
  explicit POS(std::string_view text);

  // The cell as one number, x * 100 + y, and back.
  constexpr int Code() const { return x * kCodeBase + y; }
  static constexpr POS FromCode(int code) { return {code / kCodeBase, code % kCodeBase}; }

  constexpr Vec2 ToVec2() const { return {x, y}; }
  bool operator==(const POS&) const = default;

  int x = 0;
  int y = 0;
};

// A cell under the member names of a JSON map.
struct JsonPOS {
  int X = -1;
  int Y = -1;

  void Fields(auto& json) { json("X", X)("Y", Y); }
};
