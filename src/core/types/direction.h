// A side of the board, or the turn of a tray block, whose base orientation is `Down`.
#pragma once

#include "engine/base/enum.h"

NAMED_ENUM(E_Direction, Left, Right, Up, Down, Max);
