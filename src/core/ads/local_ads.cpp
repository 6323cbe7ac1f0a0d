/*
 * Puts one player behind both network interfaces, so that an advert from either is played by the
 * same function. Constructing the two networks registers them with Hooks, and destroying them
 * takes them out again. The AdMob side goes through the same events as AdsManager expects: loaded,
 * opening, perhaps a reward, then closed.
 */
#include "core/ads/local_ads.h"

namespace {

constexpr double kRewardAmount = 1;

class LocalVideoAds final : public VideoAdNetwork {
 public:
  explicit LocalVideoAds(LocalAds::Player player) : player_(std::move(player)) {}

  void Initialize(const std::string& /*game_id*/) override { initialized_ = true; }
  bool IsInitialized() override { return initialized_; }
  bool IsReady(const std::string& /*placement_id*/) override { return true; }

  void Show(const std::string& placement_id, VideoAdListener& listener) override {
    listener.OnVideoAdsDidStart(placement_id);
    // The placement name is copied because the player may answer after Show has returned; the
    // listener may be held by reference because it outlives the network. An unwatched advert is
    // reported as skipped, so AdsManager does not go on to a second one.
    player_([placement_id, &listener](bool watched) {
      listener.OnVideoAdsDidFinish(placement_id, watched ? VideoAdResult::Finished : VideoAdResult::Skipped);
    });
  }

 private:
  LocalAds::Player player_;
  bool initialized_ = false;
};

class LocalRewardedAd final : public RewardedAd {
 public:
  explicit LocalRewardedAd(LocalAds::Player player) : player_(std::move(player)) {}

  void Load(Handlers handlers) override {
    handlers_ = std::move(handlers);
    // Set before the handler runs, so that IsLoaded is already true inside it.
    loaded_ = true;
    handlers_.loaded();
  }

  bool IsLoaded() override { return loaded_; }

  void Show() override {
    loaded_ = false;
    handlers_.opening();
    // On copies: this advert is replaced as it closes.
    const LocalAds::Player player = player_;
    player([handlers = handlers_](bool watched) {
      // The reward must come before the closing, because AdsManager reads its reward flag in the
      // closed handler.
      if (watched) handlers.earned_reward(kRewardAmount);
      handlers.closed();
    });
  }

 private:
  LocalAds::Player player_;
  Handlers handlers_;
  bool loaded_ = false;
};

class LocalAdMob final : public AdMobNetwork {
 public:
  explicit LocalAdMob(LocalAds::Player player) : player_(std::move(player)) {}

  void Initialize(Action on_complete) override { on_complete(); }

  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& /*unit_id*/) override {
    return std::make_unique<LocalRewardedAd>(player_);
  }

 private:
  LocalAds::Player player_;
};

}  // namespace

LocalAds::LocalAds(const Player& player)
    : video_ads_(std::make_unique<LocalVideoAds>(player)), admob_(std::make_unique<LocalAdMob>(player)) {}
