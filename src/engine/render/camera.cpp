/*
 * Converts points between viewport and world, and keeps the list of enabled cameras. OnEnable()
 * and OnDisable() maintain that list; All() returns a sorted copy, so the list itself stays in
 * enabling order. Both conversions rest on HalfExtent().
 */
#include "engine/render/camera.h"

#include "engine/base/lasting.h"

namespace {

constexpr float kReachBehind = 10.0f;

std::vector<Camera*>& Live() { return Lasting<std::vector<Camera*>>(); }

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Live();
  // False sorts before true, which puts cameras with a target first; equal orders keep their
  // enabling order.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
  });
  return cameras;
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { Live().push_back(this); }
void Camera::OnDisable() { std::erase(Live(), this); }

Vec2 Camera::HalfExtent(float z) const {
  const Vec2 shape = target ? Vec2(target->Size()) : kScreenSize;
  // With a field of view of 60 degrees, half the height at z = 10 is 10 * tan(30°), about 5.77.
  const float half = orthographic ? half_height : z * std::tan(field_of_view * kDegToRad / 2.0f);
  return {half * shape.x / shape.y, half};
}

Vec3 Camera::ViewportToWorld(Vec2 point, float z) const {
  return GetNode().Position() + GetNode().Rotation() * Vec3((point * 2.0f - 1.0f) * HalfExtent(z), z);
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
  return Vec2(seen) / HalfExtent(seen.z) / 2.0f + 0.5f;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // An orthographic camera also sees what lies behind it.
  const Vec3 origin = ScreenToWorld(point, orthographic ? -kReachBehind : 0.0f);
  // In perspective the extent at z = 0 is zero, so each ray starts at the camera itself;
  // orthographic rays run parallel to its axis.
  return {origin, Normalized(ScreenToWorld(point, 1.0f) - origin)};
}
