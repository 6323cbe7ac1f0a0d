/*
 * Checks how IngameData picks the stage file, the stage and the mode of the next round. Each test
 * stores a player state in MyPlayerPrefs, MyRace or MyAccount, calls one of the matchings and
 * reads the static fields of IngameData that it filled. The fixture writes small stage groups,
 * each with a known number of stages, so that a test can run past the end of one. A matching
 * returns false when it finds no stage to play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/base/random.h"
#include "table_files.h"

namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

class RoundMatchings : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(3);
    // The stage groups are written after this, so the matchings can only find them by looking for
    // a file when they run.
    TableManager::Instance().Init();
    for (const char* group :
         {"mini_rotation", "mini_fixed", "se001", "se002", "sc001", "sc012", "sc020", "co001", "ex004"}) {
      Group(group, 5);
    }
    // Shorter than the other groups, as is st0002 below: the tests ask for a stage beyond their
    // end.
    Group("sc003", 3);
    Group("st0001", 15);
    Group("st0002", 1);
  }

  // A stage group of stages 1 to `stages`.
  void Group(std::string_view name, int stages) {
    std::vector<TableRow> rows;
    for (int id = 1; id <= stages; ++id) rows.push_back({{"i_StageId", std::to_string(id)}});
    files.WriteRecords<Table::StageInfo>(name, rows);
  }

  // Lets the score matching roll for luck.
  static void AllowScoreLuck() {
    // These values only permit the roll. Whether it wins still depends on the draw or on the count
    // of failures.
    MyPlayerPrefs::SetBestScore(500);
    MyRace::i_LuckyRemain = 1;
    MyRace::b_LuckyPenalty = false;
  }

  TableFiles files;
};

TEST_F(RoundMatchings, TheEndlessGameTakesItsFileByTheTapRotationSwitch) {
  for (const bool rotation : {true, false}) {
    MyPlayerPrefs::SetTapRotationOn(rotation);
    ASSERT_TRUE(IngameData::InfiniteMatching());
    EXPECT_EQ(IngameData::s_StageFileName, rotation ? "mini_rotation" : "mini_fixed");
    EXPECT_EQ(IngameData::i_StageId, 1);
    EXPECT_EQ(IngameData::i_MatchIndex, 101);
    EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Score);
    EXPECT_TRUE(IngameData::b_InfiniteMode);
    EXPECT_FALSE(IngameData::b_ScoreLuckyMode || IngameData::b_CollectLuckyMode);
  }
}

TEST_F(RoundMatchings, EveryOtherMatchingEndsTheEndlessMode) {
  // InfiniteTutor gives no usable result, so the comma supplies true to let it share the loop. The
  // endless mode is entered again before each entry, so every matching has something to end.
  const std::function<bool()> matchings[] = {
      [] { return IngameData::ScoreMatching(false); }, [] { return IngameData::CollectMatching(false); },
      [] { return IngameData::StageMatching(); }, [] { return IngameData::SelectMatching(1205, true); },
      [] { return IngameData::InfiniteTutor(), true; }};
  for (const auto& matching : matchings) {
    ASSERT_TRUE(IngameData::InfiniteMatching());
    EXPECT_TRUE(matching());
    EXPECT_FALSE(IngameData::b_InfiniteMode);
  }
}

TEST_F(RoundMatchings, AScoreRoundWithoutTheRollLeavesTheFailuresAndClearsThePenalty) {
  AllowScoreLuck();
  // The penalty suppresses the roll for one round and is used up by it. The count of 20 would have
  // made a roll win and go back to 0, so finding it unchanged proves that none took place.
  MyRace::b_LuckyPenalty = true;
  MyPlayerPrefs::SetScoreLuckyFaillCount(20);
  ASSERT_TRUE(IngameData::ScoreMatching(true));
  EXPECT_FALSE(MyRace::b_LuckyPenalty);
  EXPECT_EQ(MyPlayerPrefs::ScoreLuckyFaillCount(), 20);
  MyRace::b_LuckyPenalty = true;
  ASSERT_TRUE(IngameData::ScoreMatching(false));
  EXPECT_FALSE(IngameData::b_ScoreLuckyMode);
  EXPECT_FALSE(MyRace::b_LuckyPenalty);
}

TEST_F(RoundMatchings, TwentyFailedRollsMakeTheNextScoreRoundLucky) {
  AllowScoreLuck();
  // At 20 failures the win is certain, and it sets the count back to 0. The stage is still drawn,
  // so the match index is checked against whichever one came up.
  MyPlayerPrefs::SetScoreLuckyFaillCount(20);
  ASSERT_TRUE(IngameData::ScoreMatching(true));
  EXPECT_TRUE(IngameData::b_ScoreLuckyMode);
  EXPECT_EQ(IngameData::s_StageFileName, "se002");
  EXPECT_EQ(IngameData::i_MatchIndex, 9900 + IngameData::i_StageId);
  EXPECT_EQ(MyPlayerPrefs::ScoreLuckyFaillCount(), 0);
}

TEST_F(RoundMatchings, AScoreRoundPlaysTheStoredStageOfTheLevelsFileWhileTheFileHasIt) {
  MyPlayerPrefs::SetLevel(3);
  MyPlayerPrefs::SetScoreModeStage(2);
  ASSERT_TRUE(IngameData::ScoreMatching(false));
  EXPECT_EQ(IngameData::s_StageFileName, "sc003");
  // The index is the level times 100 plus the stage: 3 * 100 + 2.
  EXPECT_EQ(IngameData::i_MatchIndex, 302);

  MyPlayerPrefs::SetScoreModeStage(4);  // the file has 3
  ASSERT_TRUE(IngameData::ScoreMatching(false));
  // A stored stage the file does not have is cleared, and one of the existing three is drawn in
  // its place.
  EXPECT_EQ(MyPlayerPrefs::ScoreModeStage(), 0);
  EXPECT_THAT(IngameData::i_StageId, AllOf(Ge(1), Le(3)));
  EXPECT_EQ(IngameData::i_MatchIndex, 300 + IngameData::i_StageId);
}

TEST_F(RoundMatchings, LevelsAboveTheLastFilePlayItAndAMissingFileStartsNoRound) {
  MyPlayerPrefs::SetLevel(25);
  ASSERT_TRUE(IngameData::ScoreMatching(false));
  EXPECT_EQ(IngameData::s_StageFileName, "sc020");

  // There is neither an sc004 nor a co004. Both matchings must fail before they touch the round
  // mode, so the mode set here survives.
  MyPlayerPrefs::SetLevel(4);
  IngameData::SetRoundModeType(E_RoundModeType::Tutorial);
  EXPECT_FALSE(IngameData::ScoreMatching(false));
  EXPECT_FALSE(IngameData::CollectMatching(false));
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Tutorial);
}

TEST_F(RoundMatchings, TheGuidesCollectRoundHasNoRoll) {
  MyPlayerPrefs::SetLevel(1);
  MyPlayerPrefs::SetLobbyGuide(7);
  // Ten failures would make the next roll lucky, so an unchanged count and the ordinary file co001
  // show that the guide's round skipped it.
  MyPlayerPrefs::SetCollectLuckyFailCount(10);
  ASSERT_TRUE(IngameData::CollectMatching(true));
  EXPECT_EQ(MyPlayerPrefs::CollectLuckyFailCount(), 10);
  EXPECT_EQ(IngameData::s_StageFileName, "co001");
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Collect);

  MyPlayerPrefs::SetLobbyGuide(0);
  ASSERT_TRUE(IngameData::CollectMatching(false));  // the eleventh failure is lucky without a draw
  EXPECT_TRUE(IngameData::b_CollectLuckyMode);
  EXPECT_EQ(IngameData::s_StageFileName, "se001");
}

TEST_F(RoundMatchings, NumberedStagesRunFifteenToAFile) {
  struct Case {
    int cleared;
    std::string file;
    int stage;
  };
  // The file is cleared / 15 + 1 and the stage cleared % 15 + 1. So 14 gives stage 15 of the first
  // file, and 15 gives stage 1 of the second. The play index runs on across the files.
  for (const Case& c : {Case{0, "st0001", 1}, Case{14, "st0001", 15}, Case{15, "st0002", 1}}) {
    MyPlayerPrefs::SetStageClearIndex(c.cleared);
    ASSERT_TRUE(IngameData::StageMatching()) << c.cleared;
    EXPECT_EQ(IngameData::s_StageFileName, c.file);
    EXPECT_EQ(IngameData::i_StageId, c.stage);
    EXPECT_EQ(IngameData::i_StagePlayIndex, c.cleared + 1);
    EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Stage);
  }
  // This asks for stage 2 of st0002, which has only one.
  MyPlayerPrefs::SetStageClearIndex(16);
  EXPECT_FALSE(IngameData::StageMatching());
}

TEST_F(RoundMatchings, APickedStageNamesItsFileAndStage) {
  // The last two digits are the stage, 3 here and 5 in 1205, where the 12 before them names sc012.
  ASSERT_TRUE(IngameData::SelectMatching(29903, false));
  EXPECT_EQ(IngameData::s_StageFileName, "se001");
  EXPECT_EQ(IngameData::i_StageId, 3);
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Collect);
  EXPECT_TRUE(IngameData::b_CollectLuckyMode);

  ASSERT_TRUE(IngameData::SelectMatching(1205, true));
  EXPECT_EQ(IngameData::s_StageFileName, "sc012");
  EXPECT_EQ(IngameData::i_StageId, 5);
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Score);
  // The pick before this one switched the lucky mode on, so an ordinary pick has to switch it off
  // again.
  EXPECT_FALSE(IngameData::b_CollectLuckyMode);
}

TEST_F(RoundMatchings, ANewExploreRunStartsAtItsFirstAreaAndEndsAfterItsLast) {
  Table::ExploreMatchInfo run;
  run.Array_Area = {IngameData::E_StageFile::EX004};
  MyAccount::ExploreMatchInfo = &run;
  // A leftover count from an earlier run. Passing false starts a new run and must set it to 0,
  // while true moves on to the next area, and this run has just one.
  IngameData::i_ExploreCount = 3;
  ASSERT_TRUE(IngameData::ExploreMatching(false));
  EXPECT_EQ(IngameData::i_ExploreCount, 0);
  EXPECT_EQ(IngameData::s_StageFileName, "ex004");
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Explore);
  EXPECT_FALSE(IngameData::ExploreMatching(true));
  // The pointer refers to a local of this test and would dangle once it returns.
  MyAccount::ExploreMatchInfo = nullptr;
}

}  // namespace
