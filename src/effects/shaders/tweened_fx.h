// Overlays whose look one float property of their material shows, run from 0 by a tween at each play.
//
// Each class below plays the templates that its comment names. The layout gives all the copies of a class's templates
// one material, so the tween that one overlay starts moves every overlay of the class. Most classes keep one tween for
// the whole class: an overlay that is played while it runs starts none and just follows it.
#pragma once

#include <string_view>

#include "effects/shaders/material_fx.h"
#include "engine/tween/ease.h"

class Tween;

class TweenedFx : public MaterialFx {
 public:
  // What a class's play does.
  struct Style {
    float to;  // the property's last value; it starts from 0
    Ease ease = Ease::OutCirc;
    float tweenTime = 0.6f;                               // from a play until the overlay ends itself
    std::string_view property = "AnimateFlowUV_Speed_1";  // empty for none
    float run_time = 0;                                   // of the tween, where that differs from `tweenTime`
    float linger = 0.1f;                                  // of the life time, past `tweenTime`
    E_IngameDepth depth = E_IngameDepth::TileEffect;      // None leaves the template's
    bool gated = true;                                    // a tween starts only 0.1 s after the last one
  };

  void OnCreate() override { SetUp(style_.tweenTime + style_.linger, style_.depth); }
  void OnStart() override;
  void OnUpdate() override;
  void Play() override;

 protected:
  // The running tween, and when the last one started.
  struct Animation {
    Handle<Tween> animDest;
    double startTime = 0;
  };

  // The style and the test switch are the class's; the animation is the class's or the effect's own.
  TweenedFx(const Style& style, Animation& animation, const bool& is_test)
      : style_(style), animation_(animation), is_test_(is_test) {}

 private:
  const Style& style_;
  Animation& animation_;
  const bool& is_test_;
  double localStartTime = 0;
};

// One tween for all the overlays of the class `Fx`, whose `kStyle` says what it does.
template <class Fx>
class ClassWideTweenedFx : public TweenedFx {
 public:
  static inline bool isTest = false;

 protected:
  ClassWideTweenedFx() : TweenedFx(Fx::kStyle, animation_, isTest) {}

 private:
  static inline Animation animation_;
};

// A tween for each overlay of the class `Fx`; the overlays still share the material that each tween drives.
template <class Fx>
class OwnTweenedFx : public TweenedFx {
 public:
  static inline bool isTest = false;

 protected:
  OwnTweenedFx() : TweenedFx(Fx::kStyle, animation_, isTest) {}

 private:
  Animation animation_;
};

// Template "UISlideCloseFx": the doors of a cell close.
class UISlideCloseFx final : public ClassWideTweenedFx<UISlideCloseFx> {
 public:
  static constexpr Style kStyle{.to = 0.5f};
};

// Template "UISlideCycleFx": the chevrons of a cell slide through one cycle.
class UISlideCycleFx final : public ClassWideTweenedFx<UISlideCycleFx> {
 public:
  static constexpr Style kStyle{.to = 0.9f};
};

// Template "UISlideDownFx": a stone slides down into the cell.
class UISlideDownFx final : public ClassWideTweenedFx<UISlideDownFx> {
 public:
  static constexpr Style kStyle{.to = 0.55f};
};

// Template "UIOpenHorzFx": the doors of a cell open sideways.
class UIOpenHorzFx final : public ClassWideTweenedFx<UIOpenHorzFx> {
 public:
  static constexpr Style kStyle{.to = 0.5f};
};

// Templates "UIMovingDownFx", "UIMovingRightFx", "UIMovingUpFx" and "UIMovingLeftFx": the push belts, each turned to
// its way. The four share the class's one material, so that every belt on the board runs with the one tween.
class UIMovingTileAnimFx final : public ClassWideTweenedFx<UIMovingTileAnimFx> {
 public:
  static constexpr std::string_view fieldName = "AnimateFlowUV_Speed_1";
  static constexpr Style kStyle{.to = 1.0f, .ease = Ease::Linear, .property = fieldName};
};

// Template "UISlideFadeFx": a cell fades.
class UISlideFadeFx final : public OwnTweenedFx<UISlideFadeFx> {
 public:
  static constexpr Style kStyle{.to = 1.0f, .tweenTime = 0.3f, .property = "AnimateFlowUV_Distance_1", .gated = false};
};

// Template "UISlideClipFx": shows its picture unchanged for its life; its tween sets nothing.
class UISlideClipFx final : public ClassWideTweenedFx<UISlideClipFx> {
 public:
  static constexpr Style kStyle{
      .to = 1.94f, .ease = Ease::Linear, .property = "", .run_time = 1.0f, .depth = E_IngameDepth::None};
};

// Template "UIShinyFx": a shine sweeps across a tile.
class UIShinyFx final : public OwnTweenedFx<UIShinyFx> {
 public:
  static constexpr Style kStyle{
      .to = kPi / 2, .ease = Ease::OutCubic, .tweenTime = 3.7f, .property = "_ShinyFX_Pos_1", .linger = 0.001f};
};
