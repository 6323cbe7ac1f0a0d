// What takes part in the picture. Each frame the renderer walks the active tree and has every enabled drawable put its
// quads into one list, in world space; they are drawn by panel depth, then by depth, then in the order of the tree.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

class Drawable;

// What a node inherits from the panels and widgets above it.
struct DrawState {
  static DrawState Of(const Node& node);

  int panel_depth = 0;
  float alpha = 1.0f;
  std::optional<Rect> clip;  // in the world
};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  uint32_t color;  // premultiplied RGBA

  bool operator==(const Vertex&) const = default;
};

// A colour as a vertex holds it.
uint32_t Packed(Color color);

// The component as a drawable, or null.
Drawable* AsDrawable(Component& component);

class DrawList {
 public:
  // A run of quads with one look.
  struct Item {
    int panel_depth;
    int depth;
    std::optional<Rect> clip;
    std::shared_ptr<Texture> texture;
    const Material* material;
    size_t first_vertex;
    size_t vertex_count = 0;
    bool snap_to_pixels = false;
  };

  // Starts an item. Texture and material may be null.
  Item& Begin(const DrawState& state, int depth, const std::shared_ptr<Texture>& texture, const Material* material);

  // Four of these make a quad, going round it.
  void AddVertex(Vec3 position, Vec2 uv, Color color);

  void AddQuad(const Transform& to_world, const Rect& area, const Rect& uv, Color color);

  std::vector<Item> items;
  std::vector<Vertex> vertices;
  float pixels_per_unit = 1.0f;  // of the picture being made, for each layout unit
};

class Drawable : public Component {
 public:
  Drawable() { draws_ = true; }

  // Higher depths are drawn in front.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  // Changes what this node and its descendants inherit.
  virtual void Pass(DrawState& /*state*/) const {}

  virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) {}

  // A rectangle in the node's space that holds every quad that Draw() would make now, or none where it cannot tell.
  // What no camera can see of it is then not drawn at all.
  virtual std::optional<Rect> Reach() { return std::nullopt; }

 private:
  int depth_ = 0;
};
