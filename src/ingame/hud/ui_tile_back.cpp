/*
 * Collects the sprites below its node once, then places and stretches them by node name whenever
 * the board size changes. Sprites with other names are left alone.
 */
#include "ingame/hud/ui_tile_back.h"

#include <string_view>

#include "engine/ui/sprite.h"

namespace {

constexpr int kFirstSize = 10;

// Where a part sits, in half the inner size each way, and which way it stretches.
struct FramePart {
  std::string_view name;
  float x, y;
  bool stretch_x, stretch_y;
};

constexpr FramePart kParts[] = {
    {"Top", 0, 1, true, false},       {"Bottom", 0, -1, true, false},       {"Right", 1, 0, false, true},
    {"Left", -1, 0, false, true},     {"RightTop", 1, 1, false, false},     {"RightBottom", 1, -1, false, false},
    {"LeftTop", -1, 1, false, false}, {"LeftBottom", -1, -1, false, false},
};

}  // namespace

void UITileBack::OnCreate() {
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>(true)) sprites.emplace_back(sprite);
  SetSize(kFirstSize, kFirstSize);
}

void UITileBack::SetSize(int columns, int rows) {
  // The frame runs through the middle of the outer cells, hence one cell less each way. For 10
  // columns and 10 rows, innerX is 9 and half_x is 0.7 * 9 * 0.5 = 3.15, so "RightTop" sits at
  // (3.15, 3.15), and "Top" sits at (0, 3.15), stretched 9 times in x.
  innerX = columns - 1;
  innerY = rows - 1;
  const float half_x = cellSize * innerX * 0.5f, half_y = cellSize * innerY * 0.5f;
  for (const Handle<Sprite>& sprite : sprites) {
    if (!sprite) continue;
    Node& node = sprite->GetNode();
    if (node.Name() == "Center") {
      node.SetLocalScale({static_cast<float>(innerX), static_cast<float>(innerY), 1});
      continue;
    }
    const auto part = std::ranges::find(kParts, node.Name(), &FramePart::name);
    if (part == std::end(kParts)) continue;
    node.SetLocalPosition(Vec3(part->x * half_x, part->y * half_y, 0));
    if (part->stretch_x) node.SetLocalScale({static_cast<float>(innerX), 1, 1});
    if (part->stretch_y) node.SetLocalScale({1, static_cast<float>(innerY), 1});
  }
}
