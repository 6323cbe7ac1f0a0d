// The main loop's frame, which needs no window: the game, the driver and the tests all run frames through here.
#pragma once

class Engine {
 public:
  // Runs one frame, `seconds` after the last one, up to and including the commit of the preference store. While the
  // game stands still, only real time passes.
  static void Step(double seconds);

  // Runs one frame on the virtual clock: FrameTime() passes at once, except that real time is kept while a web request
  // is under way, for the server is not on that clock.
  static void StepVirtual();

  // The time between two frames at the target frame rate.
  static double FrameTime();

  // A change cancels the touches, pauses or resumes the sound and tells the components.
  static void SetFocus(bool focused);
  static bool HasFocus();

  // Whether it has no focus and does not run in the background.
  static bool IsStandingStill();

  // Destroys every node and closes the preference store.
  static void Shutdown();
};
