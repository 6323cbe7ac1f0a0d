/*
 * Writes small stage tables into a temporary folder and checks how TableManager loads a group of
 * stages, keeps it and finds single stages in it. A test writes its records, loads the group and
 * then asks for stages by group name or by kind and number. Look-ups never load a group
 * themselves, so the order of these steps matters. The manager is one shared instance, and its
 * Init() forgets the groups that earlier tests have loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/table_manager.h"
#include "support/log_capture.h"
#include "table_files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StageGroups : public ::testing::Test {
 protected:
  // Runs after `files` is constructed, so Init() already looks in the temporary folder, where no
  // table exists yet.
  void SetUp() override { tables.Init(); }

  TableFiles files;
  TableManager& tables = TableManager::Instance();
};

TEST_F(StageGroups, AGroupIsReadOnceAndFoundByNameOrByKindAndNumber) {
  files.WriteRecords<Table::StageInfo>("sc007", {{{"i_StageId", "3"}, {"e_PlayMode", "turn"}}});
  // Kind and number become a file name, with the number padded to three digits: ScoreMode and 7
  // give "sc007".
  ASSERT_TRUE(tables.LoadStageGroup(E_StageGroupType::ScoreMode, 7));
  std::filesystem::remove(files.Path("sc007"));
  EXPECT_TRUE(tables.LoadStageGroup("sc007"));  // from memory

  const Table::StageInfo* stage = tables.GetStageInfo(E_StageGroupType::ScoreMode, 7, 3);
  ASSERT_NE(stage, nullptr);
  // The same pointer, so both ways lead to one stored record.
  EXPECT_EQ(stage, tables.GetStageInfo("sc007", 3));
  EXPECT_EQ(stage->e_ModeType, E_ModeType::Turn);
  // The supply type was left out above, so its cell is empty and the default applies.
  EXPECT_EQ(stage->e_SupplyType, E_SupplyType::FillFall);
  EXPECT_FALSE(tables.LoadStageGroup(E_StageGroupType::Working, 1));
}

TEST_F(StageGroups, LookUpsFindOnlyWhatIsLoaded) {
  LogCapture log;
  EXPECT_EQ(tables.GetStageInfo("sc002", 1), nullptr);
  EXPECT_EQ(tables.GetStageGroupInfo(""), nullptr);
  EXPECT_EQ(tables.GetStageGroupInfo(E_StageGroupType::CollectMode, 4), nullptr);
  EXPECT_FALSE(tables.LoadStageGroup("sc002"));
  // Exactly two errors: an empty name is answered silently, and a failed load logs no error of its
  // own.
  EXPECT_THAT(log.errors, ElementsAre("테이블 정보가 없음 : GetStageInfo() - sc002, 1",
                                      "테이블 정보가 없음 : GetStageGroupInfo() - CollectMode, 4"));

  files.WriteRecords<Table::StageInfo>("sc002", {{{"i_StageId", "1"}}});
  EXPECT_TRUE(tables.LoadStageGroup("sc002"));  // a failure is not remembered
}

TEST_F(StageGroups, MapsTakeTheirDefaultsForWhatTheyLeaveOut) {
  files.WriteRecords<Table::StageInfo>(
      "maps", {{{"i_StageId", "1"},
                {"json_Blocks", R"({"Blocks":[{"X":2,"Y":3,"Type":"rock","GroupClone":"V3"},{"GroupClone":"v3"}]})"},
                {"json_BottomBlocks", R"({"list":[{"Type":"pipe"}]})"},
                {"sa_Hurdle", "10:I3/5:a:b"},
                {"b_MakeBomb", "1"}},
               {{"i_StageId", "2"}, {"json_Blocks", R"({"Blocks":[]})"}}});
  ASSERT_TRUE(tables.LoadStageGroup("maps"));
  const Table::StageInfo& first = *tables.GetStageInfo("maps", 1);
  // A map whose cell is left out stays unset, while the empty list of stage 2 gives a map without
  // blocks.
  EXPECT_FALSE(first.MapTiles);
  ASSERT_TRUE(first.MapDols);
  const std::vector<Table::MapDolInfo>& stones = first.MapDols->Blocks;
  ASSERT_EQ(stones.size(), 2u);
  EXPECT_EQ(stones[0].GenRate, 100);
  // "V3" counts as three, but the lower-case "v3" is not recognised and falls back to 1.
  EXPECT_EQ(stones[0].GroupCloneCount(), 3);
  EXPECT_EQ(stones[1].GroupCloneCount(), 1);
  ASSERT_TRUE(first.json_BottomBlocks);
  EXPECT_TRUE(first.json_BottomBlocks->list[0].IsVertical);
  EXPECT_EQ(first.json_BottomBlocks->list[0].Multiply, 1);
  // "/" parts the hurdles and ":" their fields. The malformed second one still keeps its place in
  // the list, with a zero count.
  ASSERT_EQ(first.list_Hurdle.size(), 2u);
  EXPECT_EQ(first.list_Hurdle[0].i_LineCount, 10);
  EXPECT_EQ(first.list_Hurdle[0].s_HurdleBlock, "I3");
  EXPECT_EQ(first.list_Hurdle[1].i_LineCount, 0);  // three parts are no hurdle

  const Table::StageInfo& second = *tables.GetStageInfo("maps", 2);
  ASSERT_TRUE(second.MapDols);
  EXPECT_THAT(second.MapDols->Blocks, IsEmpty());
  EXPECT_FALSE(second.MapSupplyDols);
}

TEST_F(StageGroups, TheFirstStageOfAnIdStays) {
  files.WriteRecords<Table::StageInfo>(
      "twice", {{{"i_StageId", "4"}, {"i_ModeCount", "1"}}, {{"i_StageId", "4"}, {"i_ModeCount", "2"}}});
  LogCapture log;
  ASSERT_TRUE(tables.LoadStageGroup("twice"));
  EXPECT_EQ(tables.GetStageInfo("twice", 4)->i_ModeCount, 1);
  EXPECT_THAT(log.warnings, ElementsAre("이미 동일 id의 스테이지가 있음 : 4"));
}

TEST_F(StageGroups, ABrokenStageLeavesItsGroupUnloaded) {
  files.WriteRecords<Table::StageInfo>("broken", {{{"i_StageId", "1"}, {"json_Tiles", "{\"Tiles\":"}}});
  EXPECT_THROW(tables.LoadStageGroup("broken"), TableError);
  LogCapture log;
  // No half-read group is kept, unlike the tables read at the start, which keep the rows before a
  // broken one.
  EXPECT_EQ(tables.GetStageGroupInfo("broken"), nullptr);
}

}  // namespace
