/*
 * Follows pictures from their SVG source to the files that the game reads. Small SVGs are painted
 * and their pixels checked, painted sprites are packed into an atlas and found again through its
 * JSON index, and images are written as compressed blocks and read back. For the blocks, Unpack
 * decodes single pixels on the CPU, and the results are held against the levels that PictureLevels
 * makes from the same image. The fixture supplies a folder with a small palette and one shared
 * shape, and removes it after each test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/block_picture.h"
#include "engine/render/picture_levels.h"
#include "pictures/atlas_writer.h"
#include "pictures/block_writer.h"
#include "pictures/painter.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The RGBA that a GPU reads from one pixel of a level's blocks.
std::array<int, 4> Unpack(const BlockPicture& picture, int level, IVec2 size, IVec2 at) {
  const bool opaque = picture.form == BlockPicture::Form::Opaque;
  // Blocks cover 4 by 4 pixels and are stored row by row, 8 bytes each when opaque and 16 when
  // translucent. In a translucent level 32 wide, pixel (17, 5) is in block 1 * 8 + 4 = 12, at byte
  // 192, and has index 1 * 4 + 1 = 5 within it. The width has to be a multiple of 4 for this to
  // hold.
  const uint8_t* block = &picture.levels[level][((at.y / 4) * (size.x / 4) + at.x / 4) * (opaque ? 8 : 16)];
  const int index = (at.y % 4) * 4 + at.x % 4;
  int alpha = 255;
  if (!opaque) {
    const int ends[] = {block[0], block[1]};
    uint64_t codes = 0;
    // The sixteen 3-bit codes are joined into one number, lowest byte first, because a code can
    // straddle two bytes: that of pixel 5 takes bits 15 to 17.
    for (int i = 0; i < 6; ++i) codes |= uint64_t{block[2 + i]} << (8 * i);
    const int code = (codes >> (3 * index)) & 7;
    // The order of the two ends selects the scale. With 210 before 70, codes 2 to 7 are steps of a
    // seventh, so code 2 is (6 * 210 + 70) / 7 = 190. With 70 before 210, codes 2 to 5 are steps
    // of a fifth, so code 2 is (4 * 70 + 210) / 5 = 98, and codes 6 and 7 stand for fully clear
    // and fully opaque.
    alpha = code < 2            ? ends[code]
            : ends[0] > ends[1] ? ((8 - code) * ends[0] + (code - 1) * ends[1]) / 7
            : code == 6         ? 0
            : code == 7         ? 255
                                : ((6 - code) * ends[0] + (code - 1) * ends[1]) / 5;
    // The colour half follows the eight bytes of alpha and is laid out like an opaque block.
    block += 8;
  }
  std::array<int, 3> ends[2];
  for (int end = 0; end < 2; ++end) {
    const int packed = block[2 * end] | block[2 * end + 1] << 8;
    // Five bits of red, six of green and five of blue, each stretched to 0 to 255: 0xF800 gives 31
    // * 255 / 31 = 255 of red and nothing else.
    ends[end] = {(packed >> 11) * 255 / 31, (packed >> 5 & 63) * 255 / 63, (packed & 31) * 255 / 31};
  }
  // One byte for each row of four pixels, two bits a pixel: index 5 reads bits 2 and 3 of the
  // second byte.
  const int code = (block[4 + index / 4] >> (2 * (index % 4))) & 3;
  std::array<int, 4> color{0, 0, 0, alpha};
  for (int channel = 0; channel < 3; ++channel) {
    // Thirds of the two ends, by code. Between 255 and 0, code 2 gives 170 and code 3 gives 85.
    const int weights[][2] = {{3, 0}, {0, 3}, {2, 1}, {1, 2}};
    color[channel] = (weights[code][0] * ends[0][channel] + weights[code][1] * ends[1][channel]) / 3;
  }
  return color;
}

std::string Hex(Pixel pixel) { return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a); }

class Pictures : public testing::Test {
 protected:
  Pictures() {
    std::filesystem::create_directories(folder_ + "/shared");
    // The shape is filled with $color, which is white here unless a source names another in its
    // data-color.
    std::ofstream(folder_ + "/shared/palette.txt") << "# Colours\nred #ff0000\nblue #0000ff\ncolor #ffffff\n";
    std::ofstream(folder_ + "/shared/shapes.svg")
        << R"(<svg><rect id="box" width="4" height="4" fill="$color"/></svg>)";
  }
  ~Pictures() override { std::filesystem::remove_all(folder_); }

  Picture Paint(const std::string& name, const std::string& attributes, const std::string& body) {
    const std::string path = fmt::format("{}/{}.svg", folder_, name);
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before Painter opens it.
    std::ofstream(path) << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
    return Painter(folder_ + "/shared").Paint(path);
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  // TempDir() ends in a separator, so none is added.
  const std::string folder_ = fmt::format("{}pictures_test_{}", testing::TempDir(), getpid());
};

TEST_F(Pictures, ColoursAreLightenedAndDarkened) {
  Palette palette;
  palette.Define("red", "#ff0000");
  // The number is a percentage of the way to white or to black: +20 lifts a channel of 0 to 51,
  // which is 33 in hex, and -40 lowers 255 to 153, which is 99. The punctuation after a name is
  // left alone.
  EXPECT_EQ(palette.Resolve("$red, $red+20 and $red-40."), "#ff0000, #ff3333 and #990000.");
}

TEST_F(Pictures, SharedShapeTakesTheSourcesColourWithStraightAlphaAndNoDarkFringe) {
  const Picture picture = Paint("a", R"(width="8" height="4" data-color="$red")", R"(<use href="#box" opacity=".6"/>)");
  // Two pixels of edge are added on each side, 8 + 2 + 2. Column 5 is therefore the last of the 4
  // pixel box, with alpha .6 * 255 = 153, or 99 in hex, and its red still at full. Column 6 is
  // just outside: clear, yet red, so that filtering between the two mixes in no black.
  ASSERT_EQ(picture.image.Width(), 12);
  EXPECT_EQ(Hex(picture.image.Row(2)[5]), "ff000099");
  EXPECT_EQ(Hex(picture.image.Row(2)[6]), "ff000000");
}

TEST_F(Pictures, AFaultIsReportedWithItsFile) {
  const struct {
    std::string attributes, body, message;
  } faults[] = {
      {R"(width="4")", "", "needs a width and a height"},
      {R"(width="4" height="4" data-border="1 1")", "", "data-border needs 4"},
      {R"(width="4" height="4" data-border="3 0 3 0")", "", "borders overlap"},
      {R"(width="4" height="4")", R"(<use href="#ball"/>)", "\"ball\""},
      {R"(width="4" height="4")", R"(<rect fill="$mauve"/>)", "$mauve"},
      {R"(width="4" height="4")", "<g>", "XML"},
  };
  // Each row breaks one rule; the third, for one, asks for borders of 3 and 3 across 4 pixels. The
  // message must name both the file and the cause.
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Paint("bad", fault.attributes, fault.body); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(fault.message))));
  }
}

TEST_F(Pictures, AtlasIndexFindsEachSpriteWithinItsRepeatedEdge) {
  const std::string box = R"(<use href="#box"/>)";
  WriteAtlas({Paint("sharp", R"(width="4" height="4" data-color="$red" data-border="1 2 1 0")", box),
              Paint("soft", R"(width="4" height="4" data-color="$blue" data-density="0.5")", box)},
             folder_ + "/Sheet");

  const nlohmann::json sprites = nlohmann::json::parse(std::ifstream(folder_ + "/Sheet.json"))["sprites"];
  EXPECT_EQ(sprites["sharp"]["border"].dump(), "[1,2,1,0]");
  EXPECT_EQ(sprites["soft"]["size"].dump(), "[4,4]");
  // At a density of 0.5 the sprite keeps its size of 4 but takes only 2 pixels in the sheet.
  EXPECT_EQ(sprites["soft"]["w"], 2);

  int width, height;
  // Asking for 4 channels makes the bytes match Pixel whatever the PNG itself stores.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load((folder_ + "/Sheet.png").c_str(), &width, &height, nullptr, 4), stbi_image_free);
  ASSERT_TRUE(data);
  const auto* pixels = reinterpret_cast<const Pixel*>(data.get());
  for (const auto& [name, color] : {std::pair{"sharp", "ff0000ff"}, std::pair{"soft", "0000ffff"}}) {
    const int x = sprites[name]["x"], y = sprites[name]["y"], w = sprites[name]["w"], h = sprites[name]["h"];
    // x and y point at the sprite proper, inside its repeated edge of two pixels. The two pixels
    // read are the outermost corners of that edge.
    EXPECT_EQ(Hex(pixels[(y - 2) * width + x - 2]), color);
    EXPECT_EQ(Hex(pixels[(y + h + 1) * width + x + w + 1]), color);
  }
}

TEST_F(Pictures, BlocksHoldTheLevelsThatTheGameMakesFromThePixels) {
  // Rows of red over rows of translucent blue, over a left half of solid green.
  const IVec2 size(32, 16);
  Image image(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      image.Row(y)[x] = x < 16 ? Pixel{0, 255, 0, 255} : y < 8 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 96};
    }
  }
  WriteBlocks(image, folder_ + "/mixed");
  const std::optional<BlockPicture> blocks = BlockPicture::Read(folder_ + "/mixed.blocks", size);
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->form, BlockPicture::Form::Translucent);
  // Reads the whole image from its first row on, which relies on the rows lying one after another
  // in memory.
  const auto* straight = reinterpret_cast<const uint8_t*>(image.Row(0));
  const PictureLevels::Levels levels = PictureLevels::Make(PictureLevels::Premultiplied(straight, size), size);
  for (int level = 0; level < PictureLevels::kCount; ++level) {
    const IVec2 level_size = PictureLevels::SizeOf(size, level);
    // The corners show green, blue, red and green again, so every colour of the image is checked
    // at each level.
    for (const IVec2& at : {IVec2(0, 0), level_size - 1, IVec2(level_size.x - 1, 0), IVec2(0, level_size.y - 1)}) {
      const uint8_t* expected = &levels[level][(at.y * level_size.x + at.x) * 4];
      const std::array<int, 4> read = Unpack(*blocks, level, level_size, at);
      for (int channel = 0; channel < 4; ++channel) {
        // Leaves room for the rounding of colours to five or six bits: blue at alpha 96 is
        // premultiplied to 96, and the nearest five-bit value, 12, unpacks to 98.
        EXPECT_NEAR(read[channel], expected[channel], 4) << "level " << level << " at " << at.x << ", " << at.y;
      }
    }
  }

  // With no translucent pixel left, the writer has to choose the smaller form: 8 * 4 blocks of 8
  // bytes, 256 in all.
  for (Pixel* pixel = image.Row(0); pixel < image.Row(0) + size.x * size.y; ++pixel) pixel->a = 255;
  WriteBlocks(image, folder_ + "/opaque");
  const std::optional<BlockPicture> opaque = BlockPicture::Read(folder_ + "/opaque.blocks", size);
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->form, BlockPicture::Form::Opaque);
  EXPECT_EQ(opaque->levels[0].size(), 32 / 4 * 16 / 4 * 8);
}

// Premultiplied, a colour that outshines its alpha makes the edges of a sprite glow. Here each block holds the clear
// outside of a sprite, its soft outline and its fill.
TEST_F(Pictures, BlocksGiveNoColourMoreLightThanItsAlpha) {
  const IVec2 size(16, 16);
  Image image(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Runs through 0 to 3 along each row and shifts by one every two rows, so every full-size
      // block holds four pixels each of clear, soft outline, solid outline and fill.
      const int inside = (x + y / 2) % 4;
      const Pixel outline{60, 20, 90, static_cast<uint8_t>(inside == 1 ? 100 : 255)};
      image.Row(y)[x] = inside == 0 ? Pixel{} : inside < 3 ? outline : Pixel{255, 220, 60, 255};
    }
  }
  WriteBlocks(image, folder_ + "/edge");
  const std::optional<BlockPicture> blocks = BlockPicture::Read(folder_ + "/edge.blocks", size);
  ASSERT_TRUE(blocks);
  const auto* straight = reinterpret_cast<const uint8_t*>(image.Row(0));
  const PictureLevels::Levels levels = PictureLevels::Make(PictureLevels::Premultiplied(straight, size), size);
  // The colours stay near, and nothing is made black to keep them dark.
  int error = 0, count = 0;
  for (int level = 0; level < PictureLevels::kCount; ++level) {
    const IVec2 level_size = PictureLevels::SizeOf(size, level);
    for (int y = 0; y < level_size.y; ++y) {
      for (int x = 0; x < level_size.x; ++x) {
        const std::array<int, 4> read = Unpack(*blocks, level, level_size, {x, y});
        const uint8_t* expected = &levels[level][(y * level_size.x + x) * 4];
        for (int channel = 0; channel < 3; ++channel) {
          // Held against the alpha that was read back, not the source's, because both values come
          // out of the block together when it is drawn.
          EXPECT_LE(read[channel], read[3] + kMostLightPastAlpha) << "level " << level << " at " << x << ", " << y;
          error += std::abs(read[channel] - expected[channel]);
          ++count;
        }
      }
    }
  }
  EXPECT_LT(error / count, 24) << "black would be 64 off";
}

TEST_F(Pictures, BlocksAreOnlyKeptAndReadWhenTheyFitThePicture) {
  const std::string path = folder_ + "/a.blocks";
  WriteBlocks(Image(16, 16), folder_ + "/a");
  EXPECT_TRUE(BlockPicture::Read(path, {16, 16}));
  EXPECT_FALSE(BlockPicture::Read(path, {16, 32}));

  std::ofstream(path, std::ios::app) << 'x';
  EXPECT_FALSE(BlockPicture::Read(path, {16, 16})) << "a byte too many";
  // The file was one byte too long, so taking away two leaves it one short.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 2);
  EXPECT_FALSE(BlockPicture::Read(path, {16, 16})) << "a byte too few";

  // Its smallest level, 6 pixels wide, would not fill its blocks: the file of an earlier build goes.
  WriteBlocks(Image(24, 24), folder_ + "/a");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
