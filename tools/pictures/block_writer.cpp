#include "pictures/block_writer.h"

#include <stb_dxt.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/block_picture.h"
#include "engine/render/picture_levels.h"

namespace {

std::vector<uint8_t> Pack(const std::vector<uint8_t>& pixels, IVec2 size, BlockPicture::Form form) {
  const bool translucent = form == BlockPicture::Form::Translucent;
  std::vector<uint8_t> blocks;
  blocks.reserve(BlockPicture::LevelBytes(form, size));
  for (int y = 0; y < size.y; y += 4) {
    for (int x = 0; x < size.x; x += 4) {
      uint8_t block[16 * 4];
      for (int row = 0; row < 4; ++row) {
        std::copy_n(&pixels[(static_cast<size_t>(y + row) * size.x + x) * 4], 16, &block[row * 16]);
      }
      uint8_t packed[16];
      stb_compress_dxt_block(packed, block, translucent, STB_DXT_HIGHQUAL);
      blocks.insert(blocks.end(), packed, packed + (translucent ? 16 : 8));
    }
  }
  return blocks;
}

}  // namespace

void WriteBlocks(const Image& image, const std::string& stem) {
  const std::string path = stem + ".blocks";
  const IVec2 size(image.Width(), image.Height());
  const IVec2 last = PictureLevels::SizeOf(size, PictureLevels::kCount - 1);
  if (last * (1 << (PictureLevels::kCount - 1)) != size || last.x % 4 != 0 || last.y % 4 != 0) {
    std::filesystem::remove(path);
    return;
  }

  bool opaque = true;
  for (int y = 0; y < image.Height() && opaque; ++y) {
    opaque = std::all_of(image.Row(y), image.Row(y) + image.Width(), [](const Pixel& pixel) { return pixel.a == 255; });
  }
  BlockPicture::Header header;
  header.form = opaque ? BlockPicture::Form::Opaque : BlockPicture::Form::Translucent;
  header.width = size.x;
  header.height = size.y;
  header.levels = PictureLevels::kCount;

  const auto* pixels = reinterpret_cast<const uint8_t*>(image.Row(0));
  const PictureLevels::Levels levels = PictureLevels::Make(PictureLevels::Premultiplied(pixels, size), size);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  for (int level = 0; level < PictureLevels::kCount; ++level) {
    const std::vector<uint8_t> blocks = Pack(levels[level], PictureLevels::SizeOf(size, level), header.form);
    file.write(reinterpret_cast<const char*>(blocks.data()), static_cast<std::streamsize>(blocks.size()));
  }
  if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}
