/*
 * Runs a timed advert: Play() builds it and blocks the board, OnUpdate() counts up to kSeconds,
 * and End() tears it down and reports whether it was watched.
 */
#include "frontend/ads/local_advert.h"

#include "core/ads/local_ads.h"
#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "frontend/ads/layout/advert_layout.h"
#include "frontend/popups/popup_scene.h"

void LocalAdvert::InstallNetworks() {
  if (Settings::Get("ads") == "none") return;
  Lasting<std::optional<LocalAds>>().emplace(Play);
}

void LocalAdvert::Play(std::function<void(bool)> on_end) {
  playing_ = Scenes::LastingRoot().AddChild("Advert", BuildAdvert).Get<LocalAdvert>();
  playing_->on_end_ = std::move(on_end);
  // The board reads touches by itself, and ignores them only behind the popups' back layer.
  PopupScene::Instance().SetBlockActive(true);
}

void LocalAdvert::OnUpdate() {
  elapsed_ += Clock::DeltaTime();
  // The return keeps a finished advert from touching its bar and countdown.
  if (elapsed_ >= kSeconds) return End(true);
  progress->SetFillAmount(elapsed_ / kSeconds);
  // Rounding up shows 3 from the start and 1 until the end, not 0.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_))));
}

void LocalAdvert::End(bool watched) {
  playing_ = nullptr;
  Hide();
  GetNode().Destroy();
  // The block stays while popups are open, since they need it too.
  PopupScene::Instance().SetBlockActive(PopupScene::Instance().PopupCount() > 0);
  on_end_(watched);
}
