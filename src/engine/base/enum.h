// Enumerations that know their members' names, for tables, stored values and logs.
//
//   NAMED_ENUM(Fruit, None = -1, Apple, Pear);
//   EnumName(Fruit::Pear) == "Pear";   ParseEnum<Fruit>("Apple") == Fruit::Apple;
//
// Works at namespace scope; use NAMED_MEMBER_ENUM inside a class. Explicit values must be decimal literals.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Type, ...)                                                           \
  enum class Type { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr std::string_view EnumSource(Type) { return #__VA_ARGS__; } \
  static_assert(true)

#define NAMED_MEMBER_ENUM(Type, ...)                                          \
  enum class Type { __VA_ARGS__ };                                            \
  friend constexpr std::string_view EnumSource(Type) { return #__VA_ARGS__; } \
  static_assert(true)

struct EnumMember {
  std::string_view name;
  int value;
};

// Reads a member list as it stands in the source: "A, B = 4, C".
std::vector<EnumMember> ReadEnumSource(std::string_view source);

template <class E>
concept NamedEnum = requires(E value) {
  EnumSource(value);
};

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = ReadEnumSource(EnumSource(E{}));
  return members;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == ToInt(value)) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}
