/*
 * Checks the checker of the table sources: the game's own files must give no fault, and a copy
 * with one spoiled place must give the fault expected for it. Each test works on a SourceCopy,
 * whose Spoil edits a file on disk and whose Faults then reads and checks the whole folder, so the
 * edit has to come first.
 */
#include "tables/content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A copy of the game's sources of tables, stages and texts, beside its pictures and sounds, to spoil one line of.
class SourceCopy final {
 public:
  SourceCopy() {
    namespace fs = std::filesystem;
    // Real copies, because Spoil writes into these folders and must leave the assets as they are.
    for (const char* copied : {"tables", "stages", "texts"}) {
      fs::copy(fs::path(ASSETS_FOLDER) / copied, folder.Path(copied), fs::copy_options::recursive);
    }
    // Spoil is used on tables and texts only, so links are enough for the pictures and sounds that
    // rows refer to.
    for (const char* linked : {"pictures", "sounds"}) {
      fs::create_directory_symlink(fs::path(ASSETS_FOLDER) / linked, folder.Path(linked));
    }
  }

  // Replaces the first `text` in the source `file`.
  void Spoil(const std::string& file, std::string_view text, std::string_view by) {
    std::ifstream in(folder.Path(file));
    std::stringstream source;
    source << in.rdbuf();
    std::string content = source.str();
    const size_t at = content.find(text);
    // A text that is not found fails the test here, so a case whose source row has since changed
    // is noticed. ASSERT leaves Spoil only; the calling test goes on.
    ASSERT_NE(at, std::string::npos) << text;
    content.replace(at, text.size(), by);
    // The unnamed stream closes at the end of this statement, so the new content is on disk before
    // Faults reads it.
    std::ofstream(folder.Path(file)) << content;
  }

  // Reads the folder anew on each call, so it sees every Spoil made before it.
  std::vector<std::string> Faults() const { return Content::Read(folder.Path()).Check(); }

 private:
  TempFolder folder;
};

TEST(TableSources, TheGamesOwnSourcesHaveNoFault) { EXPECT_THAT(SourceCopy().Faults(), IsEmpty()); }

TEST(TableSources, EachFaultNamesItsFileLineAndColumn) {
  struct Case {
    std::string file;
    std::string text;
    std::string by;
    std::string fault;
  };
  // The line numbers are those of the real sources, so a row added above a spoiled one changes the
  // expected fault. A leading "\n", as before 1113, ties the match to the start of a line.
  const Case cases[] = {
      {"tables/doldb.csv", "stone_violet,Normal,stone_violet,,,,1/2/3/4/5,1,0",
       "stone_violet,Normal,stone_violet,,,,1/2/3/4/5,1,zero", "doldb.csv:5: i_PostIndex"},
      {"tables/doldb.csv", "stone_violet,Normal,stone_violet,,", "stone_violet,Normal,stone_violet,,Flies",
       "doldb.csv:5: e_Ability"},
      {"tables/blockdb.csv", "D1:stone_yellow", "D1:stone_gold",
       "blockdb.csv:4: sa_ShapeDol: \"stone_gold\" is no row"},
      {"tables/doldb.csv", "stone_violet,Normal,stone_violet", "stone_violet,Normal,stone_purple",
       "doldb.csv:5: s_Resource: \"stone_purple\" is no picture"},
      {"tables/sounddb.csv", "LobbyBgm,lobby_bgm", "LobbyBgm,lobby_tune",
       "sounddb.csv:3: s_Resource: \"lobby_tune\" is no sound"},
      {"texts/texts.csv", "UI_Common_Ok,table,OK,확인", "UI_Common_Ok,table,OK,", "texts.csv:2: Kor: is empty"},
      {"texts/texts.csv", "\n1113,table,", "\nNickname_Forbidden,table,",
       "texts.csv: the server's code 1113 (User_Forbidden_Words) has no text"},
      {"tables/doldb.csv", "rock_1,Rock,rock_1,,", "rock_1,Rock,rock_1,rock_3,", "loops"},
      {"tables/gamevaluedb.csv", "MaxNextBlock,3", "", "the constant MaxNextBlock is missing"},
      {"tables/gamevaluedb.csv", "MaxNextBlock,3", "MaxNextBlock,three", "gamevaluedb.csv"},
      {"tables/blockdb.csv", "I2,Line of two", "D1,Line of two", "\"D1\" is there twice"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the faults of one from showing up in the next.
    SourceCopy sources;
    sources.Spoil(c.file, c.text, c.by);
    EXPECT_THAT(sources.Faults(), Contains(HasSubstr(c.fault))) << c.file << ": " << c.by;
  }
}

TEST(TableSources, AColumnThatTheGameDoesNotReadStopsTheBuild) {
  SourceCopy sources;
  sources.Spoil("tables/neondb.csv", "s_Index,s_Resource,sa_Next", "s_Index,s_Resource,sa_Nexts");
  // The call is wrapped in a lambda because the matcher has to run it to catch what it throws; a
  // wrong column is an exception here, not an entry in the list of faults.
  EXPECT_THAT([&] { sources.Faults(); }, testing::ThrowsMessage<std::runtime_error>(
                                             AllOf(HasSubstr("neondb.csv"), HasSubstr("needs one column sa_Next"))));
}

}  // namespace
