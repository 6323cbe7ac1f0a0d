#include "stage_round.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "driver/round_view.h"
#include "engine/platform/loopback.h"
#include "support/temp_folder.h"

namespace {

using enum E_GameResult;

Options OnOwnHost(const TempFolder& folder) {
  return {.data_dir = folder.Path(), .settings = {{"ranking.host", OwnLoopbackAddress()}}, .seed = 1};
}

// Stages that the bot wins with the first seed, one of each mode whose win it can read from the round's end.
TEST(StageRoundTest, ABotWinIsTold) {
  const struct {
    Stage stage;
    E_GameResult result;
  } cases[] = {{{E_RoundModeType::Stage, "st0001", 2}, Stage_Reward_Succeed},
               {{E_RoundModeType::Score, "sc001", 2}, TimeOver_Ok},
               {{E_RoundModeType::Explore, "ex002", 2}, Explore_Success}};
  for (const auto& [stage, result] : cases) {
    const TempFolder folder;
    const StageRound round = PlayStage(OnOwnHost(folder), stage);
    EXPECT_TRUE(round.won) << stage.file << ":" << stage.id;
    EXPECT_EQ(round.result, result) << stage.file << ":" << stage.id;
    EXPECT_GT(round.placements, 0) << stage.file << ":" << stage.id;
  }
}

// A round whose clock runs out with no block placed has completed nothing: the numbered stage fails its mission, and
// the score stage ends as every score round does while its mission stays incomplete. The game reads the stored
// switches once a process, and CTest runs each test in a process of its own, so only this test has the round clock.
TEST(StageRoundTest, ARoundThatRanOutIsLost) {
  const struct {
    Stage stage;
    E_GameResult result;
  } cases[] = {{{E_RoundModeType::Stage, "st0001", 2}, Stage_Mission_Failed},
               {{E_RoundModeType::Score, "sc001", 2}, TimeOver_Ok}};
  for (const auto& [stage, result] : cases) {
    const TempFolder folder;
    Options options = OnOwnHost(folder);
    options.prefs = {
        {"UserId", "1"}, {"NickName", "Bot"}, {"LobbyGuide", "1"}, {"InfiniteGame", "0"}, {"IsTimeLimit", "1"}};
    Driver driver(options);
    driver.Wait(3);
    driver.StartRound(stage.mode, stage.file, stage.id);
    // The timed round opens on a popup that tells its goal; the clock starts once it is closed.
    const auto shown = [&] { return std::ranges::count(driver.Buttons(), "OnClicked_Close") > 0; };
    for (int waited = 0; waited < 40 && !shown(); ++waited) driver.Wait(0.25);
    driver.Tap("OnClicked_Close");
    for (int waited = 0; waited < 120 && !RoundView::Require().HasEnded(); ++waited) driver.Wait(1);
    const StageRound round = EndOfRound(driver);
    EXPECT_FALSE(round.won) << stage.file << ":" << stage.id;
    EXPECT_EQ(round.result, result) << stage.file << ":" << stage.id;
  }
}

}  // namespace
