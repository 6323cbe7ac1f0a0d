/*
 * Counts a timed round down by comparing the real time with the moment of Init(), so the remaining
 * time is worked out anew at each running Update() instead of being summed up.
 */
#include "rules/mode/ingame_timer.h"

#include "board/player_board.h"
#include "data/ingame_data.h"
#include "engine/base/clock.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"

namespace {

// With less time left the board shows its warning, which added time does not interrupt.
constexpr float kWarningTime = 10.0f;

float Now() { return static_cast<float>(Clock::RealTime()); }

}  // namespace

void IngameTimer::Init(float GameTime) {
  f_StartTime = Now();
  f_GameTime = GameTime;
  b_ModeTime = GameTime > 0;
  IsPlay = true;
}

void IngameTimer::End() {
  b_ModeTime = false;
  IsPlay = false;
  f_RemainTime = 0;
}

void IngameTimer::Update() {
  if (!IsPlay || !b_ModeTime) return;
  f_RemainTime = f_GameTime - GetTotalElapsedTime();
  if (f_RemainTime <= 0) {
    f_RemainTime = 0;
    // b_ModeTime stays set, which lets HasRunOut() tell a finished clock from one that was never
    // started.
    IsPlay = false;
  }
  IngameScene::Instance().CheckIngameTime();
}

void IngameTimer::AddPlayTime(float fTime) {
  if (!b_ModeTime || f_RemainTime == 0) return;
  IngameScene& scene = IngameScene::Instance();
  if (scene.IsGameEnd()) return;

  // Restarts the clock from now with whole seconds: 12.7 left plus 5 gives 12 + 5 + 1 = 18.
  Init(std::trunc(f_RemainTime) + fTime + 1);
  // Init() leaves f_RemainTime alone, so this tests the time that was left before the addition.
  if (!IngameData::IsTutorial() && f_RemainTime > kWarningTime) {
    scene.panel_Effect->TimeAddNotice(fTime);
    scene.Board->SetActiveAddTimeBg();
  }
}

float IngameTimer::GetTotalElapsedTime() { return Now() - f_StartTime; }

void IngameTimer::SetFocusPause(bool IsPause) {
  if (IsPause) {
    f_FocusOutStart = Now();
  } else {
    f_FocusOutElapsedTime = Now() - f_FocusOutStart;
  }
}
