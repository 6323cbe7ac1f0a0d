// Effects that run the frame animation under them, most with a random flip or turn so that no two look alike.
#pragma once

#include "effects/base_vfx.h"
#include "effects/sprite_change_animation.h"

class Tween;

class FrameAnimFx : public BaseVfx {
 public:
  void OnCreate() override;
  void Play() override;
  void Stop() override;

 protected:
  // Once an instance, when the frames are set up.
  virtual void Prepare(Sprite& sprite) = 0;

  Handle<SpriteChangeAnimation> anim;
};

class UISpriteAnimFx final : public FrameAnimFx {
 public:
  static inline bool isTest = false;
  void OnStart() override;

 private:
  void Prepare(Sprite& sprite) override;
};

// Takes a new angle each time it plays.
class UIRandRotateAnimFx final : public FrameAnimFx {
 public:
  static inline bool isTest = false;
  void OnStart() override;
  void Play() override;

 private:
  void Prepare(Sprite& sprite) override;
};

// Upright or on its side. It ends as its last frame appears.
class UIRandSpriteAnimFx : public FrameAnimFx {
 public:
  static inline bool isTest = false;
  void OnStart() override;

 protected:
  void Prepare(Sprite& sprite) override;
};

// The same, fading out towards its end.
class UIRandSpriteRepeatFx final : public UIRandSpriteAnimFx {
 public:
  static inline bool isTest = false;
  void OnStart() override;
  void Play() override;

  float fadeRate = 0.8f;  // the share of the life time before the fade

 private:
  Routine TestFx();

  Handle<Tween> fade_;
};

// At any angle up to a third of a turn.
class UIRandSpriteRotateFx final : public FrameAnimFx {
 public:
  static inline bool isTest = false;
  void OnStart() override;

 private:
  void Prepare(Sprite& sprite) override;
};
