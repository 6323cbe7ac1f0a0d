// The board's geometry on screen. The board sets it when it lays itself out; effects, trails and the HUD read it.
// Cell (x, y) lies at (pos0X + x * tile size, pos0Y + y * tile size) in the board's layout units.
#pragma once

#include "engine/base/math.h"

class GBV {
 public:
  // Computes the origin for the standard cell size, the first time only. Readers call it before they read the origin.
  static void CalcPivotZero() {
    if (initialized) return;
    ResetCalcPivotZero(kStandardCellSize);
    initialized = true;
  }

  static void ResetCalcPivotZero(int size) {
    pos0X = pivotCenter.x - (boardCountX - 1) * 0.5f * size;
    pos0Y = pivotCenter.y - (boardCountY - 1) * 0.5f * size;
  }

  static inline float pos0X = -3.15f;
  static inline float pos0Y = -3.61f;
  static inline Vec3 pivotCenter;
  static inline int boardCountX = 9;
  static inline int boardCountY = 9;
  static inline float cellDist = 1.0f;   // world units between neighbouring cells
  static inline float scaleRate = 1.0f;  // world units a layout unit
  static inline bool initialized = false;

 private:
  static constexpr int kStandardCellSize = 76;
};
