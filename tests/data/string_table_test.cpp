/*
 * Writes a Korean and an English string file and checks how texts are found by name or by number,
 * what stands in for a missing text, and how a change of language takes effect.
 * TableManager::GetString answers with an empty text where it finds nothing, and
 * Helper::GetLangString turns that into the key itself. The last test follows a text to the label
 * that shows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/my_player_prefs.h"
#include "data/string_l10n.h"
#include "data/table_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "support/log_capture.h"
#include "table_files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class StringTables : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLanguage("stringdb_kor", "레벨 최대", "하나");
    WriteLanguage("stringdb_eng", "Top level", "one");
    // Tests below switch the language, so each starts from Korean, chosen before the tables are
    // read.
    MyPlayerPrefs::SetLanguage(E_Language::Kor);
    tables.Init();
  }

  // Both tables repeat a key, the text one in another case, to show which row wins. UI_Blank has a
  // row with an empty text, which differs from having no row.
  void WriteLanguage(std::string_view file, std::string_view level_max, std::string_view one) {
    files.WriteSql(file, fmt::format("CREATE TABLE string (s_Index TEXT, s_Local TEXT);"
                                     "CREATE TABLE integer (i_Index INTEGER, s_Local TEXT);"
                                     "INSERT INTO string VALUES (<UI_Level_Max>, <{}>), (<ui_level_MAX>, <second>),"
                                     " (<UI_Blank>, '');"
                                     "INSERT INTO integer VALUES (1, <{}>), (1, <again>);",
                                     level_max, one));
  }

  TableFiles files;
  TableManager& tables = TableManager::Instance();
};

TEST_F(StringTables, KeysMatchInAnyCaseAndTheFirstRowOfAKeyWins) {
  EXPECT_EQ(tables.GetString("UI_LEVEL_MAX"), "레벨 최대");
  EXPECT_EQ(tables.GetString("ui_level_max"), "레벨 최대");
  EXPECT_EQ(tables.GetString(1), "하나");
  LogCapture log;
  // SetUp() had read the files before the capture began, so they are read again to log the
  // duplicates. Missing tables warn too, hence a superset below.
  tables.Init();
  EXPECT_THAT(log.warnings, IsSupersetOf({"StringDB의 StringInfo테이블에서 동일 키가 이미 로드되어 있음 : ui_level_max",
                                          "StringDB의 IndexInfo테이블에서 동일 키가 이미 로드되어 있음 : 1"}));
}

TEST_F(StringTables, MissingTextsFallBackToTheirKeysWithAWarningWhereOneHelps) {
  LogCapture log;
  EXPECT_EQ(Helper::GetLangString("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(Helper::GetLangString(1901), "1901");
  EXPECT_EQ(Helper::GetLangString("UI_Blank"), "UI_Blank");
  EXPECT_EQ(tables.GetString("1234"), "");
  EXPECT_EQ(tables.GetString(0), "");
  EXPECT_EQ(tables.GetString(""), "");
  // The blank text, the key made of digits, 0 and the empty key add no warning.
  EXPECT_THAT(log.warnings,
              ElementsAre("테이블 정보가 없음 : GetString() - NoSuchKey", "테이블 정보가 없음 : GetString() - 1901"));
}

TEST_F(StringTables, TheNextLookUpAfterAChangeOfLanguageAnswersInTheNewOne) {
  MyPlayerPrefs::SetLanguage(E_Language::Eng);
  // Init() is not called after the change; the look-up itself notices the new language.
  EXPECT_EQ(tables.GetString(1), "one");
  EXPECT_EQ(tables.GetString("UI_Level_Max"), "Top level");
}

TEST_F(StringTables, ALanguageWithoutAFileShowsTheKeys) {
  LogCapture log;
  MyPlayerPrefs::SetLanguage(E_Language::Jpn);
  EXPECT_EQ(Helper::GetLangString("UI_Level_Max"), "UI_Level_Max");
  EXPECT_THAT(log.warnings.front(), testing::HasSubstr("stringdb_jpn.bytes"));
}

TEST_F(StringTables, AMarkedLabelShowsTheTextOfItsDesignKeyEachTimeItIsShown) {
  for (const auto& [key, shown] : {std::pair{"UI_Level_Max", "레벨 최대"}, std::pair{"UI_Unknown", "UI_Unknown"}}) {
    Node& node = Node::Create();
    // Hidden first, so that adding the component does not yet show it and the label keeps its key
    // until Show().
    node.Hide();
    node.Add<Label>().SetText(key);
    node.Add<StringL10N>();
    EXPECT_EQ(node.Get<Label>()->Text(), key);
    node.Show();
    EXPECT_EQ(node.Get<Label>()->Text(), shown);
  }
  MyPlayerPrefs::SetLanguage(E_Language::Eng);
  Node& node = Node::Create();
  node.Add<Label>().SetText("UI_Level_Max");
  node.Add<StringL10N>();
  // The node was visible when the component was added. Showing it again must still start from the
  // design key, whatever text the label holds by then.
  node.Hide();
  node.Show();
  EXPECT_EQ(node.Get<Label>()->Text(), "Top level");
}

}  // namespace
