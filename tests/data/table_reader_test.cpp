/*
 * Tests reading at two levels: single cells through SQLiteDB and SQLiteQuery, and whole tables
 * through the loaders built on them. At the lower level a database is opened, a query is made on
 * it and Step() moves to a row before a cell can be read. The loaders turn rows into records found
 * by key. A missing file or table makes a single loader answer false, while a row that cannot be
 * read throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/loaders.h"
#include "data/reader/sqlite_db.h"
#include "data/table_manager.h"
#include "support/log_capture.h"
#include "table_files.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class TableReader : public ::testing::Test {
 protected:
  // The first row of the file's "info".
  SQLiteQuery& FirstRow(std::string_view file) {
    // A database object can be opened just once, so a test calls this a single time.
    database.Open(files.Path(file));
    query.emplace(database, "SELECT * FROM info;");
    // An ASSERT would need a function that returns void, so a missing row is only noted here and
    // the cell reads after it fail too.
    EXPECT_TRUE(query->Step());
    return *query;
  }

  // The order of these three members matters. They are destroyed from the last to the first: the
  // query, then the database it was made on, then the folder with the file.
  TableFiles files;
  SQLiteDB database;
  std::optional<SQLiteQuery> query;
};

TEST_F(TableReader, TextCellsComeDecipheredAndListsKeepTheirEmptyItems) {
  // s_Empty holds a truly empty cell and s_Nothing an enciphered empty text; both must read as "".
  files.WriteSql("t",
                 "CREATE TABLE info (s_Name TEXT, s_Empty TEXT, s_Nothing TEXT, sa_List TEXT, sa_Trail TEXT);"
                 "INSERT INTO info VALUES (<Élan 한>, '', <>, <a//b>, <a/>);");
  const SQLiteQuery& row = FirstRow("t");
  EXPECT_EQ(row.GetString("s_Name"), "Élan 한");
  EXPECT_EQ(row.GetString("s_Empty"), "");
  EXPECT_EQ(row.GetString("s_Nothing"), "");
  // An empty cell is a list without items, not a list of one empty item, although "a/" does end
  // with an empty one.
  EXPECT_THAT(row.GetArrayString("s_Empty"), IsEmpty());
  EXPECT_THAT(row.GetArrayString("sa_List"), ElementsAre("a", "", "b"));
  EXPECT_THAT(row.GetArrayString("sa_Trail"), ElementsAre("a", ""));
}

TEST_F(TableReader, FlagsAreTrueOnlyForOne) {
  // A flag is compared with 1, so 2 and -1 are false here, though C++ would convert both to true.
  files.WriteSql("t",
                 "CREATE TABLE info (b_One INTEGER, b_Two INTEGER, b_Zero INTEGER, b_Minus INTEGER);"
                 "INSERT INTO info VALUES (1, 2, 0, -1);");
  const SQLiteQuery& row = FirstRow("t");
  EXPECT_TRUE(row.GetBool("b_One"));
  EXPECT_FALSE(row.GetBool("b_Two"));
  EXPECT_FALSE(row.GetBool("b_Zero"));
  EXPECT_FALSE(row.GetBool("b_Minus"));
}

TEST_F(TableReader, EachReadWantsItsOwnStorageClass) {
  // f_Loose has no declared type, so its 2 stays an integer, while the REAL column turns the same
  // 2 into a double. NULL belongs to none of the classes that the reads accept.
  files.WriteSql("t",
                 "CREATE TABLE info (s_Text TEXT, i_Int INTEGER, f_Real REAL, f_Loose, n_Null);"
                 "INSERT INTO info VALUES (NULL, NULL, 2, 2, NULL);");
  const SQLiteQuery& row = FirstRow("t");
  EXPECT_DOUBLE_EQ(row.GetDouble("f_Real"), 2.0);  // REAL affinity stores the whole number as a double
  EXPECT_THAT([&] { row.GetDouble("f_Loose"); },
              ThrowsMessage<std::runtime_error>("SQLite wrong field type (expecting Double) : f_Loose"));
  // NULL is not read as an empty text or as 0; it is an error like any other wrong type.
  EXPECT_THAT([&] { row.GetString("s_Text"); },
              ThrowsMessage<std::runtime_error>("SQLite wrong field type (expecting String) : s_Text"));
  EXPECT_THAT([&] { row.GetInt("i_Int"); },
              ThrowsMessage<std::runtime_error>("SQLite wrong field type (expecting Integer) : i_Int"));
  // A float is read under the same rule as a double, and the message says so.
  EXPECT_THAT([&] { row.GetFloat("n_Null"); }, ThrowsMessage<std::runtime_error>(HasSubstr("expecting Double")));
  // Even a real without a fraction is not taken for an integer.
  EXPECT_THAT([&] { row.GetInt("f_Real"); }, ThrowsMessage<std::runtime_error>(HasSubstr("expecting Integer")));
}

TEST_F(TableReader, ColumnsAreFoundByTheirExactNameAndTheFirstOfTwoWins) {
  // One table cannot declare a column name twice, so a view over two tables brings in the second
  // s_Index. Each has one row, which makes one joined row.
  files.WriteSql("t",
                 "CREATE TABLE a (s_Index TEXT); CREATE TABLE b (s_Index TEXT);"
                 "INSERT INTO a VALUES (<first>); INSERT INTO b VALUES (<second>);"
                 "CREATE VIEW info AS SELECT a.s_Index, b.s_Index FROM a, b;");
  const SQLiteQuery& row = FirstRow("t");
  EXPECT_EQ(row.GetString("s_Index"), "first");
  // SQL itself ignores the case of column names, but this look-up does not.
  EXPECT_THAT([&] { row.GetString("s_index"); },
              ThrowsMessage<std::runtime_error>("SQLite unknown field name: s_index"));
}

TEST_F(TableReader, TextThatDoesNotDecipherIsAnError) {
  // The first cell was never enciphered. The second is enciphered and then cut to its first 24
  // characters, which leaves the text incomplete.
  files.WriteSql("t",
                 "CREATE TABLE info (s_Plain TEXT, s_Cut TEXT);"
                 "INSERT INTO info VALUES ('plain words', substr(<a text long enough for two blocks>, 1, 24));");
  const SQLiteQuery& row = FirstRow("t");
  EXPECT_THROW(row.GetString("s_Plain"), std::runtime_error);
  EXPECT_THROW(row.GetString("s_Cut"), std::runtime_error);
}

TEST_F(TableReader, TheFileCannotBeChanged) {
  files.WriteSql("t", "CREATE TABLE info (i_Index INTEGER); INSERT INTO info VALUES (1);");
  database.Open(files.Path("t"));
  // The connection allows reading only, so even a valid statement that changes rows fails.
  EXPECT_THROW(database.Connection()->Execute("DELETE FROM info"), SqliteError);
  EXPECT_THROW(database.Open(files.Path("t")), std::runtime_error);  // already open
}

// A loader's own rows, read through the table reader.
TEST(TableLoaders, AnUpperCaseNameReadsTheLowerCaseFileAsOftenAsAsked) {
  TableFiles files;
  files.WriteRecords<Table::TileInfo>("tiledb", {{{"s_Index", "grass"}, {"b_EnableBlock", "1"}}});
  TileDB tiles("TileDB");
  // Reading again replaces the rows instead of adding to them, so the count stays at 1.
  for (int read = 0; read < 2; ++read) {
    ASSERT_TRUE(tiles.Init());
    ASSERT_EQ(tiles.GetAll().size(), 1u);
    // The column b_EnableBlock is what fills this field.
    EXPECT_TRUE(tiles.GetInfo("grass")->b_EnableDraw);
  }
}

TEST(TableLoaders, AMissingFileWarnsWithItsPathAndLeavesTheTableEmpty) {
  TableFiles files;
  LogCapture log;
  NeonDB neon("neondb");
  EXPECT_FALSE(neon.Init());
  EXPECT_THAT(neon.GetAll(), IsEmpty());
  // Asserted, because the checks below index the first warning.
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(log.warnings[0], HasSubstr(files.Path("neondb")));
  EXPECT_THAT(log.warnings[0], HasSubstr("ReadSqliteDB"));
}

TEST(TableLoaders, AFileWithoutItsTableReadsNothing) {
  TableFiles files;
  // The file is there, but its table is called "other" where the loader wants "info". That is
  // treated like a missing file: false, and no exception.
  files.Write("neondb", {"s_Index"}, {{{"s_Index", "n"}}}, "other");
  NeonDB neon("neondb");
  EXPECT_FALSE(neon.Init());
  EXPECT_THAT(neon.GetAll(), IsEmpty());
}

TEST(TableLoaders, TheFirstRowOfAKeyWinsAndTheOthersAreReported) {
  TableFiles files;
  files.WriteRecords<Table::BlockInfo>("blockdb", {{{"s_Index", "I2"}, {"s_Text", "first"}, {"sa_ShapeDol", "I2:n"}},
                                                   {{"s_Index", "I2"}, {"s_Text", "second"}, {"sa_ShapeDol", "I2:n"}},
                                                   {{"s_Index", "D1"}, {"sa_ShapeDol", "D1:n"}}});
  files.WriteRecords<Table::SkillInfo>(
      "skilldb",
      {{{"i_Index", "7"}, {"s_Resource", "first"}}, {{"i_Index", "7"}, {"s_Resource", "second"}}, {{"i_Index", "8"}}});
  // "Click" and "click" name the same enumerator, so the second row is a duplicate although the
  // cells differ.
  files.WriteRecords<Table::SoundInfo>(
      "sounddb", {{{"e_Index", "Click"}, {"s_Resource", "first"}}, {{"e_Index", "click"}, {"s_Resource", "second"}}});
  LogCapture log;
  BlockDB blocks("blockdb");
  SkillDB skills("skilldb");
  SoundDB sounds("sounddb");
  // The loaders run from left to right, which fixes the order of the warnings compared below.
  ASSERT_TRUE(blocks.Init() && skills.Init() && sounds.Init());

  EXPECT_EQ(blocks.GetInfo("I2")->s_Text, "first");
  // Reading goes on after a duplicate, so the row behind it is found.
  EXPECT_NE(blocks.GetInfo("D1"), nullptr);
  EXPECT_EQ(skills.GetInfo(7)->s_Resource, "first");
  EXPECT_NE(skills.GetInfo(8), nullptr);
  EXPECT_EQ(sounds.GetInfo(E_SoundIndex::Click)->s_Resource, "first");
  EXPECT_THAT(log.warnings, ElementsAre("이미 동일한 정보가 있음 : I2", "이미 동일한 정보가 있음 : 7",
                                        "이미 동일한 정보가 있음 : Click"));
}

TEST(TableLoaders, FunctionsOfAllKindsShareTheirIds) {
  TableFiles files;
  files.WriteRecords<Table::zFuncBomb>("zfuncbombdb", {{{"i_Index", "1001"}, {"sa_DamageRange", "1:1"}}});
  // 1001 is already taken by the bomb above, so this row is dropped with a warning, while 2001 is
  // kept.
  files.WriteRecords<Table::zFuncTurn>(
      "zfuncturndb", {{{"i_Index", "1001"}, {"i_AddTurn", "3"}}, {{"i_Index", "2001"}, {"i_AddTurn", "2"}}});
  LogCapture log;
  zFuncDB functions;
  // Unlike a loader of one file, this one succeeds although some of its files are missing.
  EXPECT_TRUE(functions.Init());  // though six of its files are missing
  // Records of all kinds are handed out through a common base, so the cast tells which kind won
  // the id.
  EXPECT_NE(dynamic_cast<const Table::zFuncBomb*>(functions.GetInfo(1001)), nullptr);
  EXPECT_EQ(dynamic_cast<const Table::zFuncTurn&>(*functions.GetInfo(2001)).i_AddTurn, 2);
  // The missing files may warn as well, so the list is not compared as a whole.
  EXPECT_THAT(log.warnings, testing::Contains("이미 동일한 정보가 있음 : 1001"));
}

TEST(TableLoaders, ABrokenRowNamesItsFileRowAndColumn) {
  TableFiles files;
  // Plain SQL, because the row writer would put 0 where the test needs NULL.
  files.WriteSql("tutorialdb",
                 "CREATE TABLE info (i_Index INTEGER, i_StageIndex INTEGER, s_MsgKey TEXT);"
                 "INSERT INTO info VALUES (1, 1, <a>), (2, NULL, <b>);");
  TutorialDB steps("tutorialdb");
  // The loader adds file, row and column to the message of the failed cell read and throws it as a
  // TableError.
  EXPECT_THAT([&] { steps.Init(); },
              ThrowsMessage<TableError>(AllOf(HasSubstr("tutorialdb.bytes"), HasSubstr("row 2"),
                                              HasSubstr("column i_StageIndex"), HasSubstr("expecting Integer"))));
  EXPECT_NE(steps.GetInfo(1), nullptr);  // the rows before it stay
}

TEST(TableLoaders, ExploreRunsAreFoundByTheHighestEntryLevelNotAboveTheLevel) {
  TableFiles files;
  // The entry levels are out of order on purpose: the answer must not depend on the order of the
  // rows.
  files.WriteRecords<Table::ExploreMatchInfo>("explorematchdb", {{{"i_EntryLevel", "10"}, {"sa_Area", "EX002"}},
                                                                 {{"i_EntryLevel", "1"}, {"sa_Area", "ex001"}},
                                                                 {{"i_EntryLevel", "20"}, {"sa_Area", "EX003"}}});
  ExploreMatchDB runs("explorematchdb");
  ASSERT_TRUE(runs.Init());
  // Each pair is a level and the entry level expected for it, with 0 for no run. Level 19 has
  // reached 1 and 10 but not 20, so it gets 10; level 0 lies below the lowest entry.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 10}, {19, 10}, {20, 20}, {99, 20}};
  for (const auto& [level, entry_level] : cases) {
    const Table::ExploreMatchInfo* run = runs.GetInfo(level);
    EXPECT_EQ(run ? run->i_EntryLevel : 0, entry_level) << "level " << level;
  }
  // The area was written as "ex001", so names in list cells match in any case too.
  EXPECT_THAT(runs.GetInfo(1)->Array_Area, ElementsAre(IngameData::E_StageFile::EX001));
}

}  // namespace
