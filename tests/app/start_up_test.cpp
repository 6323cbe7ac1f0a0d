/*
 * Runs the program's start inside the test process with a given command line, then checks the
 * store and settings, or the status and logged errors.
 */
#include "app/start_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

class StartUpTest : public testing::Test {
 protected:
  // The pointers in argv borrow from `arguments`, so it must outlive the run.
  static int Start(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"velthorn"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return RunProgram("", static_cast<int>(argv.size()), argv.data(), StartUp);
  }

  TempFolder folder_;
};

TEST_F(StartUpTest, OptionsReachTheStoreAndTheSettings) {
  // Only the first '=' splits a pair: NickName=a=b stores a=b under NickName.
  ASSERT_EQ(Start({"--data-dir", folder_.Path("new/save"), "--pref", "TapRotationOn=0", "--pref", "NickName=a=b",
                   "--set", "ads=none"}),
            0);
  Prefs::Open(folder_.Path("new/save/prefs.db"));
  // The fallback 1 differs from the expected 0, so a lost option fails here.
  EXPECT_EQ(Prefs::GetInt("TapRotationOn", 1), 0);
  EXPECT_EQ(Prefs::GetString("NickName"), "a=b");
  EXPECT_EQ(Settings::Get("ads", "local"), "none");
}

TEST_F(StartUpTest, BadInputGivesOneLineAndAFailure) {
  // A plain file stands where file/save needs a folder, so that folder cannot be made.
  ASSERT_TRUE(File::Write(folder_.Path("file"), ""));
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--pref", "Level"}, "--pref"},
      {{"--set", "=1"}, "--set"},
      {{"--seed", "-1"}, "--seed"},
      {{"--size", "450"}, "--size"},
      {{"--size", "0x800"}, "--size"},
      {{"--data-dir", folder_.Path("file/save")}, "cannot write"},
      {{"--data-dir", folder_.Path(), "--set", "tables=" + folder_.Path("none")}, "content is missing"},
  };
  for (const auto& [arguments, message] : cases) {
    // A fresh capture for each case, as the matcher below accepts exactly one error.
    const LogCapture log;
    EXPECT_NE(Start(arguments), 0) << message;
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(message)));
  }
}

}  // namespace
