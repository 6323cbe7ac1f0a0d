// A radial gauge that fills between two fill amounts, counting up or down, in a timed fill or at once.
#pragma once

#include "engine/scene/node.h"

class Sprite;

class UIRoundGauge final : public Component {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override;

  // The gauge becomes empty.
  void SetGaugeRange(float empty, float full, float full_value);
  void SetValue(int value, bool instant, Action done = {}) {
    SetPercentage(value / fMaxValue, instant, std::move(done));
  }
  void SetPercentage(float fraction, bool instant, Action done = {});
  bool GaugeIsFull() const { return forward ? fCurrGauge >= fMaxGauge : fCurrGauge <= fMaxGauge; }
  float CurrentFill() const { return fCurrGauge; }

  Handle<Sprite> spriteGauge;
  float minPadding = 0;
  float maxPadding = 1;

 private:
  float Goal(float fraction) const;
  void SetFill(float fill);
  bool IsHidden(const char* operation) const;
  Routine Fill(float goal, Action done);
  Routine TestFx();

  float fMaxValue = 100;
  float fMinGauge = 0;
  float fMaxGauge = 1;
  float fCurrGauge = 0;
  float fFullAmout = 1;
  float fTweenTime = 0.2f;
  RoutineHandle coroutine_SkillGauge;
  bool forward = true;
};
