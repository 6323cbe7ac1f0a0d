/*
 * Runs two labels from their own frame updates. LabelScore moves the shown score towards the real
 * one in ticks, while LabelTime works its count out anew from the UTC clock, so a slow frame loses
 * no time. The direction of a LabelTime has to be set before SetTime, which shows a countdown at
 * once but starts a forward count from a zero text.
 */
#include "ingame/hud/counting_labels.h"

#include <fmt/core.h>

#include <algorithm>

#include "effects/base_vfx.h"
#include "engine/base/clock.h"
#include "engine/ui/label.h"

namespace {

constexpr int kTestTarget = 1000;
constexpr int kTestStep = 100;
constexpr float kTestPause = 3.0f;
constexpr int kTestCountdown = 100;
constexpr float kTestRound = 103.0f;

constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;

int WholeSecondsSince(int64_t pivot) { return static_cast<int>((Clock::UtcMilliseconds() - pivot) / 1000); }

}  // namespace

// LabelScore

void LabelScore::OnCreate() {
  label = GetNode().GetInChildren<Label>(true);
  if (label) label->SetText("0");
  // Seconds per tick. An FPS of 0 or less gives 0, which OnUpdate turns into one step a frame.
  rate = FPS > 0 ? 1.0f / FPS : 0.0f;
}

void LabelScore::OnStart() {
  realScore = kTestTarget;
  if (isTest && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

// Moves a fixed step a tick, so that a big gain takes a while to count up. The ticks of a frame are all spent, also
// those after the target, so that the next gain does not start with a jump.
void LabelScore::OnUpdate() {
  if (tmpScore == realScore) return;
  // A long stall counts as one second at most, about 30 ticks or 300 points with the default
  // settings.
  delta += std::min(1.0f, Clock::DeltaTime());
  while (delta > rate) {
    delta = rate > 0 ? delta - rate : 0;
    // Clamped to the target from either side: 95 on its way to 100 becomes 100, not 105.
    tmpScore = realScore > tmpScore ? std::min(realScore, tmpScore + pointUpdateRate)
                                    : std::max(realScore, tmpScore - pointUpdateRate);
    if (label) label->SetText(std::to_string(tmpScore));
  }
}

Routine LabelScore::TestFx() {
  while (true) {
    co_await Seconds(kTestPause);
    AddScore(kTestStep);
  }
}

// LabelTime

void LabelTime::OnCreate() {
  label = GetNode().GetInChildren<Label>(true);
  if (label) label->SetText("");
}

void LabelTime::OnStart() {
  if (isTest && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void LabelTime::SetTime(int64_t start, int span) {
  tmPivotTime = start;
  totalSpan = span;
  if (!bForward) return CountStep();
  if (label) label->SetText(bSeprate ? "00:00" : "0");
}

void LabelTime::CountStep() {
  if (bPaused) return;
  const int elapsed = WholeSecondsSince(tmPivotTime);
  if (bForward) {
    curSpan = elapsed - pauseSpan;
    if (curSpan < totalSpan) return UpdateText();
    curSpan = totalSpan;
  } else {
    // Paused time does not count, either way.
    curSpan = totalSpan - (elapsed - pauseSpan);
    if (curSpan > 0) return UpdateText();
    curSpan = 0;
    // Writes the zero before the callback runs.
    UpdateText();
  }
  Run(callback);
}

std::string LabelTime::TwoFields(int seconds) {
  // Strict comparisons keep the exact limits in the smaller format: 3600 reads "60:00" and 86400
  // reads "24:00". Beyond them, 3661 reads "01:01" in hours and minutes, and 90061 reads "01d01h".
  if (seconds > kDay) return fmt::format("{:02}d{:02}h", seconds / kDay, seconds % kDay / kHour);
  if (seconds > kHour) return fmt::format("{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute);
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

void LabelTime::UpdateText() {
  // Avoids setting the same text every frame. The initial -1 differs from any count in range, so a
  // first 0 is still written.
  if (curSpan == preSpan) return;
  preSpan = curSpan;
  if (label) label->SetText(bSeprate ? TwoFields(curSpan) : std::to_string(curSpan));
}

void LabelTime::Pause() {
  tmPausedTime = Clock::UtcMilliseconds();
  bPaused = true;
}

void LabelTime::Resume() {
  // Summed as a fraction and cut afterwards, so short pauses add up: two of 0.6 seconds make 1
  // whole second, where cutting each would make 0.
  pauseSpanf += static_cast<float>(Clock::UtcMilliseconds() - tmPausedTime) / 1000.0f;
  pauseSpan = static_cast<int>(pauseSpanf);
  bPaused = false;
  tmPausedTime = 0;
}

void LabelTime::ResetInfo() {
  tmPivotTime = tmPausedTime = 0;
  totalSpan = curSpan = pauseSpan = 0;
  preSpan = -1;
  pauseSpanf = 0;
}

Routine LabelTime::TestFx() {
  SetForward(false);
  while (true) {
    SetTime(Clock::UtcMilliseconds(), kTestCountdown);
    co_await Seconds(kTestRound);
    ResetInfo();
  }
}
