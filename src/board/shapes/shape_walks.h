// Each shape as a walk from its anchor cell, for the fit tests and the recommendations.
#pragma once

#include <string_view>

// Directions are letters: L, R, U and D.
struct ShapeWalk {
  // The cells after the anchor, two characters each and a space between: steps forward, then to the left. The letters
  // a and b stand for one and two steps to the right.
  std::string_view cells;

  // The forward directions that cover all orientations, in the order in which they are tried.
  std::string_view search;

  // The forward direction of a block that is turned Left, Right, Up, Down and in any other way.
  std::string_view facing;

  // A recommendation takes the walk's mirror image.
  bool recommend_mirrored = false;
};

struct ShapeWalks {
  // clang-format off
  static constexpr ShapeWalk I2{"10",             "RD",   "RRDDD"};
  static constexpr ShapeWalk I3{"10 20",          "RD",   "RRDDD"};
  static constexpr ShapeWalk I4{"10 20 30",       "RD",   "RRDDD"};
  static constexpr ShapeWalk V3{"10 11",          "RDLU", "LRUDU", true};
  static constexpr ShapeWalk O4{"10 1a 0a",       "R",    "RRRRR"};
  static constexpr ShapeWalk J4{"10 20 2a",       "RDLU", "LRUDU"};
  static constexpr ShapeWalk L4{"10 20 21",       "DLUR", "LRUDU"};
  static constexpr ShapeWalk S4{"10 11 21",       "DL",   "RRDDD"};
  static constexpr ShapeWalk Z4{"10 1a 2a",       "RD",   "RRDDD"};
  static constexpr ShapeWalk T4{"10 20 11",       "RDLU", "LRUDU", true};
  static constexpr ShapeWalk U5{"10 11 12 02",    "RDLU", "LRUDU", true};
  static constexpr ShapeWalk J5{"10 20 2a 1a",    "RDLU", "LRUDU"};
  static constexpr ShapeWalk L5{"10 20 21 11",    "DLUR", "LRUDU"};
  static constexpr ShapeWalk S5{"10 11 12 22",    "DL",   "DDRRR"};
  static constexpr ShapeWalk Z5{"10 1a 1b 2b",    "RD",   "DDRRR"};
  static constexpr ShapeWalk O6{"10 20 21 11 01", "RD",   "RRDDD", true};
  static constexpr ShapeWalk X5{"10 20 11 1a",    "R",    "RRRRR"};
  static constexpr ShapeWalk V5{"10 20 21 22",    "RDLU", "LRUDU", true};
  static constexpr ShapeWalk M5{"10 1a 2a 2b",    "RDLU", "LRUDU"};
  // clang-format on
};
