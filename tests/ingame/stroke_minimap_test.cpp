// The minimap of the draw input, as a player sees it while stroking.
#include "core/state/my_player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "ingame/draw_board.h"
#include "support/played_game.h"

namespace {

class StrokeMinimap : public PlayedGame {
 protected:
  // Presses on the first cell, moves through the whole list and lifts. The list must not be empty,
  // as its first cell is read unchecked.
  void Stroke(std::initializer_list<IVec2> cells) {
    const RoundView round = RoundView::Require();
    driver->Down(round.CellPoint(*cells.begin()));
    for (IVec2 cell : cells) driver->Move(round.CellPoint(cell));
    driver->Up();
  }

  // An endless game with the draw input, its minimap shown, and an I3 in the tray.
  IngameScene& StartDrawing() {
    // Set before the game starts; the last test leaves this preference alone and gets no minimap.
    MyPlayerPrefs::IsBlockDrawView = true;
    StartEndless({{"IsInputDraw", "1"}});
    Deal("I3");
    return IngameScene::Instance();
  }

  static bool Shown(const Handle<Node>& node) { return node->IsActiveInTree(); }

  static Rect InWorld(const Node& node, const Rect& area) {
    // The two corners are sorted again after the transform, so that a mirrored node still gives a
    // rectangle whose min lies below its max.
    const Vec3 a = node.LocalToWorld({area.min, 0});
    const Vec3 b = node.LocalToWorld({area.max, 0});
    return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
  }
};

TEST_F(StrokeMinimap, RefusedStrokeShowsItsFailureUntilTheLongerDelay) {
  IngameScene& scene = StartDrawing();

  // Three cells in a row match the dealt I3, so the stroke is accepted and the minimap is gone
  // within half a second.
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(Shown(scene.obj_Minimap));
  EXPECT_FALSE(Shown(scene.obj_DrawFailed));
  driver->Wait(0.5);
  EXPECT_FALSE(Shown(scene.obj_Minimap));

  // Two cells match no I3. The refusal colours the view and keeps it longer: still there after 0.5
  // seconds, gone by 0.7.
  Stroke({{0, 4}, {1, 4}});
  EXPECT_TRUE(Shown(scene.obj_DrawFailed));
  EXPECT_EQ(scene.DrawBoard->RenderTargetCamera->background, DrawBoard::FailedColor);
  driver->Wait(0.5);
  EXPECT_TRUE(Shown(scene.obj_Minimap));
  driver->Wait(0.2);
  EXPECT_FALSE(Shown(scene.obj_Minimap));
}

// While it shows, the window leaves the pause button and every other button of the HUD free.
TEST_F(StrokeMinimap, CoversNoButton) {
  IngameScene& scene = StartDrawing();
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Shown(scene.obj_Minimap));

  const Widget& frame = *scene.obj_Minimap->FindChild("Frame")->Get<Widget>();
  const Rect window = InWorld(frame.GetNode(), frame.Area());
  std::vector<std::string> buttons;
  for (const Button* button : World::FindAll<Button>()) {
    const Collider* touch = button->GetNode().Get<Collider>();
    // A button that is hidden or has no collider cannot be touched, so it may lie under the
    // window.
    if (!button->GetNode().IsActiveInTree() || !touch) continue;
    buttons.push_back(button->GetNode().Name());
    const Rect area = InWorld(button->GetNode(), touch->Area());
    // Two rectangles are apart when one ends before the other begins on either axis; sharing an
    // edge still counts as apart.
    const bool apart = area.max.x <= window.min.x || window.max.x <= area.min.x || area.max.y <= window.min.y ||
                       window.max.y <= area.min.y;
    EXPECT_TRUE(apart) << buttons.back();
  }
  // Without this the test would also pass if the loop had found no buttons at all.
  EXPECT_THAT(buttons, testing::Contains("Button_Pause"));
}

TEST_F(StrokeMinimap, StaysHiddenUnlessThePlayerAsksForIt) {
  StartEndless({{"IsInputDraw", "1"}});
  Stroke({{0, 0}, {1, 0}});
  EXPECT_FALSE(Shown(IngameScene::Instance().obj_Minimap));
}

}  // namespace
