// Shows rewarded video adverts from whichever of the two networks is ready.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ad_networks.h"
#include "core/mono_singleton.h"
#include "engine/platform/settings.h"

class AdsManager final : public MonoSingleton<AdsManager>, public VideoAdListener {
 public:
  enum class E_AdType { VideoAds, AdMob, Max };

  void Init() override;
  void InitVideoAds();
  void InitAdmob();
  void RequestAdmob();

  // The callback gets true only for an advert that was watched to its reward. With no network ready it gets false at
  // once, and with `fail_popup_active` a notice says so.
  void ShowAds(bool fail_popup_active, std::function<void(bool)> callback);

  void OnVideoAdsReady(const std::string& /*placement_id*/) override {}
  void OnVideoAdsDidError(const std::string& message) override;
  void OnVideoAdsDidStart(const std::string& /*placement_id*/) override {}
  void OnVideoAdsDidFinish(const std::string& placement_id, VideoAdResult result) override;

  // The Android ids are the ones in use, on every platform.
  const std::string VideoAds_AppleStore_Id = Settings::Get("ads.video.ios");
  const std::string VideoAds_AndroidStore_Id = Settings::Get("ads.video.android");
  const std::string Admob_Android_Id = Settings::Get("ads.admob.android");
  const std::string Admob_IOS_Id = Settings::Get("ads.admob.ios");

 private:
  bool IsAdmobLoaded() const { return Admob_rewardedAd && Admob_rewardedAd->IsLoaded(); }
  void FindReadyAds();
  void ShowAdmob();
  void Finish(bool rewarded);

  std::unique_ptr<RewardedAd> Admob_rewardedAd;
  bool IsAdmob_Rewarded = false;
  std::function<void(bool)> _CallBackShowFinished;
  std::vector<E_AdType> list_ReadyAd;
};
