// Chooses placements as a careful player might: clear lines, and keep the free cells together.
#pragma once

#include <optional>

#include "driver/round_view.h"

struct Placement {
  int slot;
  int turns;
  Cells cells;  // after the turns
  IVec2 corner;
};

// None when no block fits.
std::optional<Placement> ChoosePlacement(const RoundView& round, bool may_turn);
