// The forms in which typed values lie in the preference store, and the one line that declares an accessor pair.
// Booleans are the integers 1 and 0, and 64-bit integers are decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares `Type Name()` and `SetName(Type)` over the key "Name".
#define STORED_VALUE(Type, Name, fallback)                                       \
  static Type Name() { return StoredValue::Read(#Name, Type(fallback)); }        \
  static void Set##Name(const Type& value) { StoredValue::Write(#Name, value); } \
  static_assert(true)

class StoredValue {
 public:
  // A value that cannot be read counts as absent, with a warning.
  static int Read(std::string_view key, int fallback);
  static bool Read(std::string_view key, bool fallback);
  static int64_t Read(std::string_view key, int64_t fallback);
  static std::string Read(std::string_view key, const std::string& fallback);

  static void Write(std::string_view key, int value);
  static void Write(std::string_view key, bool value);
  static void Write(std::string_view key, int64_t value);
  static void Write(std::string_view key, const std::string& value);

  // The pieces of a text stored under `key`: an empty one is 0, and one that is no number is none, with a warning.
  static std::vector<std::optional<int>> SplitNumbers(std::string_view text, char separator, std::string_view key);

  // Says that what lies under the key, or a piece of it, is passed over.
  static void WarnUnreadable(std::string_view key);
};
