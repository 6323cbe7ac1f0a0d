// The three measures of the screen. Screen points are in layout units, from the middle, y up, as touches are.
#pragma once

#include "engine/base/math.h"

inline constexpr Vec2 kScreenSize = {900.0f, 1600.0f};

// A UI camera sees two world units from top to bottom.
inline constexpr float kLayoutUnitsPerWorldUnit = 800.0f;
