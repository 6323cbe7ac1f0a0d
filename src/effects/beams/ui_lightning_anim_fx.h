// A flickering sprite stretched from one place on the board to another. At the end of its life it calls its callback
// and returns itself to the pool.
#pragma once

#include <memory>

#include "effects/base_vfx.h"
#include "effects/sprite_change_animation.h"

class Tween;

class UILightningAnimFx final : public BaseVfx {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override;
  void Play() override;
  void Stop() override;

  // A time of 0 switches the growing or the shrinking off.
  UILightningAnimFx& SetTime(float gen_time, float life_time, float dest_time);

  // Between two cells, or between two places in the world, such as a rail's slot and a tile.
  UILightningAnimFx& PlayEffect(int start_x, int start_y, int end_x, int end_y, Action callback);
  UILightningAnimFx& PlayEffect(Vec3 start, Vec3 end, Action callback);

  void SetEndPositions(int start_x, int start_y, int end_x, int end_y);
  void SetEndPositions(Vec3 start, Vec3 end);
  Routine Coroutine_EffectPlay();

  // Set by the template. The sprite lies along the body's z axis.
  bool bShaking = false;
  bool bFlipVertical = false;
  std::shared_ptr<Material> mat;
  Handle<Sprite> sprite;
  Handle<SpriteChangeAnimation> spChangeAnim;
  Handle<Node> Main;  // the body
  Handle<Node> End;

 private:
  void Span(Vec3 start, Vec3 end, float cells);
  void Aim(Vec3 start, Vec3 end, Vec3 scale);
  UILightningAnimFx& Strike(Action callback);
  Routine TestFx();

  bool bGenFx = true;
  bool bDestFx = false;
  float f_GenTime = 0.3f;
  float f_DestTime = 0.3f;
  float f_TotalLifeTime = 1.1f;
  float scaleRate = 1;  // of the body's length, for each cell
  Handle<Tween> animRotation;
  Action _EndCallBack;
};
