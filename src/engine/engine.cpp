/*
 * Runs each frame in a fixed order: the clock moves first, input is taken in before the world
 * updates, tweens follow the world, and the preferences are committed last. Focus decides whether
 * a step is a frame at all or only idle time.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/http_request.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/ui_input.h"

namespace {

bool g_focused = true;

}  // namespace

void Engine::Step(double seconds) {
  if (IsStandingStill()) {
    Clock::Idle(seconds);
    return;
  }
  Clock::BeginFrame(seconds);
  World::BeginFrame();
  Input::BeginFrame();
  UiInput::Update();
  World::Update();
  Tween::UpdateAll();
  TweenComponent::UpdateAll();
  World::EndFrame();
  Prefs::Commit();
}

void Engine::StepVirtual() {
  HttpRequest::WaitForAll(FrameTime());
  Step(FrameTime());
}

double Engine::FrameTime() { return 1.0 / Application::TargetFrameRate(); }

void Engine::SetFocus(bool focused) {
  // The main loop calls this on each pass, so an unchanged focus must not cancel the touches
  // again.
  if (focused == g_focused) return;
  // Set before IsStandingStill() is asked below, since that reads it.
  g_focused = focused;
  Input::CancelTouches();
  Mixer::SetPaused(IsStandingStill());
  World::NotifyFocus(focused);
  // No frame may follow: a program without focus is often ended from outside.
  Prefs::Commit();
}

bool Engine::HasFocus() { return g_focused; }
bool Engine::IsStandingStill() { return !g_focused && !Application::RunInBackground(); }

void Engine::Shutdown() {
  World::Shutdown();
  Prefs::Close();
}
