// A camera looks along its node's +z axis and draws whatever lies in its view, over the cameras of lower order.
// Its node's scale plays no part. Screen points are in layout units; viewport points run from 0 to 1, from lower left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

class Camera final : public Component {
 public:
  // The active and enabled cameras in drawing order; those that draw into a texture come first.
  static std::vector<Camera*> All();

  // The first that draws on the screen, or null.
  static Camera* Main();

  // `z` is the distance in front of the camera, in world units.
  Vec3 ScreenToWorld(Vec2 point, float z = 0.0f) const { return ViewportToWorld(point / kScreenSize + 0.5f, z); }
  Vec3 ViewportToWorld(Vec2 point, float z = 0.0f) const;
  Vec2 WorldToScreen(Vec3 point) const { return (WorldToViewport(point) - 0.5f) * kScreenSize; }
  Vec2 WorldToViewport(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  // Half of the view's width and height at that distance, in world units.
  Vec2 HalfExtent(float z) const;

  void OnEnable() override;
  void OnDisable() override;

  int order = 0;
  bool orthographic = true;
  float half_height = 1.0f;     // when orthographic
  float field_of_view = 60.0f;  // from top to bottom, when not
  std::optional<Color> background;
  std::shared_ptr<Texture> target;  // null for the screen
};
