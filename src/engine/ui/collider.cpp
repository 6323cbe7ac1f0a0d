/*
 * Finds which enabled collider a ray meets first. Colliders join a shared list when enabled and
 * leave it when disabled, so the raw pointers in it rely on that pairing. A raycast tests the
 * whole list and keeps the best hit so far.
 */
#include "engine/ui/collider.h"

#include "engine/base/lasting.h"
#include "engine/ui/widget.h"

namespace {

// Distances closer than this count as equal.
constexpr float kThickness = 1e-4f;

struct Hit {
  // Pairs compare the panel's depth first, so {2, 0} beats {1, 9}. On a full tie the collider
  // enabled later wins, since Raycast() asks the newer hit.
  bool IsBefore(const Hit& other) const {
    return std::abs(distance - other.distance) > kThickness ? distance < other.distance : depths >= other.depths;
  }

  Collider* collider = nullptr;
  float distance = 0.0f;
  std::pair<int, int> depths;
};

std::vector<Collider*>& Live() { return Lasting<std::vector<Collider*>>(); }

std::optional<Hit> Intersect(Collider& collider, const Ray& ray) {
  const Node& node = collider.GetNode();
  const Transform& place = node.ToWorld();
  const Vec3 normal = glm::cross(place.x, place.y);
  const float approach = glm::dot(ray.direction, normal);
  if (approach == 0.0f) return std::nullopt;

  const float distance = glm::dot(place.origin - ray.origin, normal) / approach;
  const Vec3 point = ray.origin + ray.direction * distance;
  const Vec3 offset = point - place.origin;
  // Solves for the shares of both axes, whatever their lengths: with perpendicular axes of length
  // 2, an offset of 6 along x gives 3.
  const Vec2 local =
      Vec2(glm::dot(glm::cross(offset, place.y), normal), glm::dot(glm::cross(place.x, offset), normal)) /
      glm::dot(normal, normal);
  if (distance < -kThickness || !collider.Area().Contains(local)) return std::nullopt;

  const DrawState state = DrawState::Of(node);
  if (state.clip && !state.clip->Contains(point)) return std::nullopt;
  // The parent's alpha is asked, so a widget that is transparent only by itself can still be hit.
  if (node.Parent() && DrawState::Of(*node.Parent()).alpha == 0.0f) return std::nullopt;
  const Widget* widget = node.Get<Widget>();
  return Hit{&collider, distance, {state.panel_depth, widget ? widget->Depth() : 0}};
}

}  // namespace

Collider* Collider::Raycast(const Ray& ray) {
  Hit first;
  for (Collider* collider : Live()) {
    const std::optional<Hit> hit = Intersect(*collider, ray);
    if (hit && (!first.collider || hit->IsBefore(first))) first = *hit;
  }
  return first.collider;
}

Rect Collider::Area() const {
  const Widget* widget = size_ ? nullptr : GetNode().Get<Widget>();
  return widget ? widget->Area() : Rect::Around(center_, size_.value_or(Vec2()));
}

void Collider::OnEnable() { Live().push_back(this); }
void Collider::OnDisable() { std::erase(Live(), this); }
