// The clock of a timed round. It counts down against real time, so it runs on behind a pause and out of focus.
// In other rounds it is never started and no time remains.
#pragma once

class IngameTimer {
 public:
  // Starts the clock. The remaining time follows at the next Update().
  static void Init(float GameTime);
  static void End();
  static void Update();
  static void SetPause(bool IsPause) { IsPlay = !IsPause; }
  static void AddPlayTime(float fTime);
  static float GetTotalElapsedTime();
  static bool HasRunOut() { return b_ModeTime && f_RemainTime <= 0; }

  // Measures how long the application was out of focus.
  static void SetFocusPause(bool IsPause);

  static inline float f_StartTime = 0;
  static inline bool b_ModeTime = false;  // was started with time to count
  static inline float f_GameTime = 0;
  static inline float f_FocusOutStart = 0;
  static inline float f_FocusOutElapsedTime = 0;
  static inline bool IsPlay = false;
  static inline float f_RemainTime = 0;
};
