// Composite formatting: "{0} of {1:N0}". The game calls it as Helper::GetAppendString().
//
// A placeholder is {index[,width][:format]}, and doubled braces stand for one. The formats of numbers are D4 (at least
// four digits), N0 (thousands separators, that many decimals), F1 (that many decimals) and patterns such as 000, 0.0,
// 0.## and #,##0. A placeholder without an argument stays as it is, so a slip in a translation cannot stop the game.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/enum.h"

// One argument. Booleans show as True and False, enumerations as their member's name.
class FormatArg final {
 public:
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}
  FormatArg(const char* text) : value_(std::string_view(text)) {}
  FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
  FormatArg(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
  FormatArg(float number) : value_(number) {}
  FormatArg(double number) : value_(number) {}
  FormatArg(NamedEnum auto member) : value_(EnumName(member)) {
    if (EnumName(member).empty()) value_ = int64_t{ToInt(member)};
  }

  std::string ToString(std::string_view format) const;

 private:
  std::variant<std::string_view, int64_t, float, double> value_;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);
