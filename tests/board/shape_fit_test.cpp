/*
 * Checks which blocks fit the free cells of a board, in which direction, and which smaller block
 * is offered when one does not fit. Free cells are set up either by walling in a built board with
 * CutHole or by drawing a picture with Lay, and then Fits or the ShapeHelper functions are asked
 * about them. FindSpace looks for the shape in any direction, FindSpaceDir in a given one. The
 * fallback tests also read the place that User() remembers from its last search. The last tests
 * need no board.
 */
#include "board/board_fixture.h"
#include "board/shapes/shape_helper.h"
#include "core/types/vectors.h"

namespace {

// Max is left out because it names no direction; tests that care about it pass it themselves.
constexpr E_Direction kDirections[] = {E_Direction::Left, E_Direction::Right, E_Direction::Up, E_Direction::Down};

// CutHole changes tiles of the current board, so Build() has to run before it. Each call starts
// again from walls, so one board can serve many holes.
class ShapeFit : public BoardFixture {
 protected:
  // Walls in a hole that is exactly the block as the tray shows it.
  void CutHole(E_ShapeType shape, E_Direction direction) {
    for (POS cell : User().Cells()) Board().GetBaseTile(cell)->SetTile("tile_wall");
    const std::span<const Vec3> cells = VT3::ShapeCells(shape);
    for (Vec3 cell : cells) {
      // Offsets count from the shape's first cell, which lands on (4, 4). Turning by a quaternion
      // can give 0.99999 in place of 1, which is why they are rounded: a plain cast would make
      // that 0 and open the wrong cell.
      const Vec3 offset = ShapeHelper::Dir2Rotation(direction) * (cell - cells.front());
      Board().GetBaseTile(4 + RoundToInt(offset.x), 4 + RoundToInt(offset.y))->SetTile("tile_normal");
    }
  }

  // Tries each cell as the anchor, as a test knows the hole but not the cell from which the search
  // starts the shape.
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
    // Shapes without cells have no picture from which a hole could be cut.
    if (VT3::ShapeCells(shape).empty()) continue;
    for (E_Direction direction : kDirections) {
      SCOPED_TRACE(std::string(member.name) + " " + std::string(EnumName(direction)));
      CutHole(shape, direction);
      EXPECT_TRUE(Fits(shape, direction));
      for (const EnumMember& other : EnumMembers<E_ShapeType>()) {
        const auto rival = static_cast<E_ShapeType>(other.value);
        // A smaller block may well fit inside the hole, so it says nothing. One with as many cells
        // has to match exactly, and a larger one cannot fit.
        if (VT3::ShapeCells(rival).size() < VT3::ShapeCells(shape).size()) continue;
        EXPECT_EQ(Fits(rival), rival == shape) << other.name;
      }
    }
  }
}

// N4 stands for S4 and Z4 alike, so FindSpace accepts it in both holes, while FindSpaceDir refuses
// it. F4 joins another pair, J4 and L4, and fits neither hole.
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

// The stone at x = 2 leaves 0 and 1 together and 3 by itself. From 3 a pair would need the stone's
// cell or one past the edge, so I2 fails there.
TEST_F(ShapeFit, StonesAndTheEdgeAreNotFree) {
  Resize(4, 1);
  AddStone(2, 0);
  Build();
  EXPECT_TRUE(Fits(E_ShapeType::I2));
  EXPECT_FALSE(Fits(E_ShapeType::I3));
  EXPECT_FALSE(ShapeHelper::FindSpace(3, 0, E_ShapeType::I2));
  EXPECT_FALSE(ShapeHelper::FindSpace(2, 0, E_ShapeType::D1));
}

// Five cells are free: the whole bottom row and the two above its left end. J5 fills them exactly,
// and J4 fits where its mirror image L4 does not.
TEST_F(ShapeFit, ARoomWithOneCornerTakenTakesTheShapesThatAvoidIt) {
  Lay({
      "..#",
      "...",
  });
  using enum E_ShapeType;
  for (E_ShapeType shape : {D1, I2, I3, V3, O4, J4, Z4, T4, J5, N4, F4, F5}) {
    EXPECT_TRUE(Fits(shape)) << EnumName(shape);
  }
  for (E_ShapeType shape : {I4, L4, S4, U5, L5, S5, Z5, O6, X5, N5, None, MAX}) {
    EXPECT_FALSE(Fits(shape)) << EnumName(shape);
  }
  EXPECT_TRUE(Fits(I3, E_Direction::Left));
  EXPECT_FALSE(Fits(I3, E_Direction::Up));
  // T4 has one place here, the bottom row with (1, 1) above its middle, and that is the T turned
  // Right.
  for (E_Direction direction : kDirections) {
    EXPECT_EQ(Fits(T4, direction), direction == E_Direction::Right) << EnumName(direction);
  }
  EXPECT_FALSE(Fits(T4, E_Direction::Max));  // as Up
}

TEST_F(ShapeFit, WallsAndTakenAnchorsAreNeverFree) {
  Lay({
      "x.",
      ".#",
  });
  // The free cells (0, 0) and (1, 1) touch at a corner only, so D1 fits and I2 does not.
  for (E_Direction direction : kDirections) {
    EXPECT_FALSE(ShapeHelper::FindSpaceDir(1, 0, E_ShapeType::D1, direction));
    EXPECT_FALSE(ShapeHelper::FindSpaceDir(0, 1, E_ShapeType::D1, direction));
    EXPECT_TRUE(ShapeHelper::FindSpaceDir(1, 1, E_ShapeType::D1, direction));
  }
  EXPECT_TRUE(Fits(E_ShapeType::D1));
  EXPECT_FALSE(Fits(E_ShapeType::I2));
  EXPECT_TRUE(ShapeHelper::RouteNextPos({-0.5f, 0.9f}));  // truncated toward zero: cell (0, 0)
  EXPECT_FALSE(ShapeHelper::RouteNextPos({2.0f, 1.0f}));
}

