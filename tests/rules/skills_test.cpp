/*
 * Runs skills from the skill table on small drawn boards and compares the picture afterwards. A
 * skill is made from its table index, started with Use, given a target by a tap or set off with
 * Apply, and then left some seconds of frames to finish. Most outcomes are made certain by drawing
 * a board with one possible target. The callback passed to Use counts how often a skill reports
 * its end.
 */
#include "data/records/skills.h"
#include "board/base_tile.h"
#include "board/pieces/base_capsule.h"
#include "data/table_manager.h"
#include "engine/base/random.h"
#include "engine/ui/sprite.h"
#include "rules/mode/ingame_mission.h"
#include "rules/skills/random_skills.h"
#include "rules/skills/tap_skills.h"
#include "rules/small_board.h"

namespace {

using Picture = std::vector<std::string>;

class Skills : public SmallBoard {
 protected:
  // Looks up the table row, lets the container create the skill class for the row's type, and
  // binds it to the current board at that level. The board must therefore be laid first.
  BaseSkill& Make(int index, int level = 1) {
    const Table::SkillInfo* info = TableManager::Instance().GetSkillInfo(index);
    EXPECT_NE(info, nullptr) << index;
    BaseSkill* skill = SkillContainer::SetSkill(info->e_SkillType, Mode().GetNode());
    EXPECT_NE(skill, nullptr) << index;
    skill->SetInfo(&Board(), info, level, 0);
    return *skill;
  }

  // Uses the skill as a slot does: a tap skill on `tap`, any other at once, then waits for the board to settle.
  bool Fire(BaseSkill& skill, std::optional<POS> tap = std::nullopt) {
    // Starts the count afresh, so that a caller may expect exactly one end for each use.
    ends = 0;
    // A refused skill may already have called back inside Use, so `ends` can be 1 although this
    // returns false.
    if (!skill.Use([this](int) { ++ends; })) return false;
    if (auto* tapped = dynamic_cast<TapSkill*>(&skill)) {
      if (tap) tapped->Selected_Tile(tap->x, tap->y);
    } else {
      skill.Apply();
    }
    RunSeconds(6);
    return true;
  }

  int ends = 0;
};

// Pictures run from the top row down while `tap` counts y from the bottom: POS{0, 0} is the first
// letter of the last string. Without a tap the skill finds its own target.
struct Case {
  const char* name;
  int skill;
  int level;
  Picture before;
  std::optional<POS> tap;
  Picture after;
};

// Every board has a single candidate where a skill draws its target, so that each outcome is certain.
const Case kCases[] = {
    {"a hammer in the corner hits the four cells of its scope on the board",
     90001,
     1,
     {"xxxxx", "rgbr.", "rgbr.", "rgbr."},
     POS{0, 0},
     {"xxxxx", "rgbr.", "..br.", "..br."}},
    {"a wider hammer of a higher level", 90001, 4, {"rgbr.", "rgbr.", "rgbr."}, POS{2, 1}, {".....", ".....", "....."}},
    {"a row is cleared and what stands above drops by one cell",
     90004,
     1,
     {"r.g..", "bbb..", "yy..."},
     POS{0, 1},
     {".....", "r.g..", "yy..."}},
    {"the stones above a row drop by at most one cell",
     90005,
     1,
     {"xxxxx", "r....", "r.g..", "y...."},
     POS{0, 0},
     {"xxxxx", "r....", "r....", "y.g.."}},
    {"a created stone goes only to the free cells of the scope",
     90002,
     4,
     {".....", ".r...", "....."},
     POS{1, 0},
     {".....", ".r...", "yyy.."}},
    {"a changing creation turns plain stones and leaves the others",
     90003,
     1,
     {"xxxxx", ".....", "r3b..", "....."},
     POS{1, 1},
     {"xxxxx", ".G...", "G3G..", ".G..."}},
    {"a random hammer aims at the only stone and hits it once",
     90101,
     1,
     {"....", ".3..", "...."},
     std::nullopt,
     {"....", ".2..", "...."}},
    {"a scope bomb strikes a cross of five around the only free cell",
     90105,
     1,
     {"xxrxx", "xxrxx", "rr.rr", "xxrxx", "1xrxx"},
     std::nullopt,
     {"xx.xx", "xx.xx", ".....", "xx.xx", "1x.xx"}},
    {"a deleting skill takes the one stone of its kind",
     90106,
     1,
     {"xxxx", "r3bx", "rgbx"},
     std::nullopt,
     {"xxxx", "r.bx", "rgbx"}},
    {"a quake acts on the bottom row whatever the board holds",
     90108,
     1,
     {"r..", "gb.", "..."},
     std::nullopt,
     {"...", "r..", "gb."}},
    {"a lightning clears the only row with stones",
     90109,
     1,
     {"...", "rgb", "..."},
     std::nullopt,
     {"...", "...", "..."}},
};

TEST_F(Skills, ChangeTheBoardAsTheirKindSays) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Lay(test.before);
    BaseSkill& skill = Make(test.skill, test.level);
    ASSERT_TRUE(Fire(skill, test.tap));
    EXPECT_EQ(Show(), test.after);
    EXPECT_EQ(ends, 1);
  }
}

