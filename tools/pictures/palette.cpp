/*
 * Keeps named colours as fractions from 0 to 1 and replaces variables in text by their hex form.
 * Reading defines line by line, and each definition resolves its own colour first, so a line can
 * build on names above it but not on those below.
 */
#include "pictures/palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

using Rgb = std::array<float, 3>;

// A channel of 0.2 lightened by 0.3 becomes 0.2 + 0.8 * 0.3 = 0.44.
Rgb Lighter(Rgb color, float amount) {
  for (float& channel : color) channel += (1.0f - channel) * amount;
  return color;
}

// Lowers the lightness and keeps hue and saturation: mixing in black would turn a bright colour muddy.
Rgb Darker(Rgb color, float amount) {
  const auto [low, high] = std::minmax({color[0], color[1], color[2]});
  const float before = (low + high) / 2.0f;
  const float after = before * (1.0f - amount);
  const float room = std::min(before, 1.0f - before);
  // Orange (1, 0.5, 0) darkened by 0.3: lightness falls from 0.5 to 0.35, the spread is 0.35 / 0.5
  // = 0.7, and the result is (0.7, 0.35, 0). Black and white have no room, so 0 avoids the
  // division.
  const float spread = room > 0.0f ? std::min(after, 1.0f - after) / room : 0.0f;
  for (float& channel : color) channel = after + (channel - before) * spread;
  return color;
}

// An amount above 100 percent leaves the range, hence the clamp.
long ToByte(float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f); }

}  // namespace

void Palette::Read(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string name, color;
    std::istringstream(line) >> name >> color;
    if (!name.empty() && name[0] != '#') Define(name, color);
  }
}

void Palette::Define(const std::string& name, std::string_view color) {
  const std::string hex = Resolve(color);
  unsigned r, g, b;
  // The length check turns away short forms such as `#abc` and text after the digits.
  if (hex.size() != 7 || std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", color));
  }
  colors_[name] = {r / 255.0f, g / 255.0f, b / 255.0f};
}

std::string Palette::Resolve(std::string_view text) const {
  std::string result;
  for (size_t start; (start = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, start);
    text.remove_prefix(start + 1);

    const std::string_view name = text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"));
    const auto found = colors_.find(name);
    if (found == colors_.end()) throw std::runtime_error(fmt::format("no colour is named ${}", name));
    text.remove_prefix(name.size());

    Rgb color = found->second;
    if (text.starts_with('+') || text.starts_with('-')) {
      int percent = 0;
      // Without digits `percent` stays 0 and only the sign is consumed.
      const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), percent).ptr;
      color = (text[0] == '+' ? Lighter : Darker)(color, percent / 100.0f);
      text.remove_prefix(end - text.data());
    }
    result += fmt::format("#{:02x}{:02x}{:02x}", ToByte(color[0]), ToByte(color[1]), ToByte(color[2]));
  }
  return result.append(text);
}
