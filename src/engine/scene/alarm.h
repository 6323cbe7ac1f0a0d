#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/clock.h"

// A moment to wait for. It never comes in the frame in which it was set; an alarm that was not set never comes.
class Alarm {
 public:
  Alarm() = default;
  Alarm(double seconds, bool real_time)
      : real_time_(real_time), frame_(Clock::FrameCount()), time_(Now() + seconds - kTolerance) {}

  bool IsDue() const { return Clock::FrameCount() > frame_ && Now() >= time_; }

 private:
  // A float such as 0.4f is a hair more than 16 frames; it must not cost a 17th.
  static constexpr double kTolerance = 1e-4;

  double Now() const { return real_time_ ? Clock::RealTime() : Clock::GameTime(); }

  bool real_time_ = false;
  int64_t frame_ = std::numeric_limits<int64_t>::max();
  double time_ = 0.0;
};
