/*
 * Draws small boards as text, kills one special stone on each and compares what is left with the
 * expected outcome. SetOff strikes the cell with an item attack and then runs Resolve, so the
 * board is read only after every follow-up has played out. The outcome is read from the redrawn
 * board, the tile paint, the skill points or the turn count.
 */
#include "board/base_tile.h"
#include "rules/mode/base_game_mode.h"
#include "rules/skills/base_skill.h"
#include "rules/small_board.h"
#include "support/log_capture.h"

namespace {

using Picture = std::vector<std::string>;

class Functions : public SmallBoard {
 protected:
  // Kills the stone on that cell, as a hit from a skill would, and lets the board resolve.
  static void SetOff(POS cell) {
    User().ClearCliBlock(cell, E_AttackType::Item, 1);
    Resolve();
  }
};

// Rows are listed from the top down, so the last string is y 0: the D in the second of four
// strings stands at {2, 2}.
struct Case {
  const char* name;
  Picture before;
  POS hit;
  Picture after;
};

const Case kCases[] = {
    {"a bomb clears the square around it",
     {"xxxxx", "rgbr.", "rBgr.", "rgbr."},
     {1, 1},
     {"xxxxx", "...r.", "...r.", "...r."}},
    {"a bomb at the edge hits only the part of its square on the board",
     {"xxxxx", "rgbr.", "Bgbr.", "rgbr."},
     {0, 1},
     {"xxxxx", "..br.", "..br.", "..br."}},
    {"a bomb sets off the bomb in its blast, which then goes off itself",
     {"xxxxxxx", "rgbrgb.", "rBBgbr.", "rgbrgb."},
     {1, 1},
     {"xxxxxxx", "....gb.", "....br.", "....gb."}},
    {"a rocket clears its row but not its neighbours'",
     {"xxxxx", "rgbr.", "rRbr.", "rgbr."},
     {1, 1},
     {"xxxxx", "rgbr.", ".....", "rgbr."}},
    {"a drill goes off three times, sinking to the floor after each",
     {"xxxxx", "..D..", ".....", "rg.b."},
     {2, 2},
     {"xxxxx", ".....", ".....", "r...."}},
    {"experience, money and extra turns leave only their cell empty", {"xxxxx", "r*$T."}, {1, 0}, {"xxxxx", "r.$T."}},
};

TEST_F(Functions, ActWhenTheirStoneDies) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Lay(test.before);
    SetOff(test.hit);
    EXPECT_EQ(Show(), test.after);
    // Checked for each case because the cases share one fixture.
    EXPECT_TRUE(User().list_Item.empty());
  }
}

TEST_F(Functions, ABoxLeavesOneOfItsStonesInItsPlace) {
  Lay({"xxx", "rX."});
  SetOff({1, 0});
  // Row 1 of the picture is the lowest one here, so this reads the cell that was hit.
  const char left = Show()[1][1];
  EXPECT_NE(std::string_view("GBR|1+").find(left), std::string_view::npos) << left;
}

TEST_F(Functions, PaintColoursTheTilesAroundItsStone) {
  Lay({"xxxx", "....", ".P..", "...."});
  SetOff({1, 1});
  for (POS cell : User().Cells()) {
    // The stone at {1, 1} reaches columns 0 to 2, so only column 3 stays unpainted.
    const bool near = cell.x <= 2 && cell.y <= 2;
    EXPECT_EQ(Board().GetBaseTile(cell.x, cell.y)->e_Paint, near ? E_PaintType::Blue : E_PaintType::None)
        << cell.x << " " << cell.y;
  }
}

TEST_F(Functions, AGaugeStoneChargesBothSlotsByTheirShare) {
  Lay({"xxx", "+.."});
  Mode().SetSkillItemPoint(0, 0);
  Mode().SetSkillItemPoint(1, 0);
  SetOff({0, 0});
  for (const int slot : {0, 1}) {
    // The cast drops the fraction: a gauge of 30 would gain 7, not 7.5.
    EXPECT_EQ(Mode().i_CurSkillPoint[slot], static_cast<int>(0.25f * Mode().UseSkill[slot]->i_MaxGuage)) << slot;
  }
}

TEST_F(Functions, AnExtraTurnStoneGivesItsTurns) {
  Lay({"xxx", "T.."});
  const int turns = Mode().i_ModeCount;
  SetOff({0, 0});
  EXPECT_EQ(Mode().i_ModeCount, turns + 2);
}

}  // namespace
