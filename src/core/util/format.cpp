/*
 * Builds a text from a format and its arguments. FormatComposite walks the format from left to
 * right, hands what stands between braces to Fill, and copies the rest one character at a time.
 * Fill splits a placeholder into index, width and format, and ToString picks the Show overload for
 * the type that the argument holds. A number with a format goes through ReadStyle, which reduces
 * the format to digit counts, and then FormatNumber, which writes the digits.
 */
#include "core/util/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int kMaxDigits = 30;
constexpr int kMaxWidth = 200;

struct NumberStyle {
  int min_digits = 1;
  int min_decimals = 0;
  int max_decimals = 0;
  bool grouped = false;
};

std::optional<int> ReadInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Cuts off and answers what follows the separator.
std::string_view CutAfter(std::string_view& text, char separator) {
  // Without the separator the text stays whole and the answer is empty, so a bare index has
  // neither width nor format.
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {};
  const std::string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

NumberStyle ReadStyle(std::string_view format) {
  // Needs a format that is not empty; both callers check that first.
  const std::optional<int> precision = ReadInt(format.substr(1));
  const int decimals = std::clamp(precision.value_or(2), 0, kMaxDigits);
  switch (format.front()) {
    case 'D':
    case 'd': return {.min_digits = std::clamp(precision.value_or(1), 1, kMaxDigits)};
    case 'F':
    case 'f': return {.min_decimals = decimals, .max_decimals = decimals};
    case 'N':
    case 'n': return {.min_decimals = decimals, .max_decimals = decimals, .grouped = true};
  }
  // The rest are patterns: "#,##0.0#" gives at least one whole digit, one to two decimals, and
  // grouping.
  const std::string_view fraction = CutAfter(format, '.');
  return {.min_digits = static_cast<int>(std::ranges::count(format, '0')),
          .min_decimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .max_decimals = std::min(static_cast<int>(fraction.size()), kMaxDigits),
          .grouped = format.find(',') != std::string_view::npos};
}

// A long double holds every 64-bit integer exactly.
std::string FormatNumber(long double number, const NumberStyle& style) {
  // Halves round away from zero, as a reader expects.
  const long double units = std::round(std::abs(number) * std::pow(10.0L, style.max_decimals));
  // Zero starts as an empty text, so only the padding below adds zeros: "0" shows one, "#" shows
  // nothing.
  std::string whole = units == 0 ? "" : fmt::format("{:.0f}", units);
  const size_t length = style.min_digits + style.max_decimals;
  if (whole.size() < length) whole.insert(0, length - whole.size(), '0');

  // The number is one row of digits up to here: 0.5 as F2 is 50 units, padded to "050", then split
  // into "0" and "50".
  std::string fraction = whole.substr(whole.size() - style.max_decimals);
  whole.resize(whole.size() - style.max_decimals);
  while (std::ssize(fraction) > style.min_decimals && fraction.back() == '0') fraction.pop_back();
  // Runs from the right so that the positions still to come stay valid: 1234567 gets its commas at
  // 4, then at 1.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

  // What rounds to zero loses its minus: -0.4 as F0 is "0".
  return (number < 0 && units != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string Show(std::string_view text, std::string_view /*format*/) { return std::string(text); }

std::string Show(int64_t number, std::string_view format) {
  return format.empty() ? std::to_string(number) : FormatNumber(number, ReadStyle(format));
}

std::string Show(std::floating_point auto number, std::string_view format) {
  // Infinity and NaN have no digits to style, so they ignore the format.
  if (format.empty() || !std::isfinite(number)) return fmt::format("{}", number);
  return FormatNumber(number, ReadStyle(format));
}

// The text for what stands between a pair of braces; none when that names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  // The format is cut off first because it may hold a comma itself, as in {0:#,##0}.
  const std::string_view format = CutAfter(placeholder, ':');
  const int width = std::clamp(ReadInt(CutAfter(placeholder, ',')).value_or(0), -kMaxWidth, kMaxWidth);
  const std::optional<int> index = ReadInt(placeholder);
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

  std::string text = args[*index].ToString(format);
  // A positive width pads on the left, a negative one on the right; a longer text is never cut.
  if (const auto padding = std::abs(width) - std::ssize(text); padding > 0) {
    text.insert(width > 0 ? 0 : text.size(), padding, ' ');
  }
  return text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  return std::visit([format](auto value) { return Show(value, format); }, value_);
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  while (!format.empty()) {
    const size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
    const bool doubled = format.starts_with("{{") || format.starts_with("}}");
    std::optional<std::string> filled;
    if (!doubled && close != std::string_view::npos) filled = Fill(format.substr(1, close - 1), args);
    if (filled) {
      result += *filled;
      format.remove_prefix(close + 1);
    } else {
      // An unfilled brace is copied alone and the loop goes on behind it, so "{x}" comes out
      // unchanged, while "{{0}}" becomes "{0}".
      result += format.front();
      format.remove_prefix(doubled ? 2 : 1);
    }
  }
  return result;
}
