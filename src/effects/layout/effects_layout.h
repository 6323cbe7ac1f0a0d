// What the effects look like.
#pragma once

#include <string_view>

#include "effects/base_vfx.h"

// Registers the effect templates, and the line-clear sweep of the template cache.
void RegisterEffects();

// A hidden splash of paint, for a tile to play.
BaseVfx& AddPaintSplash(Node& tile, std::string_view name, Color color);
