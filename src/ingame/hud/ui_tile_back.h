// The nine-part frame behind a board: a centre, four edges and four corners, sized by name for any board.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class Sprite;

class UITileBack final : public Component {
 public:
  static constexpr float cellSize = 0.7f;  // world units a cell

  void OnCreate() override;
  void SetSize(int columns, int rows);

  int innerX = 8;
  int innerY = 8;

 private:
  std::vector<Handle<Sprite>> sprites;
};
