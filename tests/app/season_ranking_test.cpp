// The whole game against the real ranking server: the login at start and the records of the endless game reach it,
// and its answers reach the store, also when the season has changed meanwhile.
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "engine/platform/prefs.h"
#include "rules/mode/ingame_mission.h"
#include "support/played_game.h"
#include "support/ranking_server.h"

namespace {

using SeasonRanking = PlayedGame;

const SeasonManager::SeasonInfo& PastSeason(int id) {
  const SeasonManager::SeasonInfo* season = SeasonManager::Instance().GetSeason(id);
  if (!season) throw std::runtime_error("the season is not in the history");
  return *season;
}

TEST_F(SeasonRanking, ALoginAndARecordGoToTheServerAndBackIntoTheStoreAcrossAChangeOfSeason) {
  const RankingServer server;
  // The store still holds a season that ended while the game was not running.
  StartEndless({{"SeasonId", "200101"},
                {"MyRank", "4"},
                {"MyRate", "120"},
                {"No1Name", "Ana"},
                {"No1Score", "5000"},
                {"BestScore", "4000"}},
               {{"ranking.host", server.host}});

  const int season = MyPlayerPrefs::SeasonId();
  EXPECT_GT(season, 200101);
  EXPECT_GT(MyPlayerPrefs::SeasonEndTimeT(), 0);
  EXPECT_FALSE(MyPlayerPrefs::FirstLogin());
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 0);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 0);
  EXPECT_EQ(MyPlayerPrefs::No1Name(), "");
  EXPECT_EQ(PastSeason(200101).no1Name, "Ana");
  EXPECT_EQ(PastSeason(200101).no1Score, 5000);
  EXPECT_EQ(PastSeason(200101).myRank, 4);
  EXPECT_EQ(PastSeason(200101).myRate, 120);

  PlayCarelessly();
  ASSERT_TRUE(AwaitPopup(E_Popup::PlayEnd_Infinite));
  ASSERT_TRUE(RunUntil([] { return MyPlayerPrefs::MyLastRank() > 0; }));
  const int64_t first_score = IngameMission::i_PlayScore;
  ASSERT_GT(first_score, 0);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), first_score);
  EXPECT_EQ(MyPlayerPrefs::No1Name(), "Tester");
  EXPECT_EQ(MyPlayerPrefs::No1Score(), first_score);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 1);
  EXPECT_EQ(MyPlayerPrefs::MyLastRank(), 1);
  EXPECT_EQ(MyPlayerPrefs::MyRate(), 1000);
  EXPECT_EQ(MyPlayerPrefs::BestRank(), 1);
  EXPECT_EQ(MyPlayerPrefs::AccountBestScore(), first_score);

  // The device's season ends during the continued game: the next record's answer names another one.
  MyPlayerPrefs::SetSeasonId(season - 1);
  MyPlayerPrefs::SetMyLastRank(0);
  driver->Tap("OnClicked_AdsPlay");
  ASSERT_TRUE(RunUntil([] { return !IngameScene::Instance().IsGameEnd(); }));
  PlayCarelessly();
  ASSERT_TRUE(AwaitPopup(E_Popup::GameEnd_Infinite));
  ASSERT_TRUE(RunUntil([] { return MyPlayerPrefs::MyLastRank() > 0; }));

  EXPECT_EQ(MyPlayerPrefs::SeasonId(), season);
  EXPECT_EQ(PastSeason(season - 1).myRank, 1);
  EXPECT_EQ(PastSeason(season - 1).no1Score, first_score);
  EXPECT_EQ(MyPlayerPrefs::BestScore(), IngameMission::i_PlayScore);
  EXPECT_EQ(MyPlayerPrefs::No1Score(), IngameMission::i_PlayScore);
  EXPECT_EQ(MyPlayerPrefs::MyRank(), 1);
  EXPECT_EQ(Prefs::GetString("savedSeasonList"), fmt::format("200101/{}", season - 1));
}

}  // namespace
