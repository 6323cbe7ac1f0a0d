#include "pictures/block_writer.h"

#include <stb_dxt.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/render/block_picture.h"
#include "engine/render/picture_levels.h"

namespace {

using Rgb = std::array<int, 3>;

uint16_t To565(const Rgb& color) {
  const auto bits = [](int value, int most) { return std::clamp((value * most + 127) / 255, 0, most); };
  return static_cast<uint16_t>(bits(color[0], 31) << 11 | bits(color[1], 63) << 5 | bits(color[2], 31));
}

Rgb From565(unsigned packed) {
  const unsigned r = packed >> 11, g = packed >> 5 & 63, b = packed & 31;
  return {static_cast<int>(r << 3 | r >> 2), static_cast<int>(g << 2 | g >> 4), static_cast<int>(b << 3 | b >> 2)};
}

int Distance(const Rgb& a, const uint8_t* b) {
  int sum = 0;
  for (int channel = 0; channel < 3; ++channel) sum += (a[channel] - b[channel]) * (a[channel] - b[channel]);
  return sum;
}

// The alpha of each pixel of a block's alpha half.
std::array<int, 16> Alphas(const uint8_t* half) {
  const int ends[] = {half[0], half[1]};
  uint64_t codes = 0;
  for (int i = 0; i < 6; ++i) codes |= uint64_t{half[2 + i]} << (8 * i);
  std::array<int, 16> alphas;
  for (int pixel = 0; pixel < 16; ++pixel) {
    const int code = codes >> (3 * pixel) & 7;
    if (code < 2) {
      alphas[pixel] = ends[code];
    } else if (ends[0] > ends[1]) {
      alphas[pixel] = ((8 - code) * ends[0] + (code - 1) * ends[1]) / 7;
    } else {
      alphas[pixel] = code == 6 ? 0 : code == 7 ? 255 : ((6 - code) * ends[0] + (code - 1) * ends[1]) / 5;
    }
  }
  return alphas;
}

// Gives a colour half the codes that come nearest each pixel among the colours that pass its alpha by no more than
// kMostLightPastAlpha. A translucent block's colours always mix in thirds. Returns the squared error, or nothing when
// some pixel has no such colour.
std::optional<int> ChooseCodes(uint8_t* half, const uint8_t* pixels, const std::array<int, 16>& alphas) {
  const Rgb ends[] = {From565(half[0] | half[1] << 8), From565(half[2] | half[3] << 8)};
  std::array<Rgb, 4> colors;
  for (int channel = 0; channel < 3; ++channel) {
    colors[0][channel] = ends[0][channel];
    colors[1][channel] = ends[1][channel];
    colors[2][channel] = (2 * ends[0][channel] + ends[1][channel]) / 3;
    colors[3][channel] = (ends[0][channel] + 2 * ends[1][channel]) / 3;
  }
  int brightest[4];
  for (int code = 0; code < 4; ++code) brightest[code] = *std::max_element(colors[code].begin(), colors[code].end());
  int error = 0;
  uint32_t codes = 0;
  for (int pixel = 0; pixel < 16; ++pixel) {
    int best = -1, best_distance = 0;
    for (int code = 0; code < 4; ++code) {
      if (brightest[code] > alphas[pixel] + kMostLightPastAlpha) continue;
      const int distance = Distance(colors[code], &pixels[pixel * 4]);
      if (best < 0 || distance < best_distance) std::tie(best, best_distance) = std::pair(code, distance);
    }
    if (best < 0) return std::nullopt;
    error += best_distance;
    codes |= static_cast<uint32_t>(best) << (2 * pixel);
  }
  for (int i = 0; i < 4; ++i) half[4 + i] = static_cast<uint8_t>(codes >> (8 * i));
  return error;
}

void SetEnds(uint8_t* half, uint16_t first, uint16_t second) {
  const uint8_t ends[] = {static_cast<uint8_t>(first), static_cast<uint8_t>(first >> 8), static_cast<uint8_t>(second),
                          static_cast<uint8_t>(second >> 8)};
  std::copy_n(ends, 4, half);
}

// Colours from black, which every alpha allows, to the one that fits the pixels best, found by least squares.
std::optional<int> FromBlack(uint8_t* half, const uint8_t* pixels, const std::array<int, 16>& alphas) {
  // A start along the pixels' mean, as far as the furthest of them.
  std::array<float, 3> mean{};
  for (int pixel = 0; pixel < 16; ++pixel) {
    for (int channel = 0; channel < 3; ++channel) mean[channel] += pixels[pixel * 4 + channel];
  }
  const float along = mean[0] * mean[0] + mean[1] * mean[1] + mean[2] * mean[2];
  if (along == 0.0f) {
    SetEnds(half, 0, 0);
    return ChooseCodes(half, pixels, alphas);
  }
  float furthest = 0.0f;
  for (int pixel = 0; pixel < 16; ++pixel) {
    const float dot = mean[0] * pixels[pixel * 4] + mean[1] * pixels[pixel * 4 + 1] + mean[2] * pixels[pixel * 4 + 2];
    furthest = std::max(furthest, dot / along);
  }
  std::array<float, 3> end;
  for (int channel = 0; channel < 3; ++channel) end[channel] = mean[channel] * furthest;

  std::optional<int> best;
  uint8_t tried[8] = {};
  for (int round = 0; round < 3; ++round) {
    SetEnds(tried,
            To565({static_cast<int>(end[0] + 0.5f), static_cast<int>(end[1] + 0.5f), static_cast<int>(end[2] + 0.5f)}),
            0);
    const std::optional<int> error = ChooseCodes(tried, pixels, alphas);
    if (!error) break;
    if (!best || *error < *best) {
      best = error;
      std::copy_n(tried, 8, half);
    }
    // The share of the end that each code gives, and the end that fits those shares best.
    constexpr float kShares[] = {1.0f, 0.0f, 2.0f / 3.0f, 1.0f / 3.0f};
    std::array<float, 3> sum{};
    float squares = 0.0f;
    for (int pixel = 0; pixel < 16; ++pixel) {
      const float share = kShares[tried[4 + pixel / 4] >> (2 * (pixel % 4)) & 3];
      for (int channel = 0; channel < 3; ++channel) sum[channel] += share * pixels[pixel * 4 + channel];
      squares += share * share;
    }
    if (squares == 0.0f) break;
    for (int channel = 0; channel < 3; ++channel) end[channel] = std::min(sum[channel] / squares, 255.0f);
  }
  return best;
}

// Sixteen premultiplied pixels into a block of sixteen bytes, or of eight when they are opaque.
void PackBlock(const uint8_t* pixels, bool translucent, uint8_t* packed) {
  stb_compress_dxt_block(packed, pixels, translucent, STB_DXT_HIGHQUAL);
  if (!translucent) return;

  // Fitted to the colours alone, a block of a sprite's edge can be brighter than its alpha, which blending would add
  // to what lies below. The nearest colours that keep about within it are chosen, from black where they must.
  const std::array<int, 16> alphas = Alphas(packed);
  uint8_t fitted[8], darker[8] = {};
  std::copy_n(packed + 8, 8, fitted);
  const std::optional<int> fitted_error = ChooseCodes(fitted, pixels, alphas);
  const std::optional<int> darker_error = FromBlack(darker, pixels, alphas);
  std::copy_n(fitted_error && (!darker_error || *fitted_error <= *darker_error) ? fitted : darker, 8, packed + 8);
}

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
      PackBlock(block, translucent, packed);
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
