/*
 * Turns the command line into an Options value. The parser library first collects plain text; only
 * when the whole line has parsed do the helpers split the NAME=VALUE pairs and convert the
 * numbers. A malformed value is thrown as std::runtime_error, as the library's own parse errors
 * are, so a caller needs one handler for both.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <stdexcept>

#include "engine/platform/application.h"

namespace {

constexpr int kLongestSide = 8192;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars stops at the first character that it cannot use, so the end is compared too: "12px"
  // gives none, not 12. A number too large for the type also gives none.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

Options::Assignments ParseAssignments(std::string_view option, const std::vector<std::string>& texts) {
  Options::Assignments assignments;
  for (const std::string& text : texts) {
    const size_t sign = text.find('=');
    // The first sign splits the text, so "a=b=c" gives "a" and "b=c". An empty name is refused,
    // while an empty value, as in "a=", is accepted.
    if (sign == 0 || sign == std::string::npos) throw std::runtime_error(fmt::format("{} needs NAME=VALUE", option));
    assignments.emplace_back(text.substr(0, sign), text.substr(sign + 1));
  }
  return assignments;
}

uint64_t ParseSeed(std::string_view text) {
  const std::optional<uint64_t> seed = ParseNumber<uint64_t>(text);
  if (!seed) throw std::runtime_error("--seed needs a whole number, 0 or more");
  return *seed;
}

IVec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  // A part that does not parse becomes 0, which the range check below refuses. "640" has no cross:
  // the width is 640, but the height is 0.
  const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == std::string_view::npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::runtime_error(fmt::format("--size needs WIDTHxHEIGHT, each from 1 to {}", kLongestSide));
  }
  return {width, height};
}

}  // namespace

std::optional<Options> ParseOptions(const std::string& description, int argc, const char* const* argv) {
  Options options;
  std::vector<std::string> prefs;
  std::vector<std::string> settings;
  std::optional<std::string> seed;
  std::optional<std::string> size;

  CLI::App app(description);
  app.set_version_flag("--version", fmt::format("Velthorn {}", Application::Version()));
  app.add_option("--data-dir", options.data_dir, "The writable folder; default $XDG_DATA_HOME/velthorn")
      ->option_text("DIR");
  // Each --pref takes exactly one pair and may be repeated; without allow_extra_args(false) it
  // would go on to take the words after it.
  app.add_option("--pref", prefs, "Store a preference before the game starts")
      ->option_text("KEY=VALUE")
      ->allow_extra_args(false);
  app.add_option("--set", settings, "A deployment setting for this run, such as tables, ranking.host or ads")
      ->option_text("NAME=VALUE")
      ->allow_extra_args(false);
  app.add_option("--seed", seed, "The seed of every random draw")->option_text("N");
  app.add_option("--size", size, "The size of the picture, in pixels")->option_text("WxH");
  app.add_flag("--verbose", options.verbose, "Log information lines too");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for the help or the version arrives as an exception; exit() prints its text.
    app.exit(request);
    return std::nullopt;
  }
  options.prefs = ParseAssignments("--pref", prefs);
  options.settings = ParseAssignments("--set", settings);
  if (seed) options.seed = ParseSeed(*seed);
  if (size) options.size = ParseSize(*size);
  return options;
}
