/*
 * Checks the account that the soak keeps of which game mechanisms its runs have exercised. Some
 * tests work on text alone: they hand summary lines to the functions that name what is still
 * missing. The others start the game through PlayedGame, to compare the lists of defined, expected
 * and unplayable mechanisms with one another and to let an Exercise watch a real board change
 * frame by frame.
 */
#include "soak/exercise.h"

#include <gmock/gmock.h>

#include "board/pieces/base_capsule.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "soak/soak.h"
#include "support/played_game.h"
#include "support/temp_folder.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

using Names = std::vector<std::string>;

// `missing` is compared as a whole vector, so its names have to stand in the order of kExpected.
struct Case {
  const char* name;
  const char* summary;
  Names missing;
};

// Has to stay above kCases, which copies it while the file's globals are set up in order of
// definition.
const Names kExpected = {"ability:MoveLeftNLC", "capsule:ice_1", "skill:SelectHammer"};

// A name counts only as a whole word in the list between "exercised" and the next comma. The last
// case tries both directions: ability:MoveLeft is shorter than the expected name and
// capsule:ice_10 longer than capsule:ice_1, and neither may match.
const Case kCases[] = {
    {"no game", "", kExpected},
    {"one game that exercised some",
     "seed 1: InfiniteGame=1; 0 refused, scenes Ingame, exercised ability:MoveLeftNLC skill:SelectHammer, stages a:1\n",
     {"capsule:ice_1"}},
    {"two games that exercised all between them",
     "seed 1: x; scenes Lobby, exercised ability:MoveLeftNLC, stages a:1\n"
     "seed 2: x; scenes Lobby, exercised capsule:ice_1 skill:SelectHammer, stages\n",
     {}},
    {"a game that exercised nothing", "seed 3: x; scenes Lobby, exercised , stages a:1\n", kExpected},
    {"a name among the stages is no mechanism exercised",
     "seed 4: x; scenes Lobby, exercised ability:MoveLeftNLC capsule:ice_1, stages skill:SelectHammer\n",
     {"skill:SelectHammer"}},
    {"a game whose line has no such field", "seed 5: x; scenes Lobby skill:SelectHammer\n", kExpected},
    {"a part of a name is not the name", "seed 6: x; scenes Lobby, exercised ability:MoveLeft capsule:ice_10, stages\n",
     kExpected},
};

TEST(Unexercised, NamesTheExpectedMechanismsThatNoLineOfTheSummaryExercised) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Unexercised(kExpected, test.summary), test.missing);
  }
}

TEST(Unexercised, ReadsTheTablesItselfToNameTheRowsThatNoGameExercised) {
  const TempFolder folder;
  // The line credits the owl alone, so the owl must be absent from the answer while the other two
  // names stay in it.
  const Names missing = UnexercisedMechanisms(Options{.data_dir = folder.Path()}, "seed 1: x, exercised gimmick:owl,");
  EXPECT_THAT(missing, Contains("capsule:ice_3"));
  EXPECT_THAT(missing, Contains("ability:MoveLeftNLC"));
  EXPECT_THAT(missing, Not(Contains("gimmick:owl")));
}

class Mechanisms : public PlayedGame {};

TEST_F(Mechanisms, AreThoseThatTheGameDefinesLessTheUnplayable) {
  // An ASSERT that fails inside Boot only leaves Boot; this wrapper ends the test too, before it
  // asks a game that never started.
  ASSERT_NO_FATAL_FAILURE(Boot());
  const Names defined = DefinedMechanisms();
  const Names expected = ExpectedMechanisms();
  for (const auto& [name, reason] : UnplayableMechanisms()) {
    EXPECT_THAT(defined, Contains(name)) << "an unplayable mechanism that the game does not define";
    EXPECT_THAT(expected, Not(Contains(name)));
    EXPECT_FALSE(reason.empty()) << name;
  }
  // The loop looks only at unplayable names. The sum also catches a defined mechanism that is in
  // neither list.
  EXPECT_EQ(expected.size() + UnplayableMechanisms().size(), defined.size());
  EXPECT_EQ(std::ranges::count_if(expected, [](std::string_view name) { return name.starts_with("mission:"); }), 12)
      << "the checks that a mission can install";
  for (const char* name :
       {"ability:MoveLeftNLC", "ability:TransferByUser", "ability:NeonImmune", "capsule:ice_3", "capsule:safe",
        "gimmick:owl", "function:Bomb", "function:SkillGaugeAdd", "skill:Magnet", "skill:SemiCreateDol",
        "mission:Gain.Score", "mission:Occupy.TilePaint", "map:tile.GenBan", "map:stone.GroupClone"}) {
    EXPECT_THAT(expected, Contains(name));
  }
  for (const char* name : {"ability:Max", "gimmick:neon_broken", "skill:AddSkillGage", "gimmick:surprise",
                           "mission:Occupy.Score", "map:stone.Type"}) {
    EXPECT_THAT(expected, Not(Contains(name)));
  }
}

TEST_F(Mechanisms, AreExercisedAsTheBoardChangesFromFrameToFrame) {
  ASSERT_NO_FATAL_FAILURE(StartEndless());
  Exercise exercise;
  // Set before the board is touched, so that the watch sees the stone and its capsule before the
  // hit as well as after.
  driver->SetFrameWatch([&] { exercise.Watch(); });
  ClientUser& user = Board();
  BaseDol* dol = nullptr;
  for (const POS& cell : user.Cells()) {
    if (!user.HasDol(cell) && user.BoardInfo->IsEnableDraw(cell)) {
      dol = user.CreateMapDol(cell.x, cell.y, "stone_rose", true, false);
      break;
    }
  }
  // `dol` stays null when no cell is both free and open to drawing.
  ASSERT_NE(dol, nullptr);
  dol->SetCapsuleInfo("ice_2", true);
  // One frame with the capsule merely lying there: being on the board does not count as exercised.
  driver->Step();
  EXPECT_THAT(exercise.Done(), IsEmpty());

  // A single hit on the stone, with time afterwards for it to play out. It must be credited to
  // ice_2 and not to ice_1 as well.
  user.ClearCliBlock(dol->CurPos, E_AttackType::Item, 1);
  driver->Wait(3);
  EXPECT_THAT(exercise.Done(), Contains("capsule:ice_2"));
  EXPECT_THAT(exercise.Done(), Not(Contains("capsule:ice_1")));
}

}  // namespace
