/*
 * Keeps real time and game time as running sums that BeginFrame() and Idle() advance, so readers
 * see the same values throughout a frame. UTC is an offset added to real time, so it goes on
 * through idling while game time stands.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

constexpr double kLongestFrame = 1.0 / 3.0;
constexpr float kSmoothing = 0.2f;

int64_t SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double g_real_time = 0.0;
double g_game_time = 0.0;
float g_delta_time = 0.0f;
float g_smooth_delta_time = 0.0f;
int64_t g_frame_count = 0;
int64_t g_utc_at_start = SystemMilliseconds();

}  // namespace

double Clock::RealTime() { return g_real_time; }
double Clock::GameTime() { return g_game_time; }
float Clock::DeltaTime() { return g_delta_time; }
float Clock::SmoothDeltaTime() { return g_smooth_delta_time; }
int64_t Clock::FrameCount() { return g_frame_count; }

int64_t Clock::UtcMilliseconds() { return g_utc_at_start + std::llround(g_real_time * 1000.0); }
// Moves the offset alone: if UTC reads 5000 and `now` is 7000, the start shifts by 2000 and real
// time is untouched.
void Clock::SetUtcMilliseconds(int64_t now) { g_utc_at_start += now - UtcMilliseconds(); }

void Clock::BeginFrame(double seconds) {
  const double step = std::min(seconds, kLongestFrame);
  g_real_time += seconds;
  g_game_time += step;
  g_delta_time = static_cast<float>(step);
  g_smooth_delta_time = g_frame_count == 0 ? g_delta_time : std::lerp(g_smooth_delta_time, g_delta_time, kSmoothing);
  ++g_frame_count;
}

void Clock::Idle(double seconds) { g_real_time += seconds; }

bool Clock::IsNewBeat(double beat, double& shown) {
  if (beat <= 0.0) return true;
  const double now = std::floor(g_game_time / beat);
  // With a beat of 0.1, game times 0.22 and 0.27 both give 2, so only the first of them counts as
  // new.
  return std::exchange(shown, now) != now;
}
