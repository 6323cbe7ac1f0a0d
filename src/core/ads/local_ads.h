// Stands in for both advert networks, for as long as the object lasts, with an advert that the game plays itself.
// Make it before the services start.
#pragma once

#include <functional>
#include <memory>

#include "core/ads/ad_networks.h"

class LocalAds final {
 public:
  // Plays one advert, and then says whether it was watched to the end.
  using Player = std::function<void(std::function<void(bool watched)> on_closed)>;

  explicit LocalAds(const Player& player);

 private:
  std::unique_ptr<VideoAdNetwork> video_ads_;
  std::unique_ptr<AdMobNetwork> admob_;
};
