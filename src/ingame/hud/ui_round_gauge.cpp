/*
 * Turns a fraction into a fill amount between an empty and a full end, and moves the sprite there
 * at once or frame by frame. SetGaugeRange fixes the ends and the direction that Goal, Fill and
 * GaugeIsFull then follow. SetFill keeps fCurrGauge and the sprite in step.
 */
#include "ingame/hud/ui_round_gauge.h"

#include <algorithm>

#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "effects/base_vfx.h"
#include "engine/base/clock.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kShortestFill = 0.1f;
constexpr float kFallbackFill = 0.2f;
constexpr float kPadding = 0.0001f;

constexpr float kTestEmpty = 0.95f, kTestFull = 0.05f, kTestValue = 1000;
constexpr float kTestStep = 0.1f, kTestTick = 0.3f, kTestRest = 5.0f;

}  // namespace

void UIRoundGauge::OnCreate() {
  const float fill_time = GameValue::SCENELOADING_PLAY_TIME();
  // Fill divides by this time, so a value below 0.1 is replaced by 0.2 seconds.
  fTweenTime = fill_time < kShortestFill ? kFallbackFill : fill_time;
  SetGaugeRange(minPadding, maxPadding, 100);
}

void UIRoundGauge::OnStart() {
  if (isTest && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void UIRoundGauge::SetGaugeRange(float empty, float full, float full_value) {
  fMinGauge = empty;
  fMaxGauge = full;
  fMaxValue = full_value;
  fFullAmout = std::abs(full - empty) + kPadding;
  forward = full > empty;
  SetFill(empty);
}

float UIRoundGauge::Goal(float fraction) const {
  // The padding makes a fraction of 1 overshoot, and the clamp brings it back to exactly the full
  // end, which GaugeIsFull compares with. From 0.95 down to 0.05, fraction 1 gives 0.95 - 0.9001 =
  // 0.0499, clamped to 0.05.
  return forward ? std::min(fMaxGauge, fMinGauge + fFullAmout * fraction)
                 : std::max(fMaxGauge, fMinGauge - fFullAmout * fraction);
}

void UIRoundGauge::SetFill(float fill) {
  fCurrGauge = fill;
  if (spriteGauge) spriteGauge->SetFillAmount(fill);
}

bool UIRoundGauge::IsHidden(const char* operation) const {
  if (spriteGauge && spriteGauge->GetNode().IsActiveInTree()) return false;
  GameLog::Log(Helper::GetAppendString("{0}: 게이지가 숨겨져 있습니다 ({1})", operation, GetNode().Name()));
  return true;
}

void UIRoundGauge::SetPercentage(float fraction, bool instant, Action done) {
  const float goal = Goal(fraction);
  if (instant) {
    SetFill(goal);
    return Run(done);
  }
  coroutine_SkillGauge.Stop();
  // A hidden gauge keeps its old fill, but `done` still runs, so a waiting caller goes on.
  if (IsHidden("SetPercentage")) return Run(done);
  coroutine_SkillGauge = StartRoutine(Fill(goal, std::move(done)));
}

// A goal against the gauge's direction is taken at once.
Routine UIRoundGauge::Fill(float goal, Action done) {
  if (!IsHidden("Fill")) {
    const float gap = goal - fCurrGauge;
    const auto short_of_goal = [&] { return forward ? fCurrGauge < goal : fCurrGauge > goal; };
    while (short_of_goal()) {
      // The step is a share of the whole gap, so the time is the same for any distance: from 0 to
      // 0.5 in 0.2 seconds, a frame of 0.02 seconds adds 0.05.
      SetFill(fCurrGauge + gap * (Clock::SmoothDeltaTime() / fTweenTime));
      co_await Seconds(0);
    }
    SetFill(goal);
  }
  // Cleared before `done`, so a fill that `done` starts keeps its own handle.
  coroutine_SkillGauge = {};
  Run(done);
}

Routine UIRoundGauge::TestFx() {
  while (true) {
    SetGaugeRange(kTestEmpty, kTestFull, kTestValue);
    // The extra half step lets the tenth fraction, about 1.0, through despite rounding.
    for (float fraction = kTestStep; fraction < 1 + kTestStep / 2; fraction += kTestStep) {
      SetPercentage(fraction, false, [] { GameLog::Log("Complete"); });
      co_await Seconds(kTestTick);
    }
    co_await Seconds(kTestRest);
  }
}
