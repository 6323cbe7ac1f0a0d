// Where the screen lies in a window: as large as fits, in the middle.
#pragma once

#include "engine/base/math.h"
#include "engine/render/screen.h"

struct Letterbox {
  explicit Letterbox(IVec2 window_size)
      : center(Vec2(window_size) / 2.0f),
        scale(std::min(std::max(window_size.x, 1) / kScreenSize.x, std::max(window_size.y, 1) / kScreenSize.y)) {}

  // Window points count from the upper left corner, y down.
  Vec2 ToLayout(Vec2 point) const { return Vec2(point.x - center.x, center.y - point.y) / scale; }
  Vec2 ToWindow(Vec2 position) const { return center + Vec2(position.x, -position.y) * scale; }

  Vec2 center;
  float scale;  // window points a layout unit
};
