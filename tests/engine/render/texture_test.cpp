/*
 * Checks the form and size in which a texture's levels are read: as blocks when the caller accepts
 * them and the content has them, otherwise as pixels. Either way the full number of levels must
 * come back.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"

namespace {

size_t PixelBytes(IVec2 size, int level) {
  const IVec2 level_size = PictureLevels::SizeOf(size, level);
  // Four bytes a pixel; the cast comes first so that the whole product is computed as size_t.
  return static_cast<size_t>(level_size.x) * level_size.y * 4;
}

TEST(Texture, LevelsAreReadAsBlocksWhereTheContentHasThemAndAsPixelsForADeviceWithout) {
  const std::shared_ptr<Texture> background = Texture::Find("background");
  ASSERT_TRUE(background);
  const IVec2 size = background->Size();

  // What was read ahead as blocks is read again as pixels.
  background->ReadAhead();
  const Texture::Levels pixels = background->ReadLevels(false);
  EXPECT_FALSE(pixels.blocks);
  // Must hold before the loop below indexes the levels.
  ASSERT_EQ(pixels.data.size(), Texture::kLevels);
  for (int level = 0; level < Texture::kLevels; ++level) EXPECT_EQ(pixels.data[level].size(), PixelBytes(size, level));

  const Texture::Levels blocks = background->ReadLevels(true);
  EXPECT_EQ(blocks.blocks, BlockPicture::Form::Opaque);
  ASSERT_EQ(blocks.data.size(), Texture::kLevels);
  EXPECT_EQ(blocks.data[0].size(), BlockPicture::LevelBytes(BlockPicture::Form::Opaque, size));

  const auto sheet = Texture::FromFile(Application::ContentFolder() + "/atlases/UI.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->ReadLevels(true).blocks, BlockPicture::Form::Translucent);

  // Its smallest level would not fill whole blocks.
  const Texture::Levels small = Texture::Find("overlay_cell")->ReadLevels(true);
  EXPECT_FALSE(small.blocks);
  EXPECT_EQ(small.data.size(), Texture::kLevels);
}

}  // namespace
