/*
 * Loads a picture's ready-made blocks, level by level, from the file beside its PNG. Read()
 * accepts a file only if its header matches what the caller expects and its length is exact;
 * otherwise it returns nothing.
 */
#include "engine/render/block_picture.h"

#include <cstring>
#include <fstream>

#include "engine/render/picture_levels.h"

std::string BlockPicture::PathBeside(const std::string& png_path) {
  const std::string_view stem = std::string_view(png_path).substr(0, png_path.rfind(".png"));
  return std::string(stem) + ".blocks";
}

size_t BlockPicture::LevelBytes(Form form, IVec2 level_size) {
  // Sides round up to whole blocks: 10 x 5 pixels take 3 x 2 blocks, so 48 bytes when opaque and
  // 96 when not.
  const size_t blocks = static_cast<size_t>((level_size.x + 3) / 4) * ((level_size.y + 3) / 4);
  return blocks * (form == Form::Opaque ? 8 : 16);
}

std::optional<BlockPicture> BlockPicture::Read(const std::string& path, IVec2 size) {
  std::ifstream file(path, std::ios::binary);
  Header header;
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // Checked before the levels are read, since form and level count decide how many bytes follow.
  const bool fits = std::memcmp(header.mark, Header().mark, sizeof header.mark) == 0 &&
                    (header.form == Form::Opaque || header.form == Form::Translucent) && header.width == size.x &&
                    header.height == size.y && header.levels == PictureLevels::kCount;
  if (!fits) return std::nullopt;

  BlockPicture picture{header.form};
  for (int level = 0; level < header.levels; ++level) {
    std::vector<uint8_t>& bytes =
        picture.levels.emplace_back(LevelBytes(header.form, PictureLevels::SizeOf(size, level)));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      return std::nullopt;
  }
  if (file.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return picture;
}
