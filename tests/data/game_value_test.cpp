/*
 * Feeds GameValue one row at a time, a key with its value split at the slashes, and checks the
 * constants that result, including those derived from them. The constants are static, so a value
 * set by one test is still there for the next, and each test sets the keys it reads. The chances
 * and level buffs at the end are computed without any row being set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/util/helper.h"
#include "data/game_value.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> Items(std::string_view value) { return Helper::GetArrayString(value, '/'); }

TEST(GameValue, RowsSetTheirConstantsAndWhatFollowsFromThem) {
  // One row can feed several constants: 9/8 also gives the board count 9 * 8 = 72, and the 0.4
  // below gives a half interval of 0.2.
  GameValue::SetInfo("MaxBoardXY", Items("9/8"));
  GameValue::SetInfo("TurnIntervalTime", Items("0.4"));
  GameValue::SetInfo("BoardStandardPos", Items("1/-2/3"));
  // Channels run from 0 to 255, so 51 becomes 51 / 255 = 0.2. A colour without a fourth channel
  // gets alpha 1.
  GameValue::SetInfo("FxScoreColor", Items("255:0:51/0:255:0"));
  // Six values for five places: the sixth is ignored, whereas too few are an error, as the test of
  // malformed values shows.
  GameValue::SetInfo("RewardBoxPoint", Items("1/2/3/4/5/6"));
  GameValue::SetInfo("LobbyPageMovement", Items("vertical"));
  GameValue::SetInfo("SoundVolumnMax", Items("0.6/1"));
  GameValue::SetInfo("Tutorial_DrInfo", Items("doctor/coat"));

  EXPECT_EQ(GameValue::BOARD_SIZE_X(), 9);
  EXPECT_EQ(GameValue::BOARD_SIZE_Y(), 8);
  EXPECT_EQ(GameValue::MAX_BOARD_COUNT(), 72);
  EXPECT_FLOAT_EQ(GameValue::TURN_INTERVAL_TIME_HALF(), 0.2f);
  EXPECT_EQ(GameValue::BoardStandardPos(), Vec3(1, -2, 3));
  ASSERT_EQ(GameValue::FxScoreColor().size(), 2u);
  EXPECT_FLOAT_EQ(GameValue::FxScoreColor()[0].b, 0.2f);
  EXPECT_FLOAT_EQ(GameValue::FxScoreColor()[1].a, 1.0f);
  EXPECT_THAT(GameValue::Reward_Point(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(GameValue::LOBBY_PAGE_MOVEMENT(), E_PageMovement::Vertical);
  EXPECT_FLOAT_EQ(GameValue::Max_Volumn_Effect(), 1.0f);
  EXPECT_EQ(GameValue::Tutorial_DrCharSkin(), "coat");
}

TEST(GameValue, TheLastRowOfAKeyWinsAndUnknownKeysChangeNothing) {
  GameValue::SetInfo("TileGap", Items("76/80"));
  GameValue::SetInfo("TileGap", Items("70"));
  GameValue::SetInfo("NoSuchKey", Items("1"));
  EXPECT_THAT(GameValue::TILE_GAP(), ElementsAre(70));
}

TEST(GameValue, AMalformedValueIsAnError) {
  EXPECT_THROW(GameValue::SetInfo("LobbyPageMovement", Items("sideways")), std::exception);
  EXPECT_THROW(GameValue::SetInfo("MaxNextBlock", Items("three")), std::exception);
  EXPECT_THROW(GameValue::SetInfo("RewardBoxPoint", Items("1/2")), std::exception);
}

TEST(GameValue, LuckyChancesByPlaysAndByRank) {
  // Ten and forty plays give the same 10, so the chance stops growing.
  const std::pair<int, float> by_plays[] = {{0, 1}, {1, 1.5f}, {2, 2}, {10, 10}, {40, 10}};
  for (const auto& [plays, percent] : by_plays) EXPECT_FLOAT_EQ(GameValue::GetCollectSecretPercent(plays), percent);
  // Without a rank a player counts as the last.
  const std::pair<int, float> by_rank[] = {{1, 30}, {2, 20}, {5, 10}, {20, 5}, {500, 5}, {0, 5}};
  for (const auto& [rank, percent] : by_rank) EXPECT_FLOAT_EQ(GameValue::GetScoreCoinPercent(rank), percent);
}

TEST(GameValue, LevelBuffsGiveTwentySecondsAtFirstAndOneALevelAfter) {
  const std::vector<std::string>& buffs = GameValue::GetLevelBuff();
  ASSERT_EQ(buffs.size(), 20u);
  EXPECT_EQ(buffs[0], "time:20");
  EXPECT_EQ(std::count(buffs.begin(), buffs.end(), "time:1"), 19);
  // Comparing addresses shows that the list is handed out by reference and not built anew on each
  // call.
  EXPECT_EQ(&GameValue::GetLevelBuff(), &buffs);
}

}  // namespace
