#include "rules/small_board.h"

namespace {

using Picture = std::vector<std::string>;
using Pushes = SmallBoard;

// A loop round the lower left square: right, up, left, down.
const SmallBoard::Tiles kLoop{
    {{0, 0}, "tile_push_right"}, {{1, 0}, "tile_push_up"}, {{1, 1}, "tile_push_left"}, {{0, 1}, "tile_push_down"}};

TEST_F(Pushes, ALoopWithAGapMovesEachRunFromItsFront) {
  Lay({"xxx", "b..", "rg."}, kLoop);
  EXPECT_TRUE(Board().PushDolByTile());
  // Green leads red into the gap, and blue follows into the cell that red has left.
  EXPECT_EQ(Show(), (Picture{"xxx", ".g.", "br."}));
}

TEST_F(Pushes, AFullLoopWaitsForAStoneThatIsStillSliding) {
  Lay({"xxx", "yb.", "rg."}, kLoop);
  ASSERT_TRUE(Board().PushDolByTile());
  EXPECT_FALSE(Board().PushDolByTile());
  EXPECT_EQ(Show(), (Picture{"xxx", "bg.", "yr."}));
  RunSeconds(1);
  EXPECT_TRUE(Board().PushDolByTile());
  EXPECT_EQ(Show(), (Picture{"xxx", "gr.", "by."}));
}

TEST_F(Pushes, TilesThatPushAtEachOtherStaySingleAndSwapNothing) {
  Lay({"xxx", "rg."}, {{{0, 0}, "tile_push_right"}, {{1, 0}, "tile_push_left"}});
  EXPECT_EQ(Board().Pushes.list_DotPush.size(), 2u);
  EXPECT_FALSE(Board().PushDolByTile());
  EXPECT_EQ(Show(), (Picture{"xxx", "rg."}));
}

TEST_F(Pushes, ALineBlockedAtItsFrontMovesNothing) {
  Lay({"xxxx", "rgb3"}, {{{0, 0}, "tile_push_right"}, {{1, 0}, "tile_push_right"}, {{2, 0}, "tile_push_right"}});
  EXPECT_FALSE(Board().PushDolByTile());
  EXPECT_EQ(Show(), (Picture{"xxxx", "rgb3"}));
}

}  // namespace
