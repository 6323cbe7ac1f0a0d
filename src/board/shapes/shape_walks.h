// Each shape as a walk from its anchor cell, for the fit tests and the recommendations.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

// A cell of a walk, counted from the anchor: steps forward, then steps to the left (a negative count goes right).
struct WalkCell {
  int forward = 0;
  int left = 0;
};

// Directions are letters: L, R, U and D.
struct ShapeWalk {
  constexpr ShapeWalk(std::initializer_list<WalkCell> cells, std::string_view search, std::string_view facing,
                      bool recommend_mirrored = false)
      : count(cells.size()), search(search), facing(facing), recommend_mirrored(recommend_mirrored) {
    std::ranges::copy(cells, this->cells.begin());
  }

  // The cells after the anchor.
  std::span<const WalkCell> Cells() const { return std::span(cells).first(count); }

  std::array<WalkCell, 5> cells{};
  size_t count = 0;

  // The forward directions that cover all orientations, in the order in which they are tried.
  std::string_view search;

  // The forward direction of a block that is turned Left, Right, Up, Down and in any other way.
  std::string_view facing;

  // A recommendation takes the walk's mirror image.
  bool recommend_mirrored = false;
};

// Forward, then left: {1, 0} is the cell ahead of the anchor, {0, 1} the one to its left, {0, -1} the one to its right.
struct ShapeWalks {
  // clang-format off
  static constexpr ShapeWalk I2{{{1, 0}},                                 "RD",   "RRDDD"};
  static constexpr ShapeWalk I3{{{1, 0}, {2, 0}},                         "RD",   "RRDDD"};
  static constexpr ShapeWalk I4{{{1, 0}, {2, 0}, {3, 0}},                 "RD",   "RRDDD"};
  static constexpr ShapeWalk V3{{{1, 0}, {1, 1}},                         "RDLU", "LRUDU", true};
  static constexpr ShapeWalk O4{{{1, 0}, {1, -1}, {0, -1}},               "R",    "RRRRR"};
  static constexpr ShapeWalk J4{{{1, 0}, {2, 0}, {2, -1}},                "RDLU", "LRUDU"};
  static constexpr ShapeWalk L4{{{1, 0}, {2, 0}, {2, 1}},                 "DLUR", "LRUDU"};
  static constexpr ShapeWalk S4{{{1, 0}, {1, 1}, {2, 1}},                 "DL",   "RRDDD"};
  static constexpr ShapeWalk Z4{{{1, 0}, {1, -1}, {2, -1}},               "RD",   "RRDDD"};
  static constexpr ShapeWalk T4{{{1, 0}, {2, 0}, {1, 1}},                 "RDLU", "LRUDU", true};
  static constexpr ShapeWalk U5{{{1, 0}, {1, 1}, {1, 2}, {0, 2}},         "RDLU", "LRUDU", true};
  static constexpr ShapeWalk J5{{{1, 0}, {2, 0}, {2, -1}, {1, -1}},       "RDLU", "LRUDU"};
  static constexpr ShapeWalk L5{{{1, 0}, {2, 0}, {2, 1}, {1, 1}},         "DLUR", "LRUDU"};
  static constexpr ShapeWalk S5{{{1, 0}, {1, 1}, {1, 2}, {2, 2}},         "DL",   "DDRRR"};
  static constexpr ShapeWalk Z5{{{1, 0}, {1, -1}, {1, -2}, {2, -2}},      "RD",   "DDRRR"};
  static constexpr ShapeWalk O6{{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, "RD",   "RRDDD", true};
  static constexpr ShapeWalk X5{{{1, 0}, {2, 0}, {1, 1}, {1, -1}},        "R",    "RRRRR"};
  static constexpr ShapeWalk V5{{{1, 0}, {2, 0}, {2, 1}, {2, 2}},         "RDLU", "LRUDU", true};
  static constexpr ShapeWalk M5{{{1, 0}, {1, -1}, {2, -1}, {2, -2}},      "RDLU", "LRUDU"};
  // clang-format on
};
