/*
 * Splits one line into words, from left to right, and turns them into numbers, flags, points or
 * cells. Each reader takes its words off the front of rest_ through Word, and a missing or
 * malformed word throws DriverError.
 */
#include "driver/arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "driver/driver.h"

namespace {

constexpr std::string_view kSpaces = " \t\r";

// With nothing but spaces left, the search gives npos, which min cuts to the size, so the result
// is empty.
std::string_view SkipSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(kSpaces), text.size()));
}

template <class Number>
Number Parse(std::string_view word, std::string_view kind) {
  Number number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars stops at the first character that does not fit, so "12x" is refused by the check on
  // end; isfinite refuses "inf" and "nan", which it reads as floats.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    throw DriverError(fmt::format("\"{}\" is not {}", word, kind));
  }
  return number;
}

}  // namespace

// Trailing spaces go first. For a blank line npos + 1 wraps to 0, which leaves nothing.
Arguments::Arguments(std::string_view line) : rest_(SkipSpaces(line.substr(0, line.find_last_not_of(kSpaces) + 1))) {}

int Arguments::WordsLeft() const {
  int count = 0;
  // Counts on a copy, so this object's own words stay unread.
  for (Arguments copy = *this; !copy.rest_.empty(); copy.Word()) ++count;
  return count;
}

std::string_view Arguments::Word() {
  if (rest_.empty()) throw DriverError("the line ends too soon");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
  rest_ = SkipSpaces(rest_.substr(word.size()));
  return word;
}

int Arguments::Int() { return Parse<int>(Word(), "a whole number"); }
float Arguments::Float() { return Parse<float>(Word(), "a number"); }

bool Arguments::Flag() {
  const std::string_view word = Word();
  if (word != "0" && word != "1") throw DriverError(fmt::format("\"{}\" is not 0 or 1", word));
  return word == "1";
}

// Braces read from left to right.
Vec2 Arguments::Point() { return {Float(), Float()}; }
IVec2 Arguments::Cell() { return {Int(), Int()}; }

std::string_view Arguments::Rest() { return std::exchange(rest_, {}); }
