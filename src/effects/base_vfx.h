// The base of the pooled effect components. It sits on a template's root and tells the effect manager how long the
// effect lasts. An override of Play() or Stop() runs the base's first.
#pragma once

#include <optional>

#include "engine/base/action.h"
#include "engine/scene/node.h"

class PlayerBoard;

bool IsInEffectTestScene();

// The self-test of an effect that runs until it is ended: play, let it run, end it, rest, and again.
Routine PlayInTurns(Action play, float run, Action end, float rest);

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

  // Of the board on the parent node, or of the one set before. False without such a tile.
  bool MoveToTile(int x, int y);

  Handle<PlayerBoard> BoardInfo;
  float f_LifeTime = 0;
  bool b_Loop = false;  // its owner ends it

 protected:
  void FindBoard();
  std::optional<Vec3> TilePosition(int x, int y) const;

  // Self-tests: a class whose `isTest` is on replays itself, most of them only in the effect test scene.
  static constexpr float kTestInterval = 1.5f;

  // Waits, runs `prepare` and plays, for as long as the node stays active.
  void StartTestFx(float interval = kTestInterval, Action prepare = {});

  // The common form, which first gives the root its full scale back.
  void StartScaledTestFx(bool is_test);

  // Whether a test that needs the test scene is to run; it readies the board geometry for it.
  static bool IsTestingInScene(bool is_test);

  bool isActive = false;
  int iParam = 0;

 private:
  Routine TestFx(float interval, Action prepare);
};
