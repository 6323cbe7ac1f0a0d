/*
 * Checks the tables that the build made, and then how a start copes with missing or broken ones.
 * The first group of tests compares tables with each other and with the code: constants with their
 * rows, shapes with blocks, stages with missions. The second group writes tables of its own into a
 * temporary folder. Both work on the one shared TableManager, so they call Init() to replace what
 * an earlier test has read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/reader/sqlite_db.h"
#include "data/table_manager.h"
#include "support/log_capture.h"
#include "table_files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// The tables that the build made.
class BuiltTables : public ::testing::Test {
 protected:
  // Without this a test could see the tables that another test had written and loaded.
  void SetUp() override { tables.Init(); }

  TableManager& tables = TableManager::Instance();
};

TEST_F(BuiltTables, EveryConstantHasItsRowAndItsValues) {
  // The file is read directly, past TableManager, so that the keys in the code are compared with
  // the rows themselves.
  SQLiteDB database;
  database.Open(BaseDB::PackagedFolder() + "/gamevaluedb.bytes");
  SQLiteQuery rows(database, "SELECT * FROM info;");
  std::set<std::string> keys;
  while (rows.Step()) keys.insert(rows.GetString("s_Index"));
  const std::vector<std::string_view> known = GameValue::Keys();
  EXPECT_EQ(known.size(), 45u);
  // Order does not matter, but both sides must match one to one: a row without a constant fails
  // just as a constant without a row does.
  EXPECT_THAT(keys, UnorderedElementsAreArray(known.begin(), known.end()));

  EXPECT_EQ(GameValue::BOARD_SIZE_X(), 9);
  // The whole board, 9 by 9 cells.
  EXPECT_EQ(GameValue::MAX_BOARD_COUNT(), 81);
  EXPECT_EQ(GameValue::MAX_NEXT_BLOCK(), 3);
  EXPECT_EQ(GameValue::TILE_GAP().front(), 76);
  EXPECT_EQ(GameValue::LineOrder().size(), 9u);
  EXPECT_FLOAT_EQ(GameValue::TURN_INTERVAL_TIME_HALF(), GameValue::TURN_INTERVAL_TIME() / 2);
  EXPECT_EQ(GameValue::Reward_Point().size(), 5u);
  // One entry for each account level, so raising the highest level needs a longer list as well.
  EXPECT_EQ(GameValue::LevelExp().size(), static_cast<size_t>(GameValue::AccoutMaxLevel()));
  EXPECT_EQ(GameValue::LineClearProduct().size(), 3u);
  EXPECT_GE(GameValue::CrossLineClearProduct().size(), 2u);
  EXPECT_EQ(GameValue::NoSpaceChangeProduct().size(), 2u);
  EXPECT_EQ(GameValue::DrawBoardDisappearTime().size(), 2u);
}

TEST_F(BuiltTables, EveryTableIsRead) {
  EXPECT_NE(tables.GetBlockInfo("D1"), nullptr);
  // The key is itself a constant, so this also shows that the constant names an existing tile.
  EXPECT_NE(tables.GetTileInfo(GameValue::NormalTile()), nullptr);
  EXPECT_NE(tables.GetSoundInfo(E_SoundIndex::Click), nullptr);
  EXPECT_NE(tables.GetExploreMatchInfo(3), nullptr);
  for (int entry : {602001, 602003, 602004, 602005, 602101, 602102}) {
    const Table::CollectionInfo* collection = tables.GetCollectionInfo(entry);
    ASSERT_NE(collection, nullptr) << entry;
    EXPECT_FALSE(collection->Array_LevelUpCost.empty()) << entry;
  }
  EXPECT_NE(tables.GetSkillInfo(90101), nullptr);
  EXPECT_FALSE(tables.GetString("ui_common_OK").empty());
}

// A saved game restores its tray by these ids, and the endless game draws only from them.
TEST_F(BuiltTables, EachDrawableShapeHasABlockOfItsName) {
  for (const char* shape :
       {"D1", "I2", "V3", "I3", "I4", "O4", "S4", "Z4", "J4", "L4", "T4", "J5", "L5", "O6", "U5", "S5", "Z5", "X5"}) {
    const Table::BlockInfo* block = tables.GetBlockInfo(shape);
    ASSERT_NE(block, nullptr) << shape;
    const Table::BlockShapeDol choice = block->GetBlockShapeDol();
    // The index of the block, the name of its shape and the row of its stone have to agree. A
    // shape renamed in just one place fails here.
    EXPECT_EQ(EnumName(choice.e_Shape), shape);
    EXPECT_NE(tables.GetDolInfo(choice.s_DolIndex), nullptr) << shape;
  }
}

// Every stage is a round with a mission, in every group that a matching can name.
TEST_F(BuiltTables, EveryGroupThatAMatchingNamesIsThere) {
  std::vector<std::string> groups = {"mini_fixed", "mini_rotation", "se001", "se002", "st0001"};
  for (int level = 1; level <= 20; ++level) {
    // Three digits as in the file names: level 7 gives "sc007".
    groups.push_back(fmt::format("sc{:03}", level));
    groups.push_back(fmt::format("co{:03}", level));
  }
  // Levels between two entry levels get the same run, so a group can be listed more than once;
  // loading it again is answered from memory.
  for (int entry_level = 1; entry_level <= GameValue::AccoutMaxLevel(); ++entry_level) {
    if (const Table::ExploreMatchInfo* run = tables.GetExploreMatchInfo(entry_level)) {
      // The enumerators are in upper case and the files in lower case: EX001 becomes "ex001".
      for (const IngameData::E_StageFile area : run->Array_Area) groups.push_back(Helper::ToLower(EnumName(area)));
    }
  }
  for (const std::string& group : groups) {
    ASSERT_TRUE(tables.LoadStageGroup(group)) << group;
    const Table::StageGroup& stages = *tables.GetStageGroupInfo(group);
    ASSERT_FALSE(stages.empty()) << group;
    for (const auto& [id, stage] : stages) {
      EXPECT_EQ(stage.e_ModeType, E_ModeType::Round) << group << " " << id;
      // A stage refers to its mission by index, and a misspelt index would otherwise show only
      // when the stage is looked up in play.
      EXPECT_NE(tables.GetMissionInfo(stage.s_MissionIndex), nullptr) << group << " " << id;
    }
  }
  EXPECT_EQ(tables.GetStageGroupInfo("st0001")->size(), 15u);
}

TEST_F(BuiltTables, LookUpsLogOnlyWhereTheirTableSaysSo) {
  LogCapture log;
  EXPECT_EQ(tables.GetDolInfo(""), nullptr);
  EXPECT_EQ(tables.GetBlockInfo(""), nullptr);
  EXPECT_EQ(tables.GetSkillInfo(12), nullptr);
  EXPECT_EQ(tables.GetNeonInfo("nothing"), nullptr);
  EXPECT_EQ(tables.GetEnumPerfabInfo("nothing"), nullptr);
  EXPECT_EQ(tables.GetExploreMatchInfo(0), nullptr);
  // Empty keys are silent in the stone and block tables, and unknown keys are silent in the skill,
  // neon, prefab and explore tables.
  EXPECT_THAT(log.errors, IsEmpty());

  EXPECT_EQ(tables.GetDolInfo("nothing"), nullptr);
  EXPECT_EQ(tables.GetFuncInfo(5), nullptr);
  EXPECT_EQ(tables.GetMissionInfo("nothing"), nullptr);
  // The whole list is compared, texts and order included, so a reworded message or an extra error
  // fails the test.
  EXPECT_THAT(log.errors,
              ElementsAre("테이블 정보가 없음 : GetDolInfo() - nothing", "테이블 정보가 없음 : GetItemInfo() - 5",
                          "테이블 정보가 없음 : GetMissionInfo() - nothing"));
}

TEST_F(BuiltTables, ASecondStartReadsEverythingAgainAndForgetsTheStageGroups) {
  ASSERT_TRUE(tables.LoadStageGroup("mini_fixed"));
  const Table::BlockInfo* before = tables.GetBlockInfo("D1");
  tables.Init();
  EXPECT_NE(tables.GetBlockInfo("D1"), nullptr);
  // `before` is only tested for null. The second Init() has read the records anew, so the old
  // pointer must not be followed.
  EXPECT_EQ(tables.GetBlockInfo("D1")->s_Index, before ? "D1" : "");
  LogCapture log;
  // The group was loaded before the second Init() and must be loaded again before its stages can
  // be found.
  EXPECT_EQ(tables.GetStageInfo("mini_fixed", 1), nullptr);
  EXPECT_THAT(log.errors, ElementsAre("테이블 정보가 없음 : GetStageInfo() - mini_fixed, 1"));
}

TEST(TableManagerStart, ATableThatIsMissingLeavesTheOthersRead) {
  TableFiles files;
  // Only one constant has a row here, and Init() still has to come to its end.
  files.Write("gamevaluedb", {"s_Index", "sa_Value"}, {{{"s_Index", "MaxNextBlock"}, {"sa_Value", "3"}}});
  files.WriteRecords<Table::SkillInfo>("skilldb", {{{"i_Index", "90101"}}});
  TableManager& tables = TableManager::Instance();
  tables.Init();
  EXPECT_NE(tables.GetSkillInfo(90101), nullptr);  // read after the missing neon table
  EXPECT_EQ(GameValue::MAX_NEXT_BLOCK(), 3);
}

TEST(TableManagerStart, ABrokenRowEndsTheStartAfterTheTablesBeforeIt) {
  TableFiles files;
  files.WriteRecords<Table::GimmickInfo>("gimmickdb", {{{"s_Index", "owl"}, {"sa_MoveRange", "1"}}});
  // The first mission is valid. In the second, "Lose" names no process, so reading that row
  // throws.
  files.WriteRecords<Table::MissionInfo>("missiondb",
                                         {{{"s_Index", "lines"}}, {{"s_Index", "odd"}, {"e_Process", "Lose"}}});
  // Written as a sound table, so that the missing lamp below can only mean that the start never
  // got this far.
  files.WriteRecords<Table::NeonInfo>("neondb", {{{"s_Index", "lamp"}}});
  TableManager& tables = TableManager::Instance();
  // A broken row ends the start with an exception, whereas a missing file is passed over.
  EXPECT_THROW(tables.Init(), TableError);
  LogCapture log;
  EXPECT_NE(tables.GetGimmickInfo("owl"), nullptr);
  EXPECT_NE(tables.GetMissionInfo("lines"), nullptr);
  EXPECT_EQ(tables.GetNeonInfo("lamp"), nullptr);  // read after the missions
}

}  // namespace
