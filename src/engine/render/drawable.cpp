/*
 * Fills the frame's list of quads and works out what a node inherits. Begin opens an item, and
 * AddVertex and AddQuad append to the shared vertices and count them on the item opened last, so
 * one must be open before either is called.
 */
#include "engine/render/drawable.h"

#include <cstdint>

uint32_t Packed(Color color) {
  // Most quads of a frame share their colour with the one before.
  thread_local Color last_color(0.0f);
  // Transparent black packs to 0, so the first pair already agrees.
  thread_local uint32_t last_packed = 0;
  if (color == last_color) return last_packed;
  last_color = color;
  const float alpha = Clamp01(color.a);
  // Adding 0.5 rounds to the nearest: white at alpha 0.5 gives 128 in all four bytes, as colour is
  // multiplied by alpha first.
  const auto byte = [](float value) { return static_cast<uint32_t>(Clamp01(value) * 255.0f + 0.5f); };
  last_packed = byte(color.r * alpha) | byte(color.g * alpha) << 8 | byte(color.b * alpha) << 16 | byte(alpha) << 24;
  return last_packed;
}

Drawable* AsDrawable(Component& component) { return component.Draws() ? static_cast<Drawable*>(&component) : nullptr; }

DrawState DrawState::Of(const Node& node) {
  // Ancestors apply first, so a node's own drawables change what they passed down.
  DrawState state = node.Parent() ? Of(*node.Parent()) : DrawState{};
  for (const auto& component : node.Components()) {
    const Drawable* drawable = AsDrawable(*component);
    if (drawable && drawable->Enabled()) drawable->Pass(state);
  }
  return state;
}

DrawList::Item& DrawList::Begin(const DrawState& state, int depth, const std::shared_ptr<Texture>& texture,
                                const Material* material) {
  // The reference holds until the next Begin, which may move the items.
  return items.emplace_back(Item{state.panel_depth, depth, state.clip, texture, material, vertices.size()});
}

void DrawList::AddVertex(Vec3 position, Vec2 uv, Color color) {
  vertices.push_back({position, uv, Packed(color)});
  ++items.back().vertex_count;
}

void DrawList::AddQuad(const Transform& to_world, const Rect& area, const Rect& uv, Color color) {
  const uint32_t packed = Packed(color);
  const Vertex quad[] = {
      {to_world.Point({area.min.x, area.min.y, 0}), uv.min, packed},
      {to_world.Point({area.max.x, area.min.y, 0}), {uv.max.x, uv.min.y}, packed},
      {to_world.Point({area.max.x, area.max.y, 0}), uv.max, packed},
      {to_world.Point({area.min.x, area.max.y, 0}), {uv.min.x, uv.max.y}, packed},
  };
  vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
  items.back().vertex_count += 4;
}
