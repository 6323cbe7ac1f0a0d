// The race state, which no reply reaches in this game, and what a reply would do to it.
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/net/protocols.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "data/table_manager.h"
#include "engine/platform/prefs.h"
#include "support/built_tables.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

// Feeds race replies straight into MyRace, with no server, and watches the rank, the scores and
// the popups that follow. The fixture is the popup hook and records each kind opened, so a test
// clears that list before the step it wants to judge.
class Race : public OnBuiltTables, public PopupHooks {
 protected:
  void OpenPopup(E_Popup kind) override { opened.push_back(kind); }

  static User_RaceInfo_Info Reply(E_RaceState state, int rank, std::vector<RaceUserInfo> board = {}) {
    return {.raceStatus = ToInt(state), .myRanking = rank, .rankingBoard = std::move(board)};
  }

  std::vector<E_Popup> opened;
};

TEST_F(Race, WithoutAReplyTheRaceIsClosed) {
  Protocol_User_RaceInfo(Req_User_RaceInfo()).Recevice("");
  MyRace::CheckRaceState();
  EXPECT_EQ(MyRace::e_RaceState, E_RaceState::Closed);
  EXPECT_EQ(MyRace::i_MyRank, 0);
  EXPECT_EQ(MyRace::i_LuckyRemain, 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(Race, AReplyTakesOverTheRankAndOpensWhatTheStateCallsFor) {
  // The first reply only sets the starting rank of 5, and whatever it opens is cleared. The second
  // moves the rank to 3, which must raise the change flag and keep 5 as the old rank.
  MyRace::SetInfo(Reply(E_RaceState::Started, 5));
  opened.clear();
  MyRace::SetInfo(Reply(E_RaceState::Started, 3));
  EXPECT_TRUE(MyRace::b_MyRankChange);
  EXPECT_EQ(MyRace::i_OldMyRank, 5);
  EXPECT_THAT(opened, ElementsAre(E_Popup::Race));

  opened.clear();
  // An ended race with an empty board has no result to show, so no popup opens.
  MyRace::SetInfo(Reply(E_RaceState::Ended, 3));
  EXPECT_TRUE(opened.empty());

  MyPlayerPrefs::SetBestScore(700);
  // The player's own row is the one whose ranking equals myRanking, here 3. Its 1200 becomes the
  // best score, 700 moves to the old score, and the other row's -8 is raised to 0.
  MyRace::SetInfo(Reply(E_RaceState::Ended, 3, {{.ranking = 3, .score = 1200}, {.ranking = 4, .score = -8}}));
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 1200);
  EXPECT_EQ(MyRace::i_OldMyScore, 700);
  EXPECT_EQ(MyRace::list_Ranker.at(1).score, 0);
  EXPECT_THAT(opened, ElementsAre(E_Popup::Race));
  // Checking the same ended state again must not open the popup twice.
  MyRace::CheckRaceState();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Race, TheRankersOwnNegativeScoreStoresASeasonBestOfZero) {
  MyPlayerPrefs::SetBestScore(700);
  // The player's row replaces the best score even when it is lower, so 700 gives way to -30,
  // stored as 0.
  MyRace::SetInfo(Reply(E_RaceState::Ended, 2, {{.ranking = 1, .score = 900}, {.ranking = 2, .score = -30}}));
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 0);
  EXPECT_EQ(MyRace::i_OldMyScore, 700);
  EXPECT_EQ(MyRace::list_Ranker.at(1).score, 0);
}

}  // namespace
