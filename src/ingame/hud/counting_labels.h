// Labels that count on their own: a score that runs towards its target a step at a time, and a clock that counts up or
// down from a start time, with pause and resume. Scenes carry them as they are; no game code calls them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

class Label;

class LabelScore final : public Component {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetScore(int score) { realScore = score; }
  void AddScore(int score) { realScore += score; }
  int ShownScore() const { return tmpScore; }

  int pointUpdateRate = 10;
  int FPS = 30;

 private:
  Routine TestFx();

  Handle<Label> label;
  int tmpScore = 0;
  int realScore = 0;
  float delta = 0;
  float rate = 0;
};

class LabelTime final : public Component {
 public:
  static inline bool isTest = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { CountStep(); }

  void SetForward(bool forward) { bForward = forward; }
  void SetSeparate(bool separate) { bSeprate = separate; }

  // Starts a count of `span` seconds from `start`, in UTC milliseconds.
  void SetTime(int64_t start, int span);
  void Pause();
  void Resume();
  void ResetInfo();

  // How a count of seconds reads in the two-field display.
  static std::string TwoFields(int seconds);

  bool bForward = true;
  bool bSeprate = true;
  Action callback;

 private:
  void CountStep();
  void UpdateText();
  Routine TestFx();

  Handle<Label> label;
  int64_t tmPivotTime = 0;
  int totalSpan = 0;
  int preSpan = -1;
  int curSpan = 0;
  int64_t tmPausedTime = 0;
  int pauseSpan = 0;
  float pauseSpanf = 0;
  bool bPaused = false;
};
