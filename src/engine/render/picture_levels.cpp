/*
 * Turns straight pixels into premultiplied, flipped ones, then derives each smaller level from the
 * one before it.
 */
#include "engine/render/picture_levels.h"

#include <glm/common.hpp>

namespace PictureLevels {
namespace {

// The clamps matter when a side is 1 pixel: its second row or column is then the first again.
// Adding 2 rounds to nearest, so 1, 1, 2, 2 gives 8 / 4 = 2.
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& pixels, IVec2 size, IVec2 half) {
  std::vector<uint8_t> smaller(static_cast<size_t>(half.x) * half.y * 4);
  uint8_t* to = smaller.data();
  for (int y = 0; y < half.y; ++y) {
    const uint8_t* rows[] = {&pixels[static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x * 4],
                             &pixels[static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x * 4]};
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1) * 4;
      const int right = std::min(2 * x + 1, size.x - 1) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        *to++ = static_cast<uint8_t>((rows[0][left + channel] + rows[0][right + channel] + rows[1][left + channel] +
                                      rows[1][right + channel] + 2) /
                                     4);
      }
    }
  }
  return smaller;
}

}  // namespace

// No side falls below 1: 5 by 1 at level 2 is 1 by 1.
IVec2 SizeOf(IVec2 size, int level) { return glm::max(size / (1 << level), 1); }

std::vector<uint8_t> Premultiplied(const uint8_t* pixels, IVec2 size) {
  const size_t stride = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> premultiplied(stride * size.y);
  for (int y = 0; y < size.y; ++y) {
    // The last source row is read first, which turns the picture over.
    const uint8_t* from = pixels + (size.y - 1 - y) * stride;
    uint8_t* to = &premultiplied[y * stride];
    for (size_t x = 0; x < stride; x += 4) {
      const unsigned alpha = from[x + 3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      for (size_t channel = 0; channel < 3; ++channel) to[x + channel] = (from[x + channel] * alpha + 127) / 255;
      to[x + 3] = alpha;
    }
  }
  return premultiplied;
}

Levels Make(std::vector<uint8_t> pixels, IVec2 size) {
  Levels levels;
  levels.push_back(std::move(pixels));
  for (int level = 1; level < kCount; ++level) {
    // HalfSize is done reading the last level before push_back can move the list's elements.
    levels.push_back(HalfSize(levels.back(), SizeOf(size, level - 1), SizeOf(size, level)));
  }
  return levels;
}

}  // namespace PictureLevels
