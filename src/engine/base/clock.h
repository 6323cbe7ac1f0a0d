// The one clock. It moves only between frames, by what the main loop tells it, so a run can be repeated exactly.
#pragma once

#include <cstdint>

class Clock {
 public:
  // Seconds since the start; they also pass while the game stands still.
  static double RealTime();

  // Seconds of play: the sum of all frame times.
  static double GameTime();

  // Seconds since the last frame, at most a third: after a stall the game slows down and does not jump.
  static float DeltaTime();
  static float SmoothDeltaTime();

  static int64_t FrameCount();

  // The beat of slow decoration, in seconds of play: ten new values a second.
  static constexpr double kDecorationBeat = 0.1;

  // Whether an animation paced by `beat` seconds of play shows a new value in this frame; `shown` keeps its last beat.
  // All that share a beat change on the same frames, and the frames between stay unchanged and are not drawn.
  static bool IsNewBeat(double beat, double& shown);

  // Milliseconds since 1970 in UTC. Until it is set, it starts from the system's time.
  static int64_t UtcMilliseconds();
  static void SetUtcMilliseconds(int64_t now);

  // For the main loop: a frame begins `seconds` after the last one.
  static void BeginFrame(double seconds);

  // For the main loop: real time passes without a frame.
  static void Idle(double seconds);
};
