// Flat boxes that rays and touches can hit.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

class Collider final : public Component {
 public:
  // The enabled collider that the ray hits first. Of those equally near, it is the one in front by the depths of its
  // panel and its node's widget. What is clipped away or fully transparent by inheritance is not hit.
  static Collider* Raycast(const Ray& ray);

  // Until it is given a size, it is as large as its node's widget.
  void SetSize(Vec2 size, Vec2 center = {}) {
    size_ = size;
    center_ = center;
  }

  // In the node's space.
  Rect Area() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Vec2> size_;
  Vec2 center_;
};
