// Overlays whose property runs through one tween. Those of a class share a material, so one tween moves them all: an
// overlay that is played while it runs just follows it.
#pragma once

#include "effects/shaders/material_fx.h"
#include "engine/tween/ease.h"

class Tween;

class TweenedFx : public MaterialFx {
 public:
  struct Style {
    float to;  // from 0
    Ease ease = Ease::OutCirc;
    float tweenTime = 0.6f;  // until it ends by itself
    std::string_view property = "AnimateFlowUV_Speed_1";
    float run_time = 0;  // of the tween, where that differs
    float linger = 0.1f;
    E_IngameDepth depth = E_IngameDepth::TileEffect;
    bool shared = true;  // else each instance has its own tween
    bool gated = true;   // two tweens start at least 0.1 s apart
  };

  void OnCreate() override { SetUp(style_.tweenTime + style_.linger, style_.depth); }
  void OnStart() override;
  void OnUpdate() override;
  void Play() override;

 protected:
  struct Animation {
    Handle<Tween> animDest;
    double startTime = 0;
  };

  TweenedFx(const Style& style, Animation& shared, const bool& is_test)
      : style_(style), animation_(style.shared ? shared : own_), is_test_(is_test) {}

 private:
  const Style& style_;
  Animation own_;
  Animation& animation_;
  const bool& is_test_;
  double localStartTime = 0;
};

// Each style is a class, with a tween and a test switch of its own.
template <const TweenedFx::Style& kStyle>
class TweenedFxOf final : public TweenedFx {
 public:
  static inline bool isTest = false;

  TweenedFxOf() : TweenedFx(kStyle, class_animation_, isTest) {}

 private:
  static inline Animation class_animation_;
};

inline constexpr TweenedFx::Style kSlideClose{0.5f};
inline constexpr TweenedFx::Style kSlideCycle{0.9f};
inline constexpr TweenedFx::Style kSlideDown{0.55f};
inline constexpr TweenedFx::Style kOpenHorz{0.5f};
inline constexpr TweenedFx::Style kMovingTile{1.0f, Ease::Linear};
inline constexpr TweenedFx::Style kSlideFade{
    .to = 1.0f, .tweenTime = 0.3f, .property = "AnimateFlowUV_Distance_1", .shared = false, .gated = false};
inline constexpr TweenedFx::Style kSlideClip{
    .to = 1.94f, .ease = Ease::Linear, .property = "", .run_time = 1.0f, .depth = E_IngameDepth::None};
inline constexpr TweenedFx::Style kShiny{.to = kPi / 2,
                                         .ease = Ease::OutCubic,
                                         .tweenTime = 3.7f,
                                         .property = "_ShinyFX_Pos_1",
                                         .linger = 0.001f,
                                         .shared = false};

using UISlideCloseFx = TweenedFxOf<kSlideClose>;
using UISlideCycleFx = TweenedFxOf<kSlideCycle>;
using UISlideDownFx = TweenedFxOf<kSlideDown>;
using UIOpenHorzFx = TweenedFxOf<kOpenHorz>;
using UIMovingTileAnimFx = TweenedFxOf<kMovingTile>;
using UISlideFadeFx = TweenedFxOf<kSlideFade>;
using UISlideClipFx = TweenedFxOf<kSlideClip>;
using UIShinyFx = TweenedFxOf<kShiny>;
