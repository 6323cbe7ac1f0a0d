// Plays one long random game and fails at its first fault; `velthorn-soak stages` lists the shipped stages instead, in
// the form in which a game's report names the stages that it started, and `velthorn-soak unexercised SUMMARY` names
// the mechanisms that no game of a summary exercised, and fails when there are any. Unless --set names a ranking host,
// the game talks to one of this process's own, where nothing listens.
//
//   velthorn-soak [stages | unexercised SUMMARY] [game options]     e.g. velthorn-soak --seed 7 --data-dir /tmp/soak
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/start_up.h"
#include "driver/own_host.h"
#include "soak.h"

namespace {

constexpr int kActions = 2000;

// Takes the first `count` arguments after the program's name off the list.
void Drop(int& argc, char**& argv, int count) {
  argv[count] = argv[0];
  argc -= count;
  argv += count;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  const bool list_stages = command == "stages";
  std::optional<std::string> summary;
  if (list_stages) {
    Drop(argc, argv, 1);
  } else if (command == "unexercised" && argc > 2) {
    summary = argv[2];
    Drop(argc, argv, 2);
  }
  constexpr const char* kDescription =
      "Plays one long random game of Velthorn without a window and fails at the first fault. The seed chooses the "
      "game. With `stages` first, lists the shipped stages; with `unexercised SUMMARY`, names the mechanisms that no "
      "game of that summary exercised.";
  int status = EXIT_SUCCESS;
  const int ran = RunProgram(kDescription, argc, argv, [&](const Options& given) {
    const Options options = OnOwnRankingHost(given);
    if (list_stages) {
      for (const std::string& stage : ShippedStageNames(options)) fmt::print("{}\n", stage);
      return;
    }
    if (summary) {
      std::ifstream file(*summary);
      std::stringstream text;
      text << file.rdbuf();
      const std::vector<std::string> missing = UnexercisedMechanisms(options, text.str());
      if (!file) {
        fmt::print(stderr, "soak: the summary {} could not be read\n", *summary);
        status = EXIT_FAILURE;
      } else if (!missing.empty()) {
        fmt::print(stderr, "soak: no game exercised these mechanisms: {}\n", fmt::join(missing, " "));
        status = EXIT_FAILURE;
      }
      return;
    }
    const SoakReport report = Soak(options, kActions);
    fmt::print("seed {}: {}\n", options.seed.value_or(0), report.played);
    if (report.fault) {
      fmt::print(stderr, "seed {}: {}\n", options.seed.value_or(0), *report.fault);
      status = EXIT_FAILURE;
    }
  });
  return ran == EXIT_SUCCESS ? status : ran;
}
