// The advert that stands in for the networks: marked as one, closable, and rewarding only when watched to its end.
#include "frontend/ads/local_advert.h"

#include "core/ads/ads_manager.h"
#include "support/played_game.h"

namespace {

using testing::Contains;
using testing::Not;

class LocalAdverts : public PlayedGame {
 protected:
  void Show() {
    // The callback appends, so the answers stand in the order they came and their number tells
    // whether an advert has been answered yet.
    AdsManager::Instance().ShowAds(true, [this](bool rewarded) { answers.push_back(rewarded); });
  }

  std::vector<bool> answers;
};

TEST_F(LocalAdverts, PlayForThreeSecondsAndRewardOnlyWhenWatchedToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Show();
  driver->Wait(0.5);
  EXPECT_TRUE(LocalAdvert::IsPlaying());
  EXPECT_THAT(driver->Labels(), Contains("Advert"));
  EXPECT_THAT(driver->Buttons(), Contains("OnClicked_CloseAdvert"));
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_ScorePlay")));  // it covers the screen
  // Closed after 0.5 of its 3 seconds, the advert still answers, with false.
  driver->Tap("OnClicked_CloseAdvert");
  EXPECT_FALSE(LocalAdvert::IsPlaying());
  EXPECT_EQ(answers, std::vector<bool>{false});

  Show();
  // Stops 0.2 s short of the end, with only the first answer in; the next 0.4 s crosses it and the
  // advert closes by itself with true.
  driver->Wait(2.8);
  EXPECT_TRUE(answers.size() == 1 && LocalAdvert::IsPlaying());
  driver->Wait(0.4);
  EXPECT_FALSE(LocalAdvert::IsPlaying());
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_THAT(driver->Buttons(), Contains("OnClicked_ScorePlay"));
}

TEST_F(LocalAdverts, WithoutAdvertsNoneIsEverReady) {
  ASSERT_NO_FATAL_FAILURE(Boot({}, {{"ads", "none"}}));
  // With none ready each request is still answered, with false.
  for (int i = 0; i < 3; ++i) Show();
  driver->Wait(0.5);
  EXPECT_FALSE(LocalAdvert::IsPlaying());
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
}

}  // namespace
