#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/start_up.h"
#include "soak.h"

namespace {

constexpr int kActions = 2000;

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kDescription =
      "Plays one long random game of Velthorn without a window and fails at the first fault. The seed chooses the "
      "game.";
  int status = EXIT_SUCCESS;
  const int ran = RunProgram(kDescription, argc, argv, [&](const Options& options) {
    const SoakReport report = Soak(options, kActions);
    fmt::print("seed {}: {}\n", options.seed.value_or(0), report.played);
    if (report.fault) {
      fmt::print(stderr, "seed {}: {}\n", options.seed.value_or(0), *report.fault);
      status = EXIT_FAILURE;
    }
  });
  return ran == EXIT_SUCCESS ? status : ran;
}
