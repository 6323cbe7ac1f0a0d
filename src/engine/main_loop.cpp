#include "engine/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"

namespace {

// Measures real time and keeps the frames on their beat.
class Pacer final {
 public:
  // Seconds since the last call.
  double Lap() {
    const Moment last = std::exchange(lap_start_, Now());
    return (lap_start_ - last).count();
  }

  // A late frame moves the beat: catching up would only bunch the next ones.
  void SleepUntilNextFrame() {
    next_frame_ = std::max(next_frame_ + Duration(Engine::FrameTime()), Now());
    std::this_thread::sleep_until(next_frame_);
  }

 private:
  using Duration = std::chrono::duration<double>;
  using Moment = std::chrono::time_point<std::chrono::steady_clock, Duration>;

  static Moment Now() { return std::chrono::steady_clock::now(); }

  // The first frame is due at once, and its lap is one frame long.
  Moment lap_start_ = Now() - Duration(Engine::FrameTime());
  Moment next_frame_ = lap_start_;
};

void DrawIfChanged(Window& window) {
  if (window.TakeLostContext()) Renderer::ReleaseContext();
  const bool changed = Renderer::Prepare(window.PixelSize());
  if (!changed && !window.NeedsRedraw()) return;
  if (!window.PresentsParts()) {
    Renderer::Draw();
    window.Present();
  } else if (window.NeedsRedraw()) {
    // A picture that was lost or resized is swapped in whole, which also gives the back buffer the window's size.
    Renderer::DrawInPlace(true);
    window.Present();
  } else {
    window.PresentParts(Renderer::DrawInPlace());
  }
  // The start's length is measured up to this line.
  static bool shown = false;
  if (!std::exchange(shown, true)) Log::Info("First picture shown");
}

void RunFrames(Window& window) {
  Pacer pacer;
  while (!Application::IsQuitting()) {
    if (Engine::IsStandingStill()) {
      window.WaitForEvents();
      // Before the focus is passed on: whoever hears of its return asks how long it was away.
      Clock::Idle(pacer.Lap());
      Engine::SetFocus(window.HasFocus());
    } else {
      pacer.SleepUntilNextFrame();
      window.PollEvents();
      Engine::SetFocus(window.HasFocus());
      Engine::Step(pacer.Lap());
    }
    DrawIfChanged(window);
  }
}

}  // namespace

void RunInWindow(const std::string& title, std::optional<IVec2> size) {
  // The pictures are read while the window and its context are made.
  Atlas::ReadAllAhead();
  const std::unique_ptr<Window> window = Window::Open(title, size);
  Mixer::Open();
  RunFrames(*window);
  Engine::Shutdown();
  Mixer::Close();
  Renderer::ReleaseContext();
}
