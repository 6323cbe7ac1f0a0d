// A picture's levels (see picture_levels.h) as blocks of four by four pixels, in the forms that GPUs sample as they
// stand: eight bytes a block when the picture is opaque, sixteen when it is not. Drawn from blocks, a picture takes an
// eighth or a quarter of the memory of its pixels. The content has a "<name>.blocks" beside each "<name>.png" whose
// levels all divide into whole blocks; numbers in it are as the machine that built the content holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct BlockPicture {
  enum class Form : uint32_t { Opaque = 1, Translucent = 3 };

  // What the file starts with; the levels follow it, the finest first.
  struct Header {
    char mark[4] = {'V', 'B', 'L', 'K'};
    Form form = Form::Translucent;
    int32_t width = 0;
    int32_t height = 0;
    int32_t levels = 0;
  };

  static std::string PathBeside(const std::string& png_path);
  static size_t LevelBytes(Form form, IVec2 level_size);

  // Nothing when there is no such file, or when it is not one of a picture of that size with all its levels.
  static std::optional<BlockPicture> Read(const std::string& path, IVec2 size);

  Form form = Form::Translucent;
  std::vector<std::vector<uint8_t>> levels;
};
