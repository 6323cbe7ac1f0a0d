#include "ingame/draw_board.h"

#include <gtest/gtest.h>

namespace {

const Template kUnit("Unit", [](Node&) {});

class Minimap : public testing::Test {
 protected:
  Minimap() {
    Node& node = Node::Create();
    node.Hide();
    grid = &node.Add<DrawBoard>();
    grid->obj_Unit = &kUnit;
    grid->RenderTargetCamera = node.AddChild("Camera").Add<Camera>();
    node.Show();
  }

  // Begins at (4, 4) and draws the cells after it; answers the camera's field of view, place and the units shown.
  std::tuple<float, Vec3, size_t> Stroke(std::initializer_list<POS> cells) {
    grid->Begin({4, 4});
    for (POS cell : cells) grid->DrawUnit(cell);
    const Camera& camera = *grid->RenderTargetCamera;
    return {camera.field_of_view, camera.GetNode().LocalPosition(), grid->list_ActiveUnit.size()};
  }

  DrawBoard* grid = nullptr;
};

TEST_F(Minimap, CameraWidensAndFollowsTheStroke) {
  EXPECT_EQ(Stroke({}), std::tuple(60.0f, Vec3(0, 0, -200), 1u));
  EXPECT_EQ(Stroke({{5, 4}, {5, 5}}), std::tuple(80.0f, Vec3(35, 35, -200), 3u));
  // A column of four steps back.
  EXPECT_EQ(Stroke({{4, 5}, {4, 6}}), std::tuple(80.0f, Vec3(0, 70, -200), 3u));
  EXPECT_EQ(Stroke({{4, 5}, {4, 6}, {4, 7}}), std::tuple(80.0f, Vec3(0, 105, -250), 4u));
  // Five to the right lies beyond the grid: no unit, and the view stays.
  EXPECT_EQ(Stroke({{8, 4}, {9, 4}}), std::tuple(70.0f, Vec3(140, 0, -250), 2u));
}

TEST_F(Minimap, NewStrokeHidesTheLastAndAFailureColoursTheView) {
  Stroke({{5, 4}, {6, 4}});
  grid->SetBgColor(true);
  EXPECT_EQ(grid->RenderTargetCamera->background, DrawBoard::FailedColor);
  Stroke({});
  EXPECT_EQ(grid->RenderTargetCamera->background, DrawBoard::DefaultColor);
  EXPECT_FALSE(grid->dic_DrawUnit.at(2).at(0)->IsActive());
  EXPECT_TRUE(grid->dic_DrawUnit.at(0).at(0)->IsActive());
}

}  // namespace
