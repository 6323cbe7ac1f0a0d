// The sweep of light along a cleared row or column. The board engine spawns, places and runs it.
#pragma once

#include <vector>

#include "effects/base_vfx.h"

class AnimationPlayer;
class Sprite;

class UILCAnimFx final : public BaseVfx {
 public:
  static inline bool isTest = false;

  UILCAnimFx();
  void OnCreate() override { Init(); }
  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }

  void Init() override;
  void Play() override;
  void Stop() override;

  // Centres the sweep on the run of `size` tiles that starts at the cell.
  void SetPosition(int x, int y, int size, bool vertical);
  void SetPosition(int x, int y);
  void SetVertical(bool vertical);

  // Where, under the board, a sweep of `inner_count` + 1 tiles from the cell has its middle.
  static Vec3 MiddleOf(int x, int y, int inner_count, bool vertical);

  // Plays, then returns the sweep to its pool. The caller runs it on its own component.
  Routine Coroutine_EffectPlay();

 private:
  void SetSize(int size);

  int innerCount = 8;  // the run's tiles but one
  bool isVertical = false;
  std::vector<Handle<Sprite>> sprites;
  Handle<AnimationPlayer> anim;
};
