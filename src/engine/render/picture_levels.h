// A picture as the GPU is given it: premultiplied RGBA with the bottom row first, in levels that each halve the one
// before, each pixel the mean of the two by two above it. The content tools make the very same levels as the game.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace PictureLevels {

// The atlases' padding keeps neighbours apart down to the last of them.
constexpr int kCount = 3;

using Levels = std::vector<std::vector<uint8_t>>;

IVec2 SizeOf(IVec2 size, int level);

// Of straight RGBA pixels with the top row first.
std::vector<uint8_t> Premultiplied(const uint8_t* pixels, IVec2 size);

// All levels of premultiplied pixels, these first.
Levels Make(std::vector<uint8_t> pixels, IVec2 size);

}  // namespace PictureLevels
