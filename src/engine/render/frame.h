// One picture, batched and ready for the back end. It is a plain value: two equal frames look the same.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/image_effect.h"

struct Frame {
  // One draw call.
  struct Batch {
    std::shared_ptr<Texture> texture;
    int texture_revision;
    Material material;
    std::optional<Rect> clip;  // in viewport points
    size_t first_vertex;
    size_t vertex_count;
    bool uses_time;  // whether its shader reads the frame's time

    bool operator==(const Batch&) const = default;
  };

  // What one camera draws.
  struct View {
    std::shared_ptr<Texture> target;
    std::optional<Color> background;
    std::vector<Batch> batches;
    std::vector<ImagePass> passes;

    bool operator==(const View&) const = default;
  };

  // Replaces the contents with the scene as it is now.
  void Record(IVec2 surface);

  bool operator==(const Frame&) const = default;

  IVec2 surface_size;
  IVec2 screen_origin;  // in the surface, in pixels
  IVec2 screen_size;
  float time = 0.0f;  // 0 unless a shader reads it
  std::vector<View> views;
  std::vector<Vertex> vertices;       // a position is x, y and w in clip space
  std::vector<uint64_t> quad_hashes;  // of each quad's vertices, to find what changed
};
