// The store for secrets: a file in the writable folder, apart from the preferences, that only its owner can read.
// Every change is written at once. Without a writable folder the secrets stay in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ProtectedStore {
 public:
  static std::optional<std::string> Get(std::string_view key);

  // False, with an error line, when the change could not be written.
  static bool Set(std::string_view key, std::string_view value);
  static bool Delete(std::string_view key);
};
