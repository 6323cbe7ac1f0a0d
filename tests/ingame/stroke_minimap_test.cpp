// The minimap of the draw input, as a player sees it while stroking.
#include "core/state/my_player_prefs.h"
#include "ingame/draw_board.h"
#include "support/played_game.h"

namespace {

class StrokeMinimap : public PlayedGame {
 protected:
  void Stroke(std::initializer_list<IVec2> cells) {
    const RoundView round = RoundView::Require();
    driver->Down(round.CellPoint(*cells.begin()));
    for (IVec2 cell : cells) driver->Move(round.CellPoint(cell));
    driver->Up();
  }

  static bool Shown(const Handle<Node>& node) { return node->IsActiveInTree(); }
};

TEST_F(StrokeMinimap, RefusedStrokeShowsItsFailureUntilTheLongerDelay) {
  MyPlayerPrefs::IsBlockDrawView = true;
  StartEndless({{"IsInputDraw", "1"}});
  Deal("I3");
  IngameScene& scene = IngameScene::Instance();

  Stroke({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(Shown(scene.obj_Minimap));
  EXPECT_FALSE(Shown(scene.obj_DrawFailed));
  driver->Wait(0.5);
  EXPECT_FALSE(Shown(scene.obj_Minimap));

  Stroke({{0, 4}, {1, 4}});
  EXPECT_TRUE(Shown(scene.obj_DrawFailed));
  EXPECT_EQ(scene.DrawBoard->RenderTargetCamera->background, DrawBoard::FailedColor);
  driver->Wait(0.5);
  EXPECT_TRUE(Shown(scene.obj_Minimap));
  driver->Wait(0.2);
  EXPECT_FALSE(Shown(scene.obj_Minimap));
}

TEST_F(StrokeMinimap, StaysHiddenUnlessThePlayerAsksForIt) {
  StartEndless({{"IsInputDraw", "1"}});
  Stroke({{0, 0}, {1, 0}});
  EXPECT_FALSE(Shown(IngameScene::Instance().obj_Minimap));
}

}  // namespace