// The two tests anchor an S at opposite ends, so an anchor that one of them finds may give the other no direction.
TEST_F(ShapeFit, AnSIsAnchoredAtOppositeEndsByTheTwoTests) {
  Lay({
      "x..",
      "..x",
  });
  // The free S is (0, 0), (1, 0), (1, 1), (2, 1). FindSpace starts it at the upper right end,
  // FindSpaceDir at the lower left.
  EXPECT_TRUE(ShapeHelper::FindSpace(2, 1, E_ShapeType::S4));
  EXPECT_FALSE(ShapeHelper::FindSpace(0, 0, E_ShapeType::S4));
  for (E_Direction direction : kDirections) {
    EXPECT_FALSE(ShapeHelper::FindSpaceDir(2, 1, E_ShapeType::S4, direction)) << EnumName(direction);
    // Half a turn maps an S onto itself, so Left and Right describe the same cells.
    const bool lying = direction == E_Direction::Left || direction == E_Direction::Right;
    EXPECT_EQ(ShapeHelper::FindSpaceDir(0, 0, E_ShapeType::S4, direction), lying) << EnumName(direction);
  }
}

// A refill whose first block fits nowhere gets the first of the block and the smaller spares that does.
TEST_F(ShapeFit, TheFallbackIsTheFirstSpareThatFitsAtTheLowestLeftmostCell) {
  using enum E_ShapeType;
  using enum E_Direction;
  const Picture corner = {
      "###",
      ".##",
      "..#",
  };
  const Picture column = {
      "#.#",
      "#.#",
      "#.#",
  };
  const Picture pair = {
      "###",
      "#.#",
      "#.#",
  };
  struct Case {
    const Picture* board;
    E_ShapeType shape;
    E_ShapeType fallback;
    POS found;
    E_Direction direction;
  };
  const Case cases[] = {
      {&corner, X5, V3, {0, 1}, Down}, {&corner, V3, V3, {0, 1}, Down}, {&corner, I3, I2, {0, 0}, Right},
      {&column, L4, I3, {1, 2}, Down}, {&column, V3, I3, {1, 2}, Down}, {&column, I3, I3, {1, 2}, Down},
      {&pair, L4, I2, {1, 1}, Down},   {&pair, I2, I2, {1, 1}, Down},
  };
  for (const Case& want : cases) {
    SCOPED_TRACE(std::string(EnumName(want.shape)) + " on " + want.board->front());
    // Stones of the picture before would otherwise still be in the stage when the next one is
    // laid.
    stage.MapDols->Blocks.clear();
    Lay(*want.board);
    // The search leaves its cell in posFoundX and posFoundY, so it has to run before the checks
    // that read the place and its direction.
    EXPECT_EQ(User().GetCurrentEnableBlock(want.shape), want.fallback);
    EXPECT_EQ(POS(User().posFoundX, User().posFoundY), want.found);
    EXPECT_EQ(User().GetFoundPosDir(want.fallback), want.direction);
  }
}

TEST_F(ShapeFit, WithoutRoomForTwoCellsTheFallbackIsTheSingleCellWithNoDirection) {
  Lay({
      "#.#",
      ".#.",
  });
  // The three free cells touch only at corners, so even I2 fails. D1 comes back without a place:
  // posFoundX is -1 and the direction Max, which callers must expect.
  EXPECT_EQ(User().GetCurrentEnableBlock(E_ShapeType::O6), E_ShapeType::D1);
  EXPECT_EQ(User().posFoundX, -1);
  EXPECT_EQ(User().GetFoundPosDir(E_ShapeType::D1), E_Direction::Max);
  EXPECT_EQ(User().GetCurrentEnableBlock(E_ShapeType::D1), E_ShapeType::D1);
}

TEST(Shapes, RotationsReadBackAsTheirDirections) {
  for (E_Direction direction : kDirections) {
    EXPECT_EQ(ShapeHelper::Rotation2Dir(ShapeHelper::Dir2Rotation(direction)), direction);
  }
  // Down is the answer for whatever matches no direction, such as 45 degrees. A negated quaternion
  // is the same turn in space, yet it is not recognised as Right either.
  EXPECT_EQ(ShapeHelper::Rotation2Dir(Euler(0, 0, 45)), E_Direction::Down);
  EXPECT_EQ(ShapeHelper::Rotation2Dir(-QTN::DirRight), E_Direction::Down);
  EXPECT_EQ(ShapeHelper::Rotation2Dir(ShapeHelper::Dir2Rotation(E_Direction::Max)), E_Direction::Down);
}

// From (0, 0) towards the right, this V3 bends downwards to (1, -1). The cells come back through
// the list, and without a list the answer is false.
TEST(Shapes, ARecommendationMayTurnTheOtherWayThanTheFitTest) {
  std::vector<Vec2> cells;
  EXPECT_TRUE(ShapeHelper::MakeRcmd(0, 0, ShapeWalks::V3, VT2::Right, &cells));
  EXPECT_EQ(cells, (std::vector<Vec2>{{0, 0}, {1, 0}, {1, -1}}));
  EXPECT_FALSE(ShapeHelper::MakeRcmd(0, 0, ShapeWalks::V3, VT2::Right, nullptr));
}

}  // namespace