// Cells (1, 0) and (2, 0) are both free, so either may get the bomb; the x tile at (3, 0) must
// not.
TEST_F(Skills, ARandomCreationFillsOneFreeCell) {
  Lay({"xxxx", "r..x"});
  ASSERT_TRUE(Fire(Make(90102)));
  const Picture board = Show();
  EXPECT_TRUE(board[1] == "rB.x" || board[1] == "r.Bx") << board[1];
}

TEST_F(Skills, AChangingCreationRoundTheOnlyPlainStoneTurnsIt) {
  Lay({"xxxx", "r3bx", "3y3x", "b3rx"});
  // Five plain stones are on the board. Ice on the four in the corners leaves the yellow one at
  // (1, 1) as the only target. Show() reads stone kinds and not capsules, so the corners keep
  // their letters in the picture.
  User().GetDol(0, 0)->SetCapsuleInfo("ice_1", true);
  User().GetDol(2, 2)->SetCapsuleInfo("ice_1", true);
  User().GetDol(2, 0)->SetCapsuleInfo("ice_1", true);
  User().GetDol(0, 2)->SetCapsuleInfo("ice_1", true);
  BaseSkill& skill = Make(90104);
  ASSERT_TRUE(Fire(skill));
  EXPECT_EQ(skill.PreFindPos().at(0), POS(1, 1));
  EXPECT_EQ(Show(), (Picture{"xxxx", "r3bx", "3G3x", "b3rx"}));
}

TEST_F(Skills, AHammerInTheEndlessGameIsAimedOnlyAtFilledCells) {
  Lay({"r..", "..."});
  BaseSkill& skill = Make(90001);
  ASSERT_TRUE(skill.Use([](int) {}));
  // Use alone starts the aiming and dims the tiles that cannot be chosen. No tile is tapped here,
  // so Cancel has to take the dimming away again.
  const auto dimmed = [](int x, int y) { return Board().GetBaseTile(x, y)->sprite_Dimm->IsShown(); };
  EXPECT_FALSE(dimmed(0, 1));
  EXPECT_TRUE(dimmed(1, 1));
  skill.Cancel();
  for (POS cell : User().Cells()) EXPECT_FALSE(dimmed(cell.x, cell.y));
}

TEST_F(Skills, TheLowestSixFreeCellsAloneAreCandidatesOfTheLowCreation) {
  Lay({"rr..r..", "..rr.rr"});
  BaseSkill& skill = Make(90103);
  // Seven cells are free: x 0, 1 and 4 in the bottom row, and 2, 3, 5 and 6 above. Counted from
  // the bottom left, (6, 1) is the seventh. Nothing is applied, so the board stays the same for
  // every draw. With seven equally likely cells, 40 draws would miss that one only about once in
  // 500 runs.
  for (int use = 0; use < 40; ++use) {
    ASSERT_TRUE(skill.Use([](int) {}));
    ASSERT_NE(skill.PreFindPos().at(0), POS(6, 1));
  }
}

