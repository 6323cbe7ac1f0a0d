/*
 * Moves clouds a small step a frame and puts them back at the left edge once they reach the right
 * one.
 */
#include "effects/cloud_drift.h"

#include "engine/base/random.h"
#include "engine/scene/routine.h"

namespace {

constexpr float kCloudEdge = 600.0f;  // local x at which a cloud wraps round

// Takes the handle by value, since the routine can outlive the caller's span.
Routine Drift(Handle<Node> cloud) {
  while (true) {
    // Drawn anew for each crossing. At 60 frames a second it comes to 0.06 to 0.09 units a second.
    const Vec3 step(Random::Float(0.001f, 0.0015f), 0, 0);  // world units a frame
    while (cloud->LocalPosition().x < kCloudEdge) {
      cloud->SetPosition(cloud->Position() + cloud->Rotation() * step);
      co_await NextFrame();
    }
    cloud->SetLocalPosition(-kCloudEdge, cloud->LocalPosition().y);
  }
}

}  // namespace

void StartCloudDrift(Component& owner, std::span<const Handle<Node>> clouds) {
  for (const Handle<Node>& cloud : clouds) {
    cloud->SetLocalPosition(cloud->LocalPosition() + Vec3(Random::Int(-100, 100), 0, 0));
    owner.StartRoutine(Drift(cloud));
  }
}
