/*
 * Picks at random among the adverts that are ready, shows one and reports the outcome through
 * Finish to the one stored callback. The video network answers through the listener methods, AdMob
 * through the handlers that RequestAdmob attaches. An AdMob advert serves one showing, so the next
 * is requested when it closes, or when a request finds none loaded.
 */
#include "core/ads/ads_manager.h"

#include "core/util/game_log.h"
#include "core/util/helper.h"

namespace {

constexpr char kPlacement[] = "rewardedVideo";

}  // namespace

void AdsManager::Init() {
  InitService("AdsManager");
  InitVideoAds();
  InitAdmob();
}

void AdsManager::InitVideoAds() { VideoAdNetwork::Get().Initialize(VideoAds_AndroidStore_Id); }

void AdsManager::InitAdmob() {
  AdMobNetwork::Get().Initialize([] { Instance().RequestAdmob(); });
}

void AdsManager::RequestAdmob() {
  // Assigning the new advert destroys the one before it.
  Admob_rewardedAd = AdMobNetwork::Get().CreateRewardedAd(Admob_Android_Id);
  IsAdmob_Rewarded = false;

  RewardedAd::Handlers handlers;
  handlers.loaded = handlers.opening = [] { GameLog::Log("Admob Opened!!"); };
  handlers.failed_to_load = [](const std::string& message) {
    GameLog::Log(Helper::GetAppendString("Admob Load Faied : {0}", message));
  };
  handlers.failed_to_show = [](const std::string& message) {
    GameLog::Log(Helper::GetAppendString("Admob Show Faied : {0}", message));
    Instance().Finish(false);
  };
  handlers.closed = [] {
    GameLog::Log("Admob Closed!!");
    // The reward flag is read before RequestAdmob clears it for the next advert.
    Instance().Finish(Instance().IsAdmob_Rewarded);
    Instance().RequestAdmob();
  };
  handlers.earned_reward = [](double amount) {
    GameLog::Log(Helper::GetAppendString("Admob Earned Reward : {0}", amount));
    // Only notes the reward; the callback waits for the closing. Earned and then closed reports
    // true, closed alone reports false.
    Instance().IsAdmob_Rewarded = true;
  };
  handlers.paid = [](int64_t value) { GameLog::Log(Helper::GetAppendString("Admob Paid Event : {0}", value)); };
  Admob_rewardedAd->Load(std::move(handlers));
}

void AdsManager::ShowAds(bool fail_popup_active, std::function<void(bool)> callback) {
  _CallBackShowFinished = std::move(callback);
  GameLog::Log("### Show Request Ads ###");
  FindReadyAds();

  if (list_ReadyAd.empty()) {
    Finish(false);
    if (fail_popup_active) PopupHooks::Get().OpenPublicNotice(Helper::GetLangString("UI_Ads_NotReady"));
  } else if (list_ReadyAd[Random::Int(0, list_ReadyAd.size())] == E_AdType::AdMob) {
    ShowAdmob();
  } else {
    GameLog::Log("### Show VideoAds ###");
    VideoAdNetwork::Get().Show(kPlacement, *this);
  }
}

void AdsManager::OnVideoAdsDidError(const std::string& message) { GameLog::ErrorLog(message); }

void AdsManager::OnVideoAdsDidFinish(const std::string& /*placement_id*/, VideoAdResult result) {
  // A failed video falls back to a loaded AdMob advert, whose own handlers then answer the
  // callback. A skipped video gets no second advert and reports false.
  if (result == VideoAdResult::Failed && IsAdmobLoaded()) {
    ShowAdmob();
  } else {
    Finish(result == VideoAdResult::Finished);
  }
}

void AdsManager::FindReadyAds() {
  list_ReadyAd.clear();
  if (VideoAdNetwork::Get().IsInitialized() && VideoAdNetwork::Get().IsReady(kPlacement)) {
    list_ReadyAd.push_back(E_AdType::VideoAds);
    GameLog::Log("### Add VideoAds ###");
  }
  if (IsAdmobLoaded()) {
    list_ReadyAd.push_back(E_AdType::AdMob);
    GameLog::Log("### Add AdMob ###");
  } else {
    // The advert requested here is not added to the list, even if it loads at once; it serves a
    // later request.
    RequestAdmob();
  }
}

void AdsManager::ShowAdmob() {
  GameLog::Log("### Show AdMob ###");
  // Cleared before each showing, so that a reward counts only for the advert it was earned in.
  IsAdmob_Rewarded = false;
  Admob_rewardedAd->Show();
}

void AdsManager::Finish(bool rewarded) {
  // On a copy: the callback may ask for the next advert.
  if (const auto callback = _CallBackShowFinished) callback(rewarded);
}
