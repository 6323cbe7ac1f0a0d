#include "frontend/ads/local_advert.h"

#include "core/ads/ad_networks.h"
#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "frontend/ads/layout/advert_layout.h"
#include "frontend/popups/popup_scene.h"

namespace {

class LocalVideoAds final : public VideoAdNetwork {
 public:
  void Initialize(const std::string&) override { initialized_ = true; }
  bool IsInitialized() override { return initialized_; }
  bool IsReady(const std::string&) override { return initialized_ && !LocalAdvert::IsPlaying(); }

  void Show(const std::string& placement_id, VideoAdListener& listener) override {
    listener.OnVideoAdsDidStart(placement_id);
    LocalAdvert::Play([placement_id, &listener](bool watched) {
      listener.OnVideoAdsDidFinish(placement_id, watched ? VideoAdResult::Finished : VideoAdResult::Skipped);
    });
  }

 private:
  bool initialized_ = false;
};

class LocalRewardedAd final : public RewardedAd {
 public:
  void Load(Handlers handlers) override {
    handlers_ = std::move(handlers);
    loaded_ = true;
    Run(handlers_.loaded);
  }

  bool IsLoaded() override { return loaded_ && !LocalAdvert::IsPlaying(); }

  void Show() override {
    loaded_ = false;
    LocalAdvert::Play([handlers = handlers_](bool watched) {
      if (watched && handlers.earned_reward) handlers.earned_reward(1.0);
      Run(handlers.closed);
    });
    Run(handlers_.opening);
  }

 private:
  Handlers handlers_;
  bool loaded_ = false;
};

class LocalAdMob final : public AdMobNetwork {
 public:
  void Initialize(Action on_complete) override { Run(on_complete); }
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
    return std::make_unique<LocalRewardedAd>();
  }
};

}  // namespace

void LocalAdvert::InstallNetworks() {
  if (Settings::Get("ads") == "none") return;
  Lasting<LocalVideoAds>();
  Lasting<LocalAdMob>();
}

void LocalAdvert::Play(std::function<void(bool)> on_end) {
  playing_ = Scenes::LastingRoot().AddChild("Advert", BuildAdvert).Get<LocalAdvert>();
  playing_->on_end_ = std::move(on_end);
  // The board reads touches by itself, and ignores them only behind the popups' back layer.
  PopupScene::Instance().SetBlockActive(true);
}

void LocalAdvert::OnUpdate() {
  elapsed_ += Clock::DeltaTime();
  if (elapsed_ >= kSeconds) return End(true);
  progress->SetFillAmount(elapsed_ / kSeconds);
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_))));
}

void LocalAdvert::End(bool watched) {
  playing_ = nullptr;
  Hide();
  GetNode().Destroy();
  PopupScene::Instance().SetBlockActive(PopupScene::Instance().PopupCount() > 0);
  on_end_(watched);
}
