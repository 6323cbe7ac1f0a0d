/*
 * Tests the driver's text commands by sending lines through RunCommand() and checking the JSON
 * replies, the frame counter, the touches and the picture files that result.
 */
#include "driver/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/commands.h"
#include "engine/base/clock.h"
#include "engine/platform/input.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kOk = R"({"ok":true})";

class DriverTest : public testing::Test {
 protected:
  std::string Send(std::string_view line) { return RunCommand(driver_, line); }

  // Declared before driver_, which takes its path: the folder must be made first and outlive the
  // driver.
  TempFolder folder_;
  Driver driver_{{.data_dir = folder_.Path(), .size = IVec2(90, 160)}};
};

TEST_F(DriverTest, CommandsRunFramesAndFeedTouches) {
  const int64_t start = Clock::FrameCount();
  EXPECT_EQ(Send("wait 0.25"), kOk);
  EXPECT_EQ(Send("down 10 20"), kOk);
  // Leading spaces and a trailing carriage return must not spoil a command.
  EXPECT_EQ(Send("  move -30.5 40\r"), kOk);
  EXPECT_EQ(Input::Touches().at(0).position, Vec2(-30.5f, 40.0f));
  EXPECT_EQ(Send("up"), kOk);
  // The lifted touch is still listed right after the command, with its phase as Ended.
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  // Covers all four commands together, the wait and the three touches.
  EXPECT_EQ(Clock::FrameCount() - start, 13);
  EXPECT_THAT(Send("state"), StartsWith(R"({"ok":true,"scene":"Title","popups":[],)"));
}

TEST_F(DriverTest, BadLinesAreRefusedAndRunNoFrame) {
  const int64_t start = Clock::FrameCount();
  for (const char* line :
       {"", "jump", "wait", "wait soon", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "down 1", "up", "focus 2",
        "type name", "tap OnClicked_Nothing", "shot", "effect", "effect Sparkle", "\xff"}) {
    EXPECT_THAT(Send(line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  // One check after the loop is enough, since a frame run by any of the lines would show.
  EXPECT_EQ(Clock::FrameCount(), start);
}

TEST_F(DriverTest, ShotWritesAPictureOrSaysThatItCannot) {
  EXPECT_EQ(Send("shot " + folder_.Path("a picture.png")), kOk);
  EXPECT_THAT(File::Read(folder_.Path("a picture.png")).value_or(""), StartsWith("\x89PNG"));
  // prefs.db is no folder, so no file can be made beneath it.
  EXPECT_THAT(Send("shot " + folder_.Path("prefs.db/no.png")), HasSubstr("cannot write"));
}

}  // namespace
