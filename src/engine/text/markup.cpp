/*
 * Reads the bracket tags of a text. ParseSymbol() finds a tag's end and hands its inside to
 * ApplyTag(), which changes the state or refuses; a refused bracket stays text, and StripSymbols()
 * copies it.
 */
#include "engine/text/markup.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace {

// The length of [RRGGBBAA], brackets included.
constexpr size_t kLongestTag = 10;
constexpr int kFirstHeight = 500;

std::optional<uint32_t> Number(std::string_view digits, int base) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The whole of the text must be digits: "12x" and an empty string give nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Size tags are told from colours by length: [650] is 650 % 500 = 150, a yScale of 1.5. A [-]
// without a colour to take back still counts as a tag.
bool ApplyTag(std::string_view tag, MarkupState& state) {
  if (tag == "b" || tag == "/b") {
    state.bold = tag == "b";
  } else if (tag == "i" || tag == "/i") {
    state.italic = tag == "i";
  } else if (tag == "-") {
    if (!state.colors.empty()) state.colors.pop_back();
  } else if (const auto size = Number(tag, 10); size && tag.size() == 3) {
    (*size < kFirstHeight ? state.cScale : state.yScale) = *size % kFirstHeight / 100.0f;
  } else if (const auto color = Number(tag, 16); color && (tag.size() == 6 || tag.size() == 8)) {
    state.colors.push_back(tag.size() == 6 ? Rgb(*color) : Rgb(*color >> 8, (*color & 0xff) / 255.0f));
  } else if (color && tag.size() == 2) {
    state.alpha = *color / 255.0f;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ParseSymbol(std::string_view text, size_t& index, MarkupState& state) {
  if (index >= text.size() || text[index] != '[') return false;
  const size_t close = text.substr(index, kLongestTag).find(']');
  if (close == std::string_view::npos || !ApplyTag(text.substr(index + 1, close - 1), state)) return false;
  // `close` counts from the bracket: for [b] it is 2, the tag is 1 long and `index` moves by 3.
  index += close + 1;
  return true;
}

bool ParseSymbol(std::string_view text, size_t& index) {
  MarkupState unused;
  return ParseSymbol(text, index, unused);
}

std::string StripSymbols(std::string_view text) {
  std::string plain;
  for (size_t index = 0; index < text.size();) {
    if (!ParseSymbol(text, index)) plain += text[index++];
  }
  return plain;
}

std::string EncodeScale(float scale) { return fmt::format("{:03}", static_cast<int>(scale * 100.0f)); }
std::string EncodeHeight(float height) {
  // A height of 1.5 gives 150 + 500, hence "650".
  return fmt::format("{:03}", static_cast<int>(height * 100.0f) + kFirstHeight);
}
