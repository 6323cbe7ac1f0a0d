// Rewarded adverts: which network shows one, and what the caller hears back.
#include <gtest/gtest.h>

#include <optional>

#include "core/ads/ads_manager.h"
#include "core/ads/local_ads.h"
#include "core/hooks.h"
#include "engine/platform/prefs.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// A video network that is started but has nothing to show, or whose show fails.
class FailingVideoAds final : public VideoAdNetwork {
 public:
  explicit FailingVideoAds(bool ready) : ready_(ready) {}

  bool IsInitialized() override { return true; }
  bool IsReady(const std::string& /*placement_id*/) override { return ready_; }
  void Show(const std::string& placement_id, VideoAdListener& listener) override {
    // Reports the failure from inside Show, so the fallback advert is already open when ShowAds
    // returns and a test can close it straight away.
    listener.OnVideoAdsDidFinish(placement_id, VideoAdResult::Failed);
  }

 private:
  bool ready_;
};

// Stands in for the popups as well, so notices are collected and not opened. An advert stays open
// until the test calls Close, which hands its result to the stored callback.
class Adverts : public testing::Test, public PopupHooks {
 protected:
  void SetUp() override { Prefs::Open(folder.Path("prefs.db")); }

  void OpenPublicNotice(const std::string& text) override { notices.push_back(text); }

  // Both stand-ins, whose adverts end when the test says so.
  void InstallLocalAds() {
    local.emplace([this](std::function<void(bool)> on_closed) {
      ++shown;
      closing = std::move(on_closed);
    });
  }

  // Comes after a test has set up its networks, so that Init finds them.
  static void Start() { AdsManager::Instance().Init(); }

  // The answers that the callback has heard so far.
  void Show(bool fail_popup_active = true) {
    AdsManager::Instance().ShowAds(fail_popup_active, [this](bool rewarded) { answers.push_back(rewarded); });
  }

  // Empties `closing` before the call, so a callback is used once and an advert opened meanwhile
  // keeps its own. With no advert open, the empty function throws.
  void Close(bool watched) { std::exchange(closing, nullptr)(watched); }

  TempFolder folder;
  std::optional<LocalAds> local;
  std::function<void(bool)> closing;
  int shown = 0;
  std::vector<bool> answers;
  std::vector<std::string> notices;
};

TEST_F(Adverts, WithBothNetworksReadyEachShowsAboutHalfOfThem) {
  InstallLocalAds();
  Start();
  const LogCapture log;
  constexpr int kShows = 400;
  for (int i = 0; i < kShows; ++i) {
    Show();
    Close(true);
  }
  const auto admob = std::ranges::count(log.infos, "### Show AdMob ###");
  // If both networks are equally likely, 400 shows give AdMob about 200 with a standard deviation
  // of 10. The limits 160 and 240 are four deviations away, so chance alone hardly ever fails
  // this.
  EXPECT_GT(admob, kShows * 0.4);
  EXPECT_LT(admob, kShows * 0.6);
  EXPECT_EQ(shown, kShows);
  EXPECT_EQ(std::ranges::count(answers, true), kShows);
}

TEST_F(Adverts, AnAdMobAdvertClosedBeforeItsRewardAnswersFalseAndTheNextOneLoads) {
  InstallLocalAds();
  // A video network that is never ready leaves AdMob as the one choice, so the test does not
  // depend on chance.
  const FailingVideoAds video(false);
  Start();
  Show();
  // Starts after the first advert has opened, so the opening message found below must belong to
  // the next one.
  const LogCapture log;
  Close(false);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("Admob Closed!!"));
  EXPECT_TRUE(log.Contains("Admob Opened!!"));  // what the network logs when the next one has loaded

  Show();
  Close(true);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // Closing early is the player's choice and not a failure, so no notice appears although Show
  // asks for one on failure.
  EXPECT_TRUE(notices.empty());
}

TEST_F(Adverts, AFailedVideoFallsBackToTheAdMobAdvert) {
  InstallLocalAds();
  const FailingVideoAds video(true);
  Start();
  const LogCapture log;
  // Twenty rounds make it very likely that the video network is picked at least once. Whether
  // AdMob is picked directly or after a failed video, it shows once a round and the player keeps
  // the reward.
  for (int i = 0; i < 20; ++i) {
    Show();
    Close(true);
  }
  EXPECT_GT(std::ranges::count(log.infos, "### Show VideoAds ###"), 0);
  EXPECT_EQ(std::ranges::count(log.infos, "### Show AdMob ###"), 20);
  EXPECT_EQ(shown, 20);
  EXPECT_EQ(std::ranges::count(answers, true), 20);
}

// No network is installed. The answer arrives before ShowAds returns, and the flag decides about
// the notice alone, not about the answer.
TEST_F(Adverts, WithNothingReadyTheAnswerIsFalseAtOnceAndANoticeOnlyWhenAskedFor) {
  Start();
  Show(false);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(notices.empty());
  Show(true);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(shown, 0);
}

}  // namespace