TEST_F(Skills, ThoseWithoutACandidateEndAtOnceAndReportIt) {
  // The full board has no free cell for a creation or the scope bomb, and no stone of the kind
  // that the deleting skill takes.
  Lay({"rg", "by"});
  for (const int index : {90102, 90103, 90105, 90106}) {
    BaseSkill& skill = Make(index);
    int ends = 0;
    EXPECT_FALSE(skill.Use([&](int) { ++ends; })) << index;
    EXPECT_TRUE(skill.b_NotUse());
    // No frame has run since Use, so the end was reported from within the call itself.
    EXPECT_EQ(ends, 1);
  }
  EXPECT_EQ(SkillContainer::SetSkill(E_SkillType::AddSkillGage, Mode().GetNode()), nullptr);
}

TEST_F(Skills, ACapsuleGoesOnAPlainStoneAndNoCascadeFollows) {
  Lay({"3r3", "3.3"});
  BaseSkill& skill = Make(90107);
  ASSERT_TRUE(skill.Use([this](int) { ++ends; }));
  EXPECT_EQ(skill.PreFindPos().at(0), POS(1, 1));
  skill.Apply();
  // Checked before any frame runs: this skill ends inside Apply.
  EXPECT_EQ(ends, 1);
  ASSERT_TRUE(User().GetDol(1, 1)->IsActiveCapsule());
  EXPECT_EQ(User().GetDol(1, 1)->Capsule->GetCapsuleType(), "soap_bubble");
  EXPECT_FALSE(User().b_LoopMainProcess);
}

TEST_F(Skills, TheMagnetPacksStonesAgainstTheSideAndAFixedOneBlocks) {
  Lay({"xxxxx", "r.g..", ".gC.b"});
  auto& magnet = static_cast<Skill_Magnetic&>(Make(90006));
  ASSERT_TRUE(magnet.Use([this](int) { ++ends; }));
  magnet.Selected_MagneticDir(E_Direction::Left);
  RunSeconds(3);
  // In the bottom row the crate keeps its place at x = 2. Green slides to the edge at 0, while
  // blue, coming from 4, stops against the crate at 3.
  EXPECT_EQ(Show(), (Picture{"xxxxx", "rg...", "g.Cb."}));

  // Without a control for the direction, it pulls down.
  Lay({"r.g..", "....."});
  ASSERT_TRUE(Fire(Make(90006)));
  EXPECT_EQ(Show(), (Picture{".....", "r.g.."}));
}

TEST_F(Skills, APlayersSkillScoresItsUseAndTheOpponentsDoesNot) {
  Lay({"..."});
  BaseSkill& skill = Make(90005);
  const int before = IngameMission::i_PlayScore;
  ASSERT_TRUE(Fire(skill, POS{0, 0}));
  EXPECT_EQ(IngameMission::i_PlayScore, before + skill.i_UseScore);
  // With a use score of zero, the comparisons above and below would hold whether or not a use was
  // scored.
  EXPECT_GT(skill.i_UseScore, 0);

  // A slot index of -1 marks the use as the opponent's. The total must stay at one use score, not
  // rise to two.
  skill.i_SlotIndex = -1;
  ASSERT_TRUE(Fire(skill, POS{0, 0}));
  EXPECT_EQ(IngameMission::i_PlayScore, before + skill.i_UseScore);
}

TEST_F(Skills, TheTrayChangeMarksEveryBlockOfTheTray) {
  Lay({"r.."});
  ASSERT_TRUE(Fire(Make(90007)));
  for (int slot = 0; slot < TableBlockContainer::GetNextCount(); ++slot) {
    EXPECT_EQ(TableBlockContainer::GetNextBlockInfo(slot)->DolIndex(), "coin_stone") << slot;
  }
}

}  // namespace
