// Beams that are a line through points, laid anew at a steady rate. Their owner spawns and plays them; the effect
// manager has no part in it.
#pragma once

#include <memory>
#include <vector>

#include "effects/base_vfx.h"

class LineRenderer;
class Material;
class Tween;

class LineBeamFx : public BaseVfx {
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void Play() override;
  void Stop() override;

  // Places the ends on cells of a full board, by the board geometry.
  void PlaceOnCells(int start_x, int start_y, int end_x, int end_y);

  bool bGenFx = true;  // the end grows out from the start
  int FPS = 30;
  float f_GenTime = 0.3f;
  float f_TotalLifeTime = 1.5f;
  float unitLength = 20;  // between the points of a curve
  float inaccuracy = 0;   // how far a curve's control points stray
  Handle<Node> End;       // the child of that name, unless it is set
  Handle<LineRenderer> lineRend;

 protected:
  virtual void Advance() {}
  virtual void Redraw();
  virtual void RunOut() { Stop(); }
  std::vector<Vec3> CurveFrom(Vec3 start) const;
  void StartTest(bool is_test, Action prepare = {});

  float PlayTime = 0;

 private:
  float delta = 0;  // time not yet spent on redraws
};

// A curve that wobbles.
class UIDrawLineFx : public LineBeamFx {
 public:
  static inline bool isTest = false;

  UIDrawLineFx();
  void OnStart() override { StartTest(isTest); }
  void SetEndPositions(int start_x, int start_y, int end_x, int end_y) { PlaceOnCells(start_x, start_y, end_x, end_y); }
};

// A jagged line.
class UIDrawLightningFx final : public UIDrawLineFx {
 public:
  static inline bool isTest = false;

  UIDrawLightningFx() { inaccuracy = 0.5f; }
  void OnStart() override { StartTest(isTest); }

  float minLength = 10;
  float maxLength = 15;

 private:
  void Redraw() override;
};

// The plasma beam: straight, with cycling materials, and its start follows its end. With a callback, it returns itself
// to the pool at the end of its life and then calls it.
class UIDrawSpriteFx : public LineBeamFx {
 public:
  static inline bool isTest = false;

  UIDrawSpriteFx() : UIDrawSpriteFx(0.8f) {}
  void OnCreate() override;
  void OnStart() override { StartPlasmaTest(isTest); }
  void Stop() override;

  UIDrawSpriteFx& PlayWorldEffect(Vec3 start, Vec3 end, Action callback);
  UIDrawSpriteFx& PlayEffect(int start_x, int start_y, int end_x, int end_y, Action callback);
  void SetEndPositions(Vec3 start, Vec3 end);
  void SetEndPositions(int start_x, int start_y, int end_x, int end_y);

  // A time of 0 switches the growing or the shrinking off.
  UIDrawSpriteFx& SetTime(float gen_time, float life_time, float dest_time);

  bool bDestFx = true;
  float f_DestTime = 0.3f;
  std::vector<std::shared_ptr<Material>> mats;
  Handle<Node> Main;  // the start

 protected:
  explicit UIDrawSpriteFx(float width_factor);
  void StartPlasmaTest(bool is_test);

 private:
  void Advance() override;
  void Redraw() override;
  void RunOut() override;

  float width_factor_;
  float destStartTime = 0;
  size_t matIdx = 0;
  Handle<Tween> animDest;
  Action _EndCallBack;
};

// A wider plasma beam that wobbles.
class UIWaveSpriteFx final : public UIDrawSpriteFx {
 public:
  static inline bool isTest = false;

  UIWaveSpriteFx() : UIDrawSpriteFx(1.2f) { inaccuracy = 20; }
  void OnStart() override { StartPlasmaTest(isTest); }
};
