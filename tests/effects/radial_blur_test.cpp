/*
 * Checks what a radial blur writes into the material of its picture pass, and when a timed play
 * ends. The fixture puts the blur on the camera's own node, so a test sets it, asks it for passes
 * and reads the first one back.
 */
#include "effects/radial_blur.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/frames.h"
#include "theme/kit.h"

namespace {

class Blur : public testing::Test {
 protected:
  // The properties that the next drawn picture gets.
  Material Pass() {
    std::vector<ImagePass> passes;
    blur.AddPasses(passes);
    return passes.at(0).material;
  }

  Node& screen = Node::Create();
  Camera& camera = kit::MakeScreen(screen);
  RadialBlur& blur = camera.GetNode().Add<RadialBlur>();
};

TEST_F(Blur, TheCentreIsPassedInViewportHalves) {
  // From viewport (0, 0) to (1, 1), _imgHeight rises from 0 to 2 while _imgWidth falls from 2 to
  // 0.
  const std::pair<Vec2, Vec2> cases[] = {{{0.5f, 0.5f}, {1, 1}}, {{0, 0}, {0, 2}}, {{1, 1}, {2, 0}}};
  for (const auto& [viewport, passed] : cases) {
    blur.SetCenter(camera.ViewportToWorld(viewport));
    const Material pass = Pass();
    EXPECT_NEAR(pass.GetFloat("_imgHeight"), passed.x, 1e-4f);
    EXPECT_NEAR(pass.GetFloat("_imgWidth"), passed.y, 1e-4f);
  }
}

TEST_F(Blur, AStrengthOfNothingKeepsTheLastOne) {
  EXPECT_EQ(Pass().GetFloat("_BlurStrength"), 5);
  blur.SetCenterStrength({}, 3);
  blur.SetCenterStrength({}, 0);
  EXPECT_EQ(Pass().GetFloat("_BlurStrength"), 3);
  EXPECT_EQ(Pass().GetFloat("_BlurWidth"), 0.5f);
}

TEST_F(Blur, ASecondPlayRestartsTheDuration) {
  blur.SetActive(false);
  blur.SetPlay(0.5f);
  RunSeconds(0.3);
  blur.SetPlay(0.5f);
  // Now at 0.75 s: past the first play's end at 0.5 s, before the second's at 0.8 s.
  RunSeconds(0.45);
  EXPECT_TRUE(blur.Enabled());
  RunSeconds(0.1);
  EXPECT_FALSE(blur.Enabled());
}

}  // namespace
