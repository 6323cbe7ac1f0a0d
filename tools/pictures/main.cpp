// Turns SVG sources into an atlas or a texture.
#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pictures/atlas_writer.h"
#include "pictures/block_writer.h"
#include "pictures/painter.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // An atlas takes one source or more, a texture exactly one, so `pictures` is never empty below.
  const bool is_atlas = arguments.size() >= 4 && arguments[0] == "atlas";
  const bool is_texture = arguments.size() == 4 && arguments[0] == "texture";
  if (!is_atlas && !is_texture) {
    fmt::print(stderr,
               "usage: velthorn-pictures atlas SHARED_FOLDER OUTPUT_STEM SOURCE...\n"
               "       velthorn-pictures texture SHARED_FOLDER OUTPUT_STEM SOURCE\n");
    return 2;
  }

  try {
    const Painter painter(arguments[1]);
    const std::string& stem = arguments[2];
    std::vector<Picture> pictures;
    // All sources are painted before anything is written, so one bad source leaves the earlier
    // output as it was.
    for (size_t i = 3; i < arguments.size(); ++i) pictures.push_back(painter.Paint(arguments[i]));

    // A bare stem such as `icons` has an empty parent path; making it absolute first yields the
    // working folder.
    std::filesystem::create_directories(std::filesystem::absolute(stem).parent_path());
    if (is_atlas) {
      WriteAtlas(pictures, stem);
    } else {
      // The blocks first: the picture, which the build goes by, is written only once they are.
      WriteBlocks(pictures.front().image, stem);
      pictures.front().image.WritePng(stem + ".png");
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // 1 stands for a source or an output that failed, 2 for a wrong command line.
    return 1;
  }
  return 0;
}
