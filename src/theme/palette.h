// The theme's colours.
#pragma once

#include "engine/base/math.h"

namespace kit {

// As inline constants these can be included by many source files without a separate definition.
inline constexpr Color kNight = Rgb(0x120f35);
inline constexpr Color kCard = Rgb(0x40358f);
inline constexpr Color kRim = Rgb(0x7466d6);
// AddTextInput() uses it at 0.6 alpha for the placeholder.
inline constexpr Color kQuietText = Rgb(0xb9b0f2);
inline constexpr Color kGold = Rgb(0xffd23c);
inline constexpr Color kGreen = Rgb(0x55d068);
inline constexpr Color kRose = Rgb(0xf2587e);
inline constexpr Color kTeal = Rgb(0x2fc4d4);
inline constexpr Color kViolet = Rgb(0xb05cf0);

}  // namespace kit
