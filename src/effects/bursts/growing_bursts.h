// Bursts around one picture that punches out from nothing and swings back. Their parts are set by the template.
#pragma once

#include <array>

#include "effects/base_vfx.h"
#include "engine/tween/ease.h"

class Widget;

class GrowingBurstFx : public BaseVfx {
 public:
  void OnCreate() override { Init(); }
  void Init() override;
  void Play() override;
  void Stop() override;

  Handle<Widget> mainTex;
  Vec3 scaleTex{1.0f};  // how far the picture grows

 protected:
  explicit GrowingBurstFx(float life_time);
  void StartTest(bool is_test, float interval, Action prepare = {});

  // Plays a child effect and sends it out from the middle.
  static void Launch(BaseVfx* child, Vec3 target, float seconds, Ease ease);

  const float lifeTime;
};

// Four more pictures grow, each in its own time.
class UIBurstBombCubeFx final : public GrowingBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstBombCubeFx() : GrowingBurstFx(1.8f) {}
  void OnStart() override { StartTest(isTest, 2.8f); }
  void Init() override;
  void Play() override;
  void Stop() override;

  std::array<Handle<Widget>, 4> subs;
};

// Four child effects, or eight, each go one tile in their own up direction.
class UIBurstBombXFx final : public GrowingBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstBombXFx() : GrowingBurstFx(1.8f) {}
  void OnStart() override { StartTest(isTest, 2.8f); }
  void Play() override;
  void Stop() override;

  bool isOctagon = false;
  std::array<Handle<BaseVfx>, 8> subs;
};

// A burst whose parameter is its range in cells.
class RangedBurstFx : public GrowingBurstFx {
 public:
  void Init() override;
  void SetParam(int param) override;
  virtual void SetRange(int move_range) = 0;

 protected:
  using GrowingBurstFx::GrowingBurstFx;
  void StartRangeTest(bool is_test);
};

// Child effects play in place, as large as the range.
class UIBurstCrossFx final : public RangedBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstCrossFx() : RangedBurstFx(1.7f) {}
  void OnStart() override { StartRangeTest(isTest); }
  void SetRange(int move_range) override;
  void Play() override;

  std::array<Handle<BaseVfx>, 3> subFx;

 private:
  Vec3 scaleSub;
};

// Two child effects shoot to the ends of the range.
class UIBurstLineFx final : public RangedBurstFx {
 public:
  static inline bool isTest = false;

  UIBurstLineFx() : RangedBurstFx(0.8f) {}
  void OnStart() override { StartRangeTest(isTest); }
  void SetRange(int move_range) override;
  void Play() override;
  void Stop() override;

  bool isVertical = false;
  Handle<BaseVfx> sub1;
  Handle<BaseVfx> sub2;

 private:
  Vec3 offset1;  // the second goes as far the other way
};
