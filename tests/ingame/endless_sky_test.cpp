// The endless game's sky: its twinkling stars belong to the collect look, which the endless game hides, so that a game
// at rest changes nothing on the screen.
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "support/played_game.h"

namespace {

class EndlessSky : public PlayedGame {};

TEST_F(EndlessSky, ItsStarsAreHiddenAndAGameAtRestDrawsNoFrame) {
  StartEndless();
  const IngameScene& scene = IngameScene::Instance();
  EXPECT_GE(scene.obj_CollectBg->ChildCount(), 10);
  EXPECT_LE(scene.obj_CollectBg->ChildCount(), 19);
  EXPECT_FALSE(scene.obj_CollectBg->IsActive());
  EXPECT_EQ(scene.tex_ExploreBg->ChildCount(), 0);

  constexpr IVec2 kSurface{720, 1280};
  driver->Wait(3);
  Renderer::Prepare(kSurface);
  int drawn = 0;
  for (int frame = 0; frame < FramesIn(3); ++frame) {
    RunFrames();
    drawn += Renderer::Prepare(kSurface) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0);
}

}  // namespace
