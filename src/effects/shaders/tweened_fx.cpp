/*
 * Starts or joins a tween at each play, and ends the overlay by the real-time clock, `tweenTime`
 * after its own play, whichever overlay started the tween.
 */
#include "effects/shaders/tweened_fx.h"

#include "engine/base/clock.h"
#include "engine/tween/tween.h"

namespace {

constexpr double kGate = 0.1;
constexpr float kTestPause = 2.5f;

}  // namespace

void TweenedFx::OnStart() {
  if (IsTestingInScene(is_test_)) StartTestFx(kTestPause);
}

void TweenedFx::Play() {
  BaseVfx::Play();
  // Set before the early return, so that an overlay which starts no tween still times its own end.
  localStartTime = Clock::RealTime();
  if (animation_.animDest || (style_.gated && localStartTime <= animation_.startTime + kGate)) return;
  animation_.startTime = localStartTime;
  const float seconds = style_.run_time > 0 ? style_.run_time : style_.tweenTime;
  animation_.animDest = Tween::Value(GetNode(), 0, style_.to, seconds, [this](float value) {
                          if (!style_.property.empty()) SetFloat(style_.property, value);
                        }).SetEase(style_.ease);
}

void TweenedFx::OnUpdate() {
  if (!isActive || Clock::RealTime() < localStartTime + style_.tweenTime) return;
  Stop();
  // The callback is taken out of its field before it runs, so one play's callback cannot run again
  // at the next.
  Run(std::exchange(_EndCallBack, {}));
}
