/*
 * Checks the stored preferences against their SQLite file, and the separate store for secrets
 * against its JSON file. Values set in memory reach the database by an explicit commit, at the end
 * of a frame or when the store is opened anew. The tests look at the file through a second
 * connection, so they see what has been committed and not what the store holds in memory. Warnings
 * and errors are counted through a log capture.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/sqlite.h"
#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

class PrefsTest : public testing::Test {
 protected:
  // The store is static, so it is closed here and does not carry its open file into the next test.
  void TearDown() override { Prefs::Close(); }

  SqliteDatabase OpenFile() const { return {path_, SqliteDatabase::Mode::ReadWrite}; }

  // What another process would find in the file.
  std::string Stored() const {
    SqliteDatabase database = OpenFile();
    // quote() puts text in quotes and leaves numbers bare, so the result shows the stored type
    // too: '100' is text, -5 an integer.
    SqliteStatement rows = database.Prepare("SELECT key || '=' || quote(value) || ' ' FROM prefs ORDER BY key");
    std::string all;
    while (rows.Step()) all += rows.Text(0);
    return all;
  }

  TempFolder folder_;
  // Built from folder_, which must therefore be declared first.
  std::string path_ = folder_.Path("prefs.db");
  LogCapture log_;
};

TEST_F(PrefsTest, ValuesKeepTheirFormAcrossARestart) {
  Prefs::Open(path_);
  Prefs::SetInt("Coin", -5);
  Prefs::SetString("Best", "100");
  Prefs::SetString("Empty", "");
  Prefs::SetString("it's", "별");
  Prefs::SetInt("Gone", 1);
  Prefs::Commit();
  // Deleted after the commit: opening the store again has to write this out first, or the key
  // would come back.
  Prefs::DeleteKey("Gone");

  Prefs::Open(path_);
  EXPECT_EQ(Stored(), "Best='100' Coin=-5 Empty='' it's='별' ");
  EXPECT_EQ(Prefs::GetInt("Best"), 100);
  EXPECT_EQ(Prefs::GetString("Coin"), "-5");
  // A stored empty text is a value, so the default is not used.
  EXPECT_EQ(Prefs::GetString("Empty", "absent"), "");
  EXPECT_EQ(Prefs::GetInt("Gone", 7), 7);

  Prefs::DeleteAll();
  Prefs::Commit();
  EXPECT_EQ(Stored(), "");
}

TEST_F(PrefsTest, TextThatIsNoIntegerCountsAsAbsentAndWarnsOnce) {
  for (const char* text : {"12x", "", "1.5", "99999999999"}) {
    Prefs::SetString("Level", text);
    EXPECT_EQ(Prefs::GetInt("Level", 1), 1) << text;
    EXPECT_EQ(Prefs::GetInt("Level", 2), 2) << text;
  }
  // Eight reads of four texts: the second read of the same text stays silent. The last text is a
  // number, but too large for an int.
  EXPECT_EQ(log_.warnings.size(), 4u);
}

TEST_F(PrefsTest, KilledProcessLeavesWholeFramesOnly) {
  // Runs in the child process of the death test, so the kill does not reach the test itself. The
  // frame commits both values together; the later Coin of 0 never sees a frame's end and is lost.
  const auto play_until_killed = [this] {
    Prefs::Open(path_);
    Prefs::SetInt("Coin", 10);
    Prefs::SetInt("Key", 0);
    RunFrames();
    Prefs::SetInt("Coin", 0);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(play_until_killed(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Stored(), "Coin=10 Key=0 ");
}

// The commit comes after the nodes' ends, so that what they save is in the frame's one write.
TEST_F(PrefsTest, WhatANodeSavesAsItIsDestroyedIsInThatFramesCommit) {
  struct SavesAtTheEnd final : Component {
    void OnDestroy() override { Prefs::SetInt("Saved", 1); }
  };
  Prefs::Open(path_);
  Node& node = Node::Create();
  node.Add<SavesAtTheEnd>();
  node.Destroy();
  RunFrames();
  EXPECT_EQ(Stored(), "Saved=1 ");
}

TEST_F(PrefsTest, FailedCommitWritesNothingAndIsTriedAgain) {
  Prefs::Open(path_);
  OpenFile().Execute(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'B' BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  Prefs::SetInt("A", 1);
  Prefs::SetInt("B", 2);
  RunFrames(3);
  EXPECT_EQ(Stored(), "");
  // Three frames tried and failed, yet the error is logged once.
  EXPECT_EQ(log_.errors.size(), 1u);

  OpenFile().Execute("DROP TRIGGER full");
  // No value is set again: the pending ones are kept after a failure and go out with this frame.
  RunFrames();
  EXPECT_EQ(Stored(), "A=1 B=2 ");
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideAndTheStoreStartsFresh) {
  for (const char* garbage : {"the first file that is no database", "the second file that is no database"}) {
    // Closed before the file is overwritten, so that the next Open meets the garbage. The second
    // round must not replace the copy that the first one set aside.
    Prefs::Close();
    ASSERT_TRUE(File::Write(path_, garbage));
    Prefs::Open(path_);
  }
  Prefs::SetInt("Level", 1);
  Prefs::Commit();

  EXPECT_EQ(Stored(), "Level=1 ");
  EXPECT_EQ(File::Read(path_ + ".damaged"), "the first file that is no database");
  EXPECT_EQ(File::Read(path_ + ".damaged2"), "the second file that is no database");
  EXPECT_EQ(log_.warnings.size(), 2u);
}

TEST_F(PrefsTest, FileThatCannotBeMadeIsAnError) {
  EXPECT_THROW(Prefs::Open(folder_.Path("missing/prefs.db")), std::runtime_error);
}

TEST(ProtectedStoreTest, SecretsAreForTheOwnerAndStayOutOfTheLog) {
  const TempFolder folder;
  const LogCapture log;
  const std::string path = folder.Path("protected.json");
  Application::SetWritableFolder(folder.Path());
  // The JSON is cut short, so parsing fails, and a message that quoted the input would put the
  // secret into the log.
  ASSERT_TRUE(File::Write(path, R"({"Token": "old-secret)"));
  EXPECT_EQ(ProtectedStore::Get("Token"), std::nullopt);
  EXPECT_FALSE(log.Contains("old-secret"));

  ASSERT_TRUE(ProtectedStore::Set("Token", "secret"));
  EXPECT_EQ(ProtectedStore::Get("Token"), "secret");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // Read and write for the owner, nothing for group and others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  ASSERT_TRUE(ProtectedStore::Delete("Token"));
  EXPECT_EQ(ProtectedStore::Get("Token"), std::nullopt);

  // A file takes the folder's place, so nothing can be written below it and Set has to report
  // that.
  Application::SetWritableFolder(path);
  EXPECT_FALSE(ProtectedStore::Set("Token", "secret"));
}

}  // namespace
