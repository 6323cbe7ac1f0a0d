// The base of the pooled effect components. It sits on a template's root and tells the effect manager how long the
// effect lasts. An override of Play() or Stop() runs the base's first.
#pragma once

#include "engine/scene/node.h"

class PlayerBoard;

bool IsInEffectTestScene();

class BaseVfx : public Component {
 public:
  virtual void Init() { isActive = false; }
  virtual void SetInfo() { Stop(); }
  virtual void Play() { isActive = true; }
  virtual void Stop() { isActive = false; }
  virtual bool isPlaying() const { return isActive; }
  virtual void SetParam(int param) { iParam = param; }
  int GetParam() const { return iParam; }

  // Of every sprite on the node and below it.
  void SetDepth(int depth);
  void SetOrder(int order) { SetDepth(order); }

  Handle<PlayerBoard> BoardInfo;
  float f_LifeTime = 0;
  bool b_Loop = false;  // its owner ends it

 protected:
  // Self-tests: a class whose `isTest` is on replays itself, most of them only in the effect test scene.
  static constexpr float kTestInterval = 1.5f;

  // Waits, runs `prepare` and plays, for as long as the node stays active.
  void StartTestFx(float interval = kTestInterval, Action prepare = {});

  bool isActive = false;
  int iParam = 0;

 private:
  Routine TestFx(float interval, Action prepare);
};
