// Writes a picture's levels as blocks too, for GPUs to sample as they stand (see engine/render/block_picture.h).
#pragma once

#include <string>

#include "pictures/image.h"

// How far a pixel's colour in the blocks may pass its alpha: a trace of light at a sprite's edge, where keeping
// strictly within it would cost the block's other colours much.
constexpr int kMostLightPastAlpha = 16;

// Writes `stem`.blocks when each level of the picture divides into whole blocks, and otherwise removes any that an
// earlier build left. Throws when the file cannot be written.
void WriteBlocks(const Image& image, const std::string& stem);
