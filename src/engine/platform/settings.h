// Deployment settings: hosts, ids and addresses that differ between installations, given as `--set NAME=VALUE`.
// Whoever reads a setting names its default.
#pragma once

#include <string>
#include <string_view>

class Settings {
 public:
  static std::string Get(std::string_view name, std::string_view fallback = "");
  static void Set(std::string_view name, std::string_view value);
};
