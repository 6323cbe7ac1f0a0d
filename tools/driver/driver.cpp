/*
 * Plays the game by feeding it input and running frames. Each input method feeds its event and
 * then steps once, so the game has had a frame to react when the call returns. The frames all go
 * through Step, which also calls the frame watch. The finger's state is kept in finger_down_, and
 * RequireFinger checks it before a touch is fed, so a refused command leaves the game as it was.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/start_up.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "frontend/popups/popup_scene.h"

namespace {

constexpr int kFinger = 0;
constexpr uint64_t kDefaultSeed = 1;
constexpr IVec2 kDefaultPictureSize{900, 1600};
constexpr double kLongestWait = 7 * 24 * 3600.0;

}  // namespace

Driver::Driver(Options options) : picture_size_(options.size.value_or(kDefaultPictureSize)) {
  // Must come before StartUp, which is handed these options.
  options.seed = options.seed.value_or(kDefaultSeed);
  StartUp(options);
  Step();
}

Driver::~Driver() {
  Engine::Shutdown();
  // The context is given up only if a picture was made. The window itself goes later, with the
  // members, so it is still there at this point.
  if (offscreen_) Renderer::ReleaseContext();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Engine::StepVirtual();
    if (frame_watch_) frame_watch_();
  }
}

void Driver::Wait(double seconds) {
  // The limit also keeps the frame count within an int: at 60 frames a second a week is 36,288,000
  // frames.
  if (seconds < 0.0 || seconds > kLongestWait) throw DriverError("a wait lasts from 0 seconds to a week");
  // Rounds to the nearest frame, so a wait of less than half a frame runs none.
  Step(static_cast<int>(std::lround(seconds / Engine::FrameTime())));
}

void Driver::RequireFinger(bool down) const {
  if (!Engine::HasFocus()) throw DriverError("the window has no focus");
  if (finger_down_ != down) throw DriverError(down ? "the finger is not down" : "the finger is already down");
}

void Driver::Down(Vec2 position) {
  RequireFinger(false);
  finger_down_ = true;
  Input::FeedTouchDown(kFinger, position);
  Step();
}

void Driver::Move(Vec2 position) {
  RequireFinger(true);
  Input::FeedTouchMove(kFinger, position);
  Step();
}

void Driver::Up() {
  RequireFinger(true);
  finger_down_ = false;
  Input::FeedTouchUp(kFinger);
  Step();
}

void Driver::Back() {
  Input::FeedBackKey();
  Step();
}

void Driver::Focus(bool focused) {
  // No Up can follow without focus. Clearing the record lets the next touch after the return begin
  // with Down.
  if (!focused) finger_down_ = false;
  Engine::SetFocus(focused);
  Step();
}

void Driver::Type(std::string_view text) {
  if (!Input::IsTextInputActive()) throw DriverError("no text field is being edited");
  Input::FeedText({.text = std::string(text)});
  Step();
}

// Takes two frames, one each for Down and Up, so the press and the release never fall into the
// same frame.
void Driver::TapAt(Vec2 position) {
  Down(position);
  Up();
}

void Driver::Tap(std::string_view handler) {
  const std::vector<UiInput::Reachable> buttons = UiInput::ReachableButtons();
  // When several buttons share a handler, the first in the list is taken.
  const auto button = std::ranges::find(buttons, handler, &UiInput::Reachable::handler);
  if (button == buttons.end()) throw DriverError(fmt::format("no button with the handler {} can be reached", handler));
  TapAt(button->point);
}

std::string Driver::Scene() const { return Scenes::ActiveName(); }

std::vector<std::string> Driver::Popups() const {
  std::vector<std::string> kinds;
  // Find allows for a popup scene that does not exist; the list is then empty.
  if (const PopupScene* popups = World::Find<PopupScene>()) {
    for (const PopupBase* popup : popups->list_ActivePopup) kinds.emplace_back(EnumName(popup->PopupType));
  }
  return kinds;
}

std::vector<std::string> Driver::Buttons() const {
  std::vector<std::string> handlers;
  for (const UiInput::Reachable& button : UiInput::ReachableButtons()) handlers.push_back(button.handler);
  return handlers;
}

std::vector<std::string> Driver::Labels() const { return UiInput::VisibleTexts(); }

void Driver::Shot(const std::string& path) {
  // The picture has its own surface; the window is only there to carry the context.
  if (!offscreen_) offscreen_ = Window::OpenOffscreen();
  if (!Renderer::Capture(picture_size_).SavePng(path)) throw DriverError(fmt::format("cannot write {}", path));
}
