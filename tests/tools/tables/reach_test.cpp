/*
 * Builds a small content by hand, in which a row is either linked to the one stage or left out of
 * reach on purpose, and checks the lines that Unreached returns for it. Links start from the stage
 * group, the collection, the explore row and a game value, and run on from row to row through
 * columns that hold another row's key. One test looks at rows, the other at stage features,
 * mission checks and function kinds that go unused.
 */
#include "tables/reach.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tables/schema.h"
#include "tables/stage_source.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// One stage and a few rows for each way in which a row is reached, beside rows that nothing brings in.
Content Fixture() {
  Content content;
  // Every table starts with its schema's columns and no rows, so those that get no rows below
  // still have their headers.
  for (const auto& [name, schema] : TableSchemas()) {
    content.tables[name].columns.assign(schema.columns.begin(), schema.columns.end());
  }
  // Replaces the whole table, columns included, so only the columns named in the text remain.
  const auto put = [&](std::string_view name, std::string_view csv) {
    content.tables[std::string(name)] = SourceTable::FromCsv(csv, fmt::format("{}.csv", name));
  };
  // One chain runs placed_stone, next_stone, target_stone, function 1001, each found through
  // another column. supplied_stone names zapped_stone only as something to delete, which does not
  // count as reaching it. lonely_stone has links of its own, to behind_stone and 2001, but is
  // itself named only by the unreached lost_block.
  put("doldb",
      "s_Index,s_NextDol,e_Ability,sa_AbilityDol,i_PostIndex\n"
      "placed_stone,next_stone,,,0\n"
      "next_stone,,TransferByUser,target_stone,0\n"
      "target_stone,,,,1001\n"
      "changed_stone,,,,0\n"
      "supplied_stone,,DeleteDolByGenTile:1,zapped_stone,7001\n"
      "boxed_stone,,,,0\n"
      "block_stone,,,,0\n"
      "skill_stone,,,,0\n"
      "gimmick_stone,,,,0\n"
      "lonely_stone,behind_stone,,,2001\n"
      "behind_stone,,,,0\n"
      "zapped_stone,,,,0\n"
      "picked_stone,,,,0\n");
  put("zfuncbombdb", "i_Index\n1001\n1002\n");
  put("zfuncturndb", "i_Index\n2001\n");
  // Reached through supplied_stone's i_PostIndex, the box in turn reaches boxed_stone.
  put("zfuncrandboxdb", "i_Index,sa_Dol\n7001,boxed_stone\n");
  put("blockdb",
      "s_Index,sa_ShapeDol\n"
      "plain_block,D1:block_stone\n"
      "first_block,D1:block_stone\n"
      "hurdle_block,I2:block_stone\n"
      "lost_block,D1:lonely_stone\n");
  put("capsuledb", "s_Index,s_NextCapsule\ncover,cracked_cover\ncracked_cover,\nskill_cover,\nlost_cover,\n");
  // sa_AbilityTarget holds a gimmick and a stone in one list, and both must be reached.
  put("gimmickdb",
      "s_Index,s_Next,sa_AbilityTarget\n"
      "rail_gimmick,hit_gimmick,\n"
      "hit_gimmick,,thrown_gimmick/gimmick_stone\n"
      "thrown_gimmick,,\n"
      "lost_gimmick,,\n");
  put("tiledb", "s_Index,s_NextTile\nbroken_tile,bare_tile\nbare_tile,\nnormal_tile,\nlost_tile,\n");
  // Both values name a tile, but only NormalTileName counts as a link; lost_tile under MaxBoardXY
  // stays unreached.
  put("gamevaluedb", "s_Index,sa_Value\nNormalTileName,normal_tile\nMaxBoardXY,lost_tile\n");
  // What a skill reaches depends on its kind: 90001 creates skill_stone and so reaches it, while
  // 90003 is reached itself but only deletes picked_stone.
  put("skilldb",
      "i_Index,e_Skill,sa_LevelTargetDol,sa_TargetCapsule\n"
      "90001,SelectCreateDol,skill_stone,\n"
      "90002,AddCapsule,,skill_cover\n"
      "90003,DeleteDol,picked_stone,\n"
      "90004,SelectHammer,,\n"
      "90005,SelectHammer,,\n");
  // The Skill entry reaches 90001 and, through the automatic column, 90002. The Gimmick entry's
  // 90005 is not followed as a skill.
  put("collectiondb",
      "i_Index,s_ApplyIndex,s_ApplyIndex_Auto,e_ApplyType\n"
      "602001,90001,90002,Skill\n"
      "606001,90005,,Gimmick\n");
  // The only link to skill 90003.
  put("exploredb", "i_Index,sa_SkillIndex\n101,90003\n");
  // The stage group names "lines" alone, so the check Gain LineClear is used and Gain Score is
  // not.
  put("missiondb", "s_Index,e_TargetType,e_Process\nlines,LineClear,Gain\nunplayed,Score,Gain\n");

  // The legend brings in rows too: s reaches changed_stone and cover besides placed_stone. u
  // stands only in the supply, so supplied_stone shows that the supply is followed as well as the
  // board.
  content.stage_groups = ReadStageSource(R"(
group mini_fixed
s_MissionType = lines
sa_ShapeSets = plain_block
sa_InitialShapes = first_block
sa_Hurdle = 5:hurdle_block
sa_Gimmicks = rail_gimmick
legend t = tile broken_tile
legend s = stone placed_stone RandChange=changed_stone Capsule=cover GenRate=50
legend u = stone supplied_stone
stage 1
board
| t s |
supply
| u . |
)",
                                         "stages.txt");
  return content;
}

