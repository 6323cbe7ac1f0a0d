// Plays one long random game and fails at its first fault; `velthorn-soak stages` lists the shipped stages instead, in
// the form in which a game's report names the stages that it started. Unless --set names a ranking host, the game talks
// to one of this process's own, where nothing listens.
//
//   velthorn-soak [stages] [game options]     e.g. velthorn-soak --seed 7 --data-dir /tmp/soak
#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/start_up.h"
#include "driver/own_host.h"
#include "soak.h"

namespace {

constexpr int kActions = 2000;

}  // namespace

int main(int argc, char** argv) {
  const bool list_stages = argc > 1 && std::string_view(argv[1]) == "stages";
  if (list_stages) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  constexpr const char* kDescription =
      "Plays one long random game of Velthorn without a window and fails at the first fault. The seed chooses the "
      "game. With `stages` first, lists the shipped stages.";
  int status = EXIT_SUCCESS;
  const int ran = RunProgram(kDescription, argc, argv, [&](const Options& given) {
    const Options options = OnOwnRankingHost(given);
    if (list_stages) {
      for (const std::string& stage : ShippedStageNames(options)) fmt::print("{}\n", stage);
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
