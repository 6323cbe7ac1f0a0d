// Stands in for the advert networks, which a desktop does not have: a short animation over everything else.
#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class LocalAdvert final : public Component {
 public:
  static constexpr float kSeconds = 3.0f;

  // Installs a stand-in for each of the two networks, unless the setting "ads" is "none".
  static void InstallNetworks();

  // `on_end` hears whether it was watched to its end.
  static void Play(std::function<void(bool)> on_end);
  static bool IsPlaying() { return playing_; }

  void OnUpdate() override;
  void OnClicked_CloseAdvert() { End(false); }

  Handle<Sprite> progress;
  Handle<Label> countdown;

 private:
  void End(bool watched);

  static inline Handle<LocalAdvert> playing_;

  std::function<void(bool)> on_end_;
  float elapsed_ = 0.0f;
};
