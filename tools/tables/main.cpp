// velthorn-tables: checks the sources of tables, stages and texts and turns them into the files that the game reads.
#include <fmt/core.h>

#include <cstdlib>

#include "tables/content.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: velthorn-tables ASSETS_FOLDER DATA_FOLDER\n");
    return EXIT_FAILURE;
  }
  const Content content = Content::Read(argv[1]);
  const std::vector<std::string> faults = content.Check();
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  if (!faults.empty()) return EXIT_FAILURE;
  content.Write(argv[2]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
