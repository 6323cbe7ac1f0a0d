/*
 * Lays small boards drawn as text, lets one cascade run and compares the picture that is left.
 * Most abilities are rows of one table; those that need a real placement or a count of the
 * remaining stones have tests of their own. Rows are drawn from the top down, so cell (0, 0) is
 * the first character of the last string.
 */
#include "rules/small_board.h"

namespace {

using Picture = std::vector<std::string>;
class Abilities : public SmallBoard {
 protected:
  // Counts the cells that hold a stone; the x cells of the pictures are not among them.
  static int Stones() {
    return static_cast<int>(std::ranges::count_if(User().Cells(), [](POS cell) { return User().HasDol(cell); }));
  }
};

struct Case {
  const char* name;
  Picture before;
  Picture after;
  // Special tiles by cell and name, for the rows that need one.
  SmallBoard::Tiles tiles = {};
};

// One cascade after a placement: the abilities act once, in its first pass.
const Case kCases[] = {
    {"a beetle walks one cell its way", {"xxxxx", "..<.v", "....."}, {"xxxxx", ".<...", "....v"}},
    {"a beetle at the edge or before a stone stays", {"xxxx", "<..^", "r>g."}, {"xxxx", "<..^", "r>g."}},
    {"a beetle on a push tile leaves the moving to the tile",
     {"xxxx", ".<.."},
     {"xxxx", ".<.."},
     {{{1, 0}, "tile_push_down"}}},
    {"a boxed-in frog stays", {"xxxx", "rfrx"}, {"xxxx", "rfrx"}},
    {"a frog with one free neighbour always goes there", {"xxxx", "r.rx", "rfxx"}, {"xxxx", "rfrx", "r.xx"}},
    {"an egg under a stone cracks, and one with nothing above is left", {"xxx", "r..", "E.E"}, {"xxx", "r..", "e.E"}},
    {"an egg in its last form breaks", {"xxx", "r..", "e.."}, {"xxx", "r..", "..."}},
    {"lanterns turn after a placement that clears nothing", {"xxx", "L.l"}, {"xxx", "l.L"}},
    {"a bud waits for a clear", {"xxxx", "u...", "rgb."}, {"xxxx", "u...", "rgb."}},
    {"a bud flowers when a line clears, then drops onto the cleared row",
     {"xxxx", "u...", "rgbr"},
     {"xxxx", "....", "w..."}},
    {"a cracker in a cleared line takes the run of crackers beside it",
     {"xxxxx", ".kkkk", "rgbrk"},
     {"xxxxx", ".....", "....."}},
    {"a cracker's run stops at a gap", {"xxxxx", "kr.kk", "rgbrk"}, {"xxxxx", ".....", "kr..."}},
};

TEST_F(Abilities, StonesActAfterAPlacementAsTheirKindSays) {
  for (const Case& test : kCases) {
    // Names the row in a failure's message, since all rows share the same check.
    SCOPED_TRACE(test.name);
    Lay(test.before, test.tiles);
    Resolve();
    EXPECT_EQ(Show(), test.after);
  }
}

TEST_F(Abilities, AStonePlacedByThePlayerIsNotPushedInItsFirstPass) {
  Lay({"xxx", "..."}, {{{0, 0}, "tile_push_right"}});
  Deal("D1");
  driver->Place(0, {0, 0});
  ASSERT_TRUE(driver->WaitUntilReady());
  // The placed stone is still at (0, 0) after the cascade of its own placement. The next one
  // pushes it to (1, 0), which is the second character of the last row.
  EXPECT_EQ(Show(), (Picture{"xxx", "y.."}));
  Resolve();
  EXPECT_EQ(Show()[1][1], 'y');
}

TEST_F(Abilities, AMushroomClearedInALineThrowsItsStonesOntoFreeCells) {
  Lay({"xxxx", "....", "rgbm"});
  Resolve();
  // The line takes its four stones away, so the two counted are the thrown ones. Where they land
  // is not checked.
  EXPECT_EQ(Stones(), 2);
}

TEST_F(Abilities, AGeneratorThatHoldsAZapperShootsAwayStonesOfItsTargets) {
  Lay({"xxxxx", "rr3..", "bbbbz"}, {{{4, 0}, "tile_generator_preview"}});
  // The generator holds the zapper inside it, so its cell counts as empty and the bottom row is no
  // complete line.
  EXPECT_FALSE(User().HasDol(4, 0));
  Resolve();
  EXPECT_EQ(Stones(), 1) << Show()[2];
}

}  // namespace
