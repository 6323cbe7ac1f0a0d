/*
 * Checks how a camera turns screen and viewport points into world points and back, and which
 * collider a ray from the camera picks. The helpers put cameras and targets as nodes into one
 * shared world, so the flat scene of the second test stands ten units aside, off the first ray.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/ui/collider.h"
#include "engine/ui/widget.h"

namespace {

testing::AssertionResult Near(Vec3 found, Vec3 wanted, float tolerance = 1e-4f) {
  if (glm::distance(found, wanted) < tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "found " << found.x << ' ' << found.y << ' ' << found.z;
}

Camera& MakeCamera(Vec3 position, Quat rotation, bool orthographic) {
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.GetNode().SetLocalPosition(position);
  camera.GetNode().SetLocalRotation(rotation);
  camera.orthographic = orthographic;
  // In a perspective view the tangent of half of 90 degrees is 1, so half the view's height equals
  // the distance.
  camera.field_of_view = 90;
  return camera;
}

// A square of one world unit that a ray can hit.
Collider& Target(Node& parent, Vec3 position, int depth = 0) {
  Node& node = parent.AddChild("Target");
  node.SetLocalPosition(position);
  node.Add<Widget>().SetDepth(depth);
  auto& collider = node.Add<Collider>();
  collider.SetSize({1, 1});
  return collider;
}

TEST(Camera, ScreenViewportAndWorldPointsConvertBothWays) {
  // The screen is 9 by 16, and two world units high at one unit's distance.
  const Camera& flat = MakeCamera({}, {}, true);
  const Camera& deep = MakeCamera({0, 0, -2}, {}, false);
  const Camera& turned = MakeCamera({0, 0, 2}, Euler(0, 180, 0), false);
  // Screen points count from the centre and z from the camera. For deep, {450, 800} at z 2 lies 2
  // * 450 / 800 = 1.125 across and 2 up, at world z -2 + 2 = 0.
  const std::tuple<const Camera*, Vec2, float, Vec3> cases[] = {
      {&flat, {450, 800}, 0, {0.5625f, 1, 0}}, {&flat, {-450, 0}, 5, {-0.5625f, 0, 5}},
      {&deep, {450, 800}, 2, {1.125f, 2, 0}},  {&deep, {0, -400}, 1, {0, -0.5f, -1}},
      {&turned, {450, 0}, 2, {-1.125f, 0, 0}},
  };
  for (const auto& [camera, screen, z, world] : cases) {
    EXPECT_TRUE(Near(camera->ScreenToWorld(screen, z), world)) << screen.x << ' ' << screen.y;
    // A world unit spans hundreds of screen units here, so rounding shows more and the tolerance
    // is wider.
    EXPECT_TRUE(Near(Vec3(camera->WorldToScreen(world), 0), Vec3(screen, 0), 1e-2f)) << screen.x << ' ' << screen.y;
    const Vec2 viewport = screen / kScreenSize + 0.5f;
    EXPECT_TRUE(Near(camera->ViewportToWorld(viewport, z), world));
    EXPECT_TRUE(Near(Vec3(camera->WorldToViewport(world), 0), Vec3(viewport, 0)));
  }
}

TEST(Collider, ARayHitsTheNearestThenTheFrontmostOfWhatItCanReach) {
  const Camera& deep = MakeCamera({0, 0, -2}, {}, false);
  Node& scene = Node::Create("Scene");
  Collider& near = Target(scene, {0, 0, 0});
  Collider& far = Target(scene, {0, 0, 1}, 9);
  const Ray centre = deep.ScreenPointToRay({});
  // Distance decides before depth: far has depth 9 and still loses.
  EXPECT_EQ(Collider::Raycast(centre), &near);
  // At distance 2 this ray is 2 * 250 / 800 = 0.625 up, past the target's half size of 0.5.
  EXPECT_EQ(Collider::Raycast(deep.ScreenPointToRay({0, 250})), nullptr);
  near.GetNode().Hide();
  EXPECT_EQ(Collider::Raycast(centre), &far);
  near.GetNode().Show();

  // Side by side, the deeper widget is in front; a panel's depth counts before a widget's.
  const Camera& flat = MakeCamera({0, 0, 5}, {}, true);
  Node& flat_scene = Node::Create("Flat");
  flat_scene.SetLocalPosition({10, 0, 6});
  Target(flat_scene, {}, 1);
  Collider& front = Target(flat_scene, {}, 5);
  auto& panel = flat_scene.AddChild("Panel").Add<Panel>();
  Collider& raised = Target(panel.GetNode(), {}, -3);
  const Ray at_flat = flat.ScreenPointToRay(flat.WorldToScreen({10, 0, 6}));
  EXPECT_EQ(Collider::Raycast(at_flat), &front);
  panel.SetDepth(1);
  // The widget's own depth of -3 no longer matters against 5.
  EXPECT_EQ(Collider::Raycast(at_flat), &raised);

  // What is clipped away, or faded out by a parent, is not hit.
  panel.SetClip(Rect{{0.2f, 0.2f}, {0.5f, 0.5f}});
  // The ray passes through the panel's origin, outside a clip that starts at 0.2.
  EXPECT_EQ(Collider::Raycast(at_flat), &front);
  panel.SetClip({});
  panel.SetAlpha(0);
  EXPECT_EQ(Collider::Raycast(at_flat), &front);
}

}  // namespace
