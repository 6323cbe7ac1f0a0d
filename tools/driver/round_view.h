// What the driver sees of the running round. It only reads.
#pragma once

#include <optional>
#include <vector>

#include "core/types/shape_type.h"
#include "engine/base/math.h"

class BaseGameMode;
class PlayerBoard;

// A block's cells, counted from the lower left corner of its bounding box, in rows from the bottom.
using Cells = std::vector<IVec2>;

Cells TurnedClockwise(const Cells& cells);

struct TrayBlock {
  E_ShapeType shape;
  Cells cells;  // as it is turned now
  bool banned;
};

class RoundView final {
 public:
  // None outside the in-game scene.
  static std::optional<RoundView> Current();

  // Throws DriverError outside the in-game scene.
  static RoundView Require();

  // Play has started, nothing is resolving and a touch on the tray would be taken.
  bool IsReady() const;
  bool HasEnded() const;

  IVec2 BoardSize() const;
  bool IsFree(IVec2 cell) const;
  std::optional<TrayBlock> Tray(int slot) const;

  // Screen points. The first two throw DriverError for a cell or slot that is not there.
  Vec2 CellPoint(IVec2 cell) const;
  Vec2 SlotPoint(int slot) const;
  std::optional<Vec2> CarriedCorner() const;  // of the lower left cell of the carried block's bounding box

  BaseGameMode& mode;
  PlayerBoard& board;
};