TEST(Reach, EachKindOfLinkReachesItsRowAndTheRestIsNamed) {
  const std::vector<std::string> lines = Unreached(Fixture());
  struct Case {
    std::string row;  // table and key
    bool reached;
  };
  const Case cases[] = {
      // placed, supplied and swapped in by a stage
      {"doldb row placed_stone", true},
      {"doldb row supplied_stone", true},
      {"doldb row changed_stone", true},
      {"capsuledb row cover", true},
      {"tiledb row broken_tile", true},
      {"blockdb row plain_block", true},
      {"blockdb row first_block", true},
      {"blockdb row hurdle_block", true},
      {"gimmickdb row rail_gimmick", true},
      // named by a reached row
      {"doldb row next_stone", true},
      {"doldb row target_stone", true},
      {"zfuncbombdb row 1001", true},
      {"zfuncrandboxdb row 7001", true},
      {"doldb row boxed_stone", true},
      {"doldb row block_stone", true},
      {"capsuledb row cracked_cover", true},
      {"gimmickdb row hit_gimmick", true},
      {"gimmickdb row thrown_gimmick", true},
      {"doldb row gimmick_stone", true},
      {"tiledb row bare_tile", true},
      {"doldb row skill_stone", true},
      {"capsuledb row skill_cover", true},
      // held by a slot, an opponent or the board itself
      {"skilldb row 90001", true},
      {"skilldb row 90002", true},
      {"skilldb row 90003", true},
      {"tiledb row normal_tile", true},
      // named by nothing, by an unreached row only, by a column that play does not follow, or only to be taken away
      {"doldb row lonely_stone", false},
      {"doldb row behind_stone", false},
      {"zfuncbombdb row 1002", false},
      {"zfuncturndb row 2001", false},
      {"blockdb row lost_block", false},
      {"capsuledb row lost_cover", false},
      {"gimmickdb row lost_gimmick", false},
      {"tiledb row lost_tile", false},
      {"skilldb row 90004", false},
      {"skilldb row 90005", false},
      {"doldb row zapped_stone", false},
      {"doldb row picked_stone", false},
  };
  for (const Case& c : cases) {
    // The words after the key close it off, so a longer key that begins alike cannot match.
    const auto named = Contains(HasSubstr(c.row + " is reached by no"));
    if (c.reached) {
      EXPECT_THAT(lines, Not(named)) << c.row;
    } else {
      EXPECT_THAT(lines, named) << c.row;
    }
  }
  EXPECT_THAT(lines, Contains("doldb.csv:11: doldb row lonely_stone is reached by no stage, shape set, hurdle, slot, "
                              "opponent or reached row"));
}

TEST(Reach, NamesWhatNoReachedStageUses) {
  const std::vector<std::string> lines = Unreached(Fixture());
  struct Case {
    std::string use;
    bool used;
  };
  // Unreached reports only what is unused, so a case marked true expects its line to be absent.
  const Case cases[] = {
      {"stages: no stage uses the stone map's GenRate", true},
      {"stages: no stage uses the stone map's RandChange", true},
      {"stages: no stage uses the stone map's Capsule", true},
      {"stages: no stage uses the stone map's KeepCount", false},
      {"stages: no stage uses the tile map's GenBan", false},
      {"stages: no stage uses the column sa_InitialShapes", true},
      {"stages: no stage uses the column b_SlideOff", false},
      {"stages: no stage uses the supply type FillFall", true},
      {"stages: no stage uses the supply type FillTop", false},
      {"missiondb: no stage uses the mission check Gain LineClear", true},
      // a mission row that no stage names
      {"missiondb: no stage uses the mission check Gain Score", false},
      {"zfuncbombdb: no stage uses the function kind Bomb", true},
      {"zfuncrandboxdb: no stage uses the function kind RandBox", true},
      // a function that only an unreached stone has
      {"zfuncturndb: no stage uses the function kind Turn", false},
      {"zfunctimedb: no stage uses the function kind Time", false},
  };
  for (const Case& c : cases) {
    if (c.used) {
      EXPECT_THAT(lines, Not(Contains(c.use)));
    } else {
      EXPECT_THAT(lines, Contains(c.use));
    }
  }
}

}  // namespace
