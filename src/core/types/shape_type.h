// The block shapes. Their names stand in the block table and in the saved game.
// N4, F4, F5 and N5 stand for either mirror image of the pair before them, and have no cell layout.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_ShapeType, None, D1, I2, V3, I3, I4, O4, S4, Z4, N4, J4, L4, F4, O6, U5, J5, L5, F5, S5, Z5, N5, T4, X5,
           MAX);
