// The command line that the game and the driver share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

struct Options {
  using Assignments = std::vector<std::pair<std::string, std::string>>;

  std::string data_dir;  // empty = the platform's folder for a user's data
  Assignments prefs;
  Assignments settings;
  std::optional<uint64_t> seed;
  std::optional<IVec2> size;
  bool verbose = false;
};

// None when the line asked for the help or the version, which are then printed. Throws std::runtime_error at a bad one.
std::optional<Options> ParseOptions(const std::string& description, int argc, const char* const* argv);
