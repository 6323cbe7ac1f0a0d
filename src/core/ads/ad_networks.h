// The two advert networks. An installed network derives from one of these; as they stand, neither is ever ready.
// Answers come on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/hooks.h"

enum class VideoAdResult { Failed, Skipped, Finished };

class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;

  virtual void OnVideoAdsReady(const std::string& placement_id) = 0;
  virtual void OnVideoAdsDidError(const std::string& message) = 0;
  virtual void OnVideoAdsDidStart(const std::string& placement_id) = 0;
  virtual void OnVideoAdsDidFinish(const std::string& placement_id, VideoAdResult result) = 0;
};

// Shows its adverts by placement name.
class VideoAdNetwork : public Hooks<VideoAdNetwork> {
 public:
  virtual void Initialize(const std::string& /*game_id*/) {}
  virtual bool IsInitialized() { return false; }
  virtual bool IsReady(const std::string& /*placement_id*/) { return false; }

  // The listener lasts as long as the process.
  virtual void Show(const std::string& /*placement_id*/, VideoAdListener& /*listener*/) {}
};

// One AdMob advert: loaded ahead and shown once. Its owner may let go of it from inside a handler.
class RewardedAd {
 public:
  struct Handlers {
    Action loaded;
    std::function<void(const std::string& message)> failed_to_load;
    std::function<void(const std::string& message)> failed_to_show;
    Action opening;
    Action closed;
    std::function<void(double amount)> earned_reward;
    std::function<void(int64_t value)> paid;
  };

  virtual ~RewardedAd() = default;

  virtual void Load(Handlers /*handlers*/) {}
  virtual bool IsLoaded() { return false; }
  virtual void Show() {}
};

class AdMobNetwork : public Hooks<AdMobNetwork> {
 public:
  virtual void Initialize(Action /*on_complete*/) {}
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& /*unit_id*/) {
    return std::make_unique<RewardedAd>();
  }
};
