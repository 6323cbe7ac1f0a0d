// velthorn-tables: checks the sources of tables, stages and texts and turns them into the files that the game reads.
// It warns of content that play never reaches; --refuse-unreached makes that a fault, and --unreached prints it alone.
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "tables/content.h"
#include "tables/reach.h"

namespace {

constexpr const char* kUsage =
    "usage: velthorn-tables [--refuse-unreached] ASSETS_FOLDER DATA_FOLDER\n"
    "       velthorn-tables --unreached ASSETS_FOLDER\n";

// Prints the faults of the content; true when it has none.
bool IsSound(const Content& content) {
  const std::vector<std::string> faults = content.Check();
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--unreached") {
    const Content content = Content::Read(std::string(args[1]));
    if (!IsSound(content)) return EXIT_FAILURE;
    for (const std::string& line : Unreached(content)) fmt::print("{}\n", line);
    return EXIT_SUCCESS;
  }

  const bool refuse_unreached = !args.empty() && args[0] == "--refuse-unreached";
  if (args.size() != 2u + refuse_unreached) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  const Content content = Content::Read(std::string(args[refuse_unreached]));
  if (!IsSound(content)) return EXIT_FAILURE;
  const std::vector<std::string> unreached = Unreached(content);
  for (const std::string& line : unreached) fmt::print(stderr, "{}{}\n", refuse_unreached ? "" : "warning: ", line);
  if (refuse_unreached && !unreached.empty()) return EXIT_FAILURE;
  content.Write(std::string(args[1 + refuse_unreached]));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
