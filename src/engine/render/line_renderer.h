#pragma once

#include <vector>

#include "engine/render/drawable.h"

// A strip through points in the world, flat to the screen. The material's texture is stretched along it.
class LineRenderer final : public Drawable {
 public:
  void Draw(DrawList& list, const DrawState& state) override;

  std::vector<Vec3> points;
  float width = 1.0f;  // in world units
  Color color = kWhite;
  std::shared_ptr<Material> material;
};
