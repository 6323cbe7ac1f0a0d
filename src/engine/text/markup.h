// The bracket tags in a label's text:
//
//   [b] [/b]   [i] [/i]     bold, italic
//   [RRGGBB] [RRGGBBAA] [-] a colour, until it is taken back
//   [AA]                    an alpha
//   [ddd]                   a size: 000 to 499 scale the characters, 500 to 999 their height only, in hundredths
//
// Anything else in brackets is text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// What the tags so far have set.
struct MarkupState {
  std::vector<Color> colors;
  float alpha = 1.0f;
  bool bold = false;
  bool italic = false;
  float cScale = 1.0f;
  float yScale = 1.0f;
};

// When a tag starts at `index`: applies it, moves past it and answers true.
bool ParseSymbol(std::string_view text, size_t& index, MarkupState& state);
bool ParseSymbol(std::string_view text, size_t& index);

std::string StripSymbols(std::string_view text);

// The digits of a size tag.
std::string EncodeScale(float scale);
std::string EncodeHeight(float height);
