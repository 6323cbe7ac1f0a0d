/*
 * Builds a strip of quads, one for each pair of neighbouring points, and hands it to the draw
 * list; fewer than two points draw nothing.
 */
#include "engine/render/line_renderer.h"

void LineRenderer::Draw(DrawList& list, const DrawState& state) {
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  const Color drawn = WithAlpha(color, color.a * state.alpha);

  // Neighbouring quads share an edge, across the mean of their directions.
  const auto add_corner = [&](size_t index, float side) {
    // An end point stands in for its missing neighbour. The max precedes the subtraction because
    // index 0 is unsigned and would wrap.
    const Vec2 along = Normalized(Vec2(points[std::min(index + 1, last)] - points[std::max<size_t>(index, 1) - 1]));
    const Vec3 across = Vec3(-along.y, along.x, 0.0f) * width * (side - 0.5f);
    list.AddVertex(points[index] + across, {static_cast<float>(index) / last, side}, drawn);
  };

  list.Begin(state, Depth(), material ? material->texture : nullptr, material.get());
  for (size_t i = 0; i < last; ++i) {
    add_corner(i, 0.0f);
    add_corner(i + 1, 0.0f);
    add_corner(i + 1, 1.0f);
    add_corner(i, 1.0f);
  }
}
