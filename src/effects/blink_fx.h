// Endless pulses of the sprite on the same node, for buttons.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

class Sprite;
class Tween;

// A value that swings between two ends, easing out on its way up and in on its way down.
class BlinkFx : public Component {
 public:
  void OnCreate() override;

  virtual void Play() = 0;
  void Stop();
  void MinToMax();
  void MaxToMin();

  float blinkTime = 0.7f;  // each way

 protected:
  virtual Vec2 Range() const = 0;
  virtual void Apply(float value) = 0;
  void StartTestFx();

  Handle<Sprite> sprtMain;
  Handle<Tween> ltBlink;

 private:
  void Swing(float from, float to, Ease ease, void (BlinkFx::*next)());
  Routine TestFx();
};

// Pulses the alpha, and hides the sprite when it stops.
class UIBlinkAddFx final : public BlinkFx {
 public:
  static inline bool isTest = false;

  void OnStart() override;
  void Play() override;

  float minAlpha = 0.2f;
  float maxAlpha = 0.8f;

 private:
  Vec2 Range() const override { return {minAlpha, maxAlpha}; }
  void Apply(float value) override;
};

// Pulses the brightness of the sprite's material.
class UIBlinkBrightFx final : public BlinkFx {
 public:
  static inline bool isTest = false;

  void OnStart() override;
  void Play() override { MinToMax(); }

  float minBright = 0.1f;
  float maxBright = 0.5f;

 private:
  Vec2 Range() const override { return {minBright, maxBright}; }
  void Apply(float value) override;
};
