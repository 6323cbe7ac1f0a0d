#include "board/board_fixture.h"
#include "board/shapes/shape_helper.h"
#include "core/types/vectors.h"

namespace {

constexpr E_Direction kDirections[] = {E_Direction::Left, E_Direction::Right, E_Direction::Up, E_Direction::Down};

class ShapeFit : public BoardFixture {
 protected:
  // Walls in a hole that is exactly the block as the tray shows it.
  void CutHole(E_ShapeType shape, E_Direction direction) {
    for (POS cell : User().Cells()) Board().GetBaseTile(cell)->SetTile("tile_wall");
    const std::span<const Vec3> cells = VT3::ShapeCells(shape);
    for (Vec3 cell : cells) {
      const Vec3 offset = ShapeHelper::Dir2Rotation(direction) * (cell - cells.front());
      Board().GetBaseTile(4 + RoundToInt(offset.x), 4 + RoundToInt(offset.y))->SetTile("tile_normal");
    }
  }

  static bool Fits(E_ShapeType shape, std::optional<E_Direction> direction = {}) {
    return std::ranges::any_of(User().Cells(), [&](POS cell) {
      return direction ? ShapeHelper::FindSpaceDir(cell.x, cell.y, shape, *direction)
                       : ShapeHelper::FindSpace(cell.x, cell.y, shape);
    });
  }
};

TEST_F(ShapeFit, EveryBlockFitsTheHoleOfItsPictureAndNoOtherOfItsSizeDoes) {
  Build();
  for (const EnumMember& member : EnumMembers<E_ShapeType>()) {
    const auto shape = static_cast<E_ShapeType>(member.value);
    if (VT3::ShapeCells(shape).empty()) continue;
    for (E_Direction direction : kDirections) {
      SCOPED_TRACE(std::string(member.name) + " " + std::string(EnumName(direction)));
      CutHole(shape, direction);
      EXPECT_TRUE(Fits(shape, direction));
      for (const EnumMember& other : EnumMembers<E_ShapeType>()) {
        const auto rival = static_cast<E_ShapeType>(other.value);
        if (VT3::ShapeCells(rival).size() < VT3::ShapeCells(shape).size()) continue;
        EXPECT_EQ(Fits(rival), rival == shape) << other.name;
      }
    }
  }
}

TEST_F(ShapeFit, MirrorPairsFitEitherWayButHaveNoDirection) {
  Build();
  for (E_ShapeType hole : {E_ShapeType::S4, E_ShapeType::Z4}) {
    CutHole(hole, E_Direction::Left);
    EXPECT_TRUE(Fits(E_ShapeType::N4));
    EXPECT_FALSE(Fits(E_ShapeType::N4, E_Direction::Left));
    EXPECT_FALSE(Fits(hole, E_Direction::Down));
    EXPECT_FALSE(Fits(E_ShapeType::F4));
  }
}

TEST_F(ShapeFit, StonesAndTheEdgeAreNotFree) {
  Resize(4, 1);
  AddStone(2, 0);
  Build();
  EXPECT_TRUE(Fits(E_ShapeType::I2));
  EXPECT_FALSE(Fits(E_ShapeType::I3));
  EXPECT_FALSE(ShapeHelper::FindSpace(3, 0, E_ShapeType::I2));
  EXPECT_FALSE(ShapeHelper::FindSpace(2, 0, E_ShapeType::D1));
}

TEST(Shapes, RotationsReadBackAsTheirDirections) {
  for (E_Direction direction : kDirections) {
    EXPECT_EQ(ShapeHelper::Rotation2Dir(ShapeHelper::Dir2Rotation(direction)), direction);
  }
  EXPECT_EQ(ShapeHelper::Rotation2Dir(Euler(0, 0, 45)), E_Direction::Down);
}

TEST(Shapes, ARecommendationMayTurnTheOtherWayThanTheFitTest) {
  std::vector<Vec2> cells;
  EXPECT_TRUE(ShapeHelper::MakeRcmd(0, 0, ShapeWalks::V3, VT2::Right, &cells));
  EXPECT_EQ(cells, (std::vector<Vec2>{{0, 0}, {1, 0}, {1, -1}}));
  EXPECT_FALSE(ShapeHelper::MakeRcmd(0, 0, ShapeWalks::V3, VT2::Right, nullptr));
}

}  // namespace
