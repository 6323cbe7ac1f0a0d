#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/letterbox.h"

namespace {

constexpr int kMouseFinger = -1;
constexpr IVec2 kSmallestSize{180, 320};

// Of the display's usable height; the rest is for the title bar.
constexpr float kHeightShare = 0.88f;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

IVec2 SizeForDisplay() {
  SDL_Rect usable{0, 0, 1366, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float scale = std::min(Letterbox({usable.w, usable.h}).scale * kHeightShare, 1.0f);
  // A multiple of 9 x 16 leaves no bars.
  return IVec2(9, 16) * static_cast<int>(scale * kScreenSize.y / 16.0f);
}

void OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<IVec2> size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Where Wayland cannot be, looking for it prints an error of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  std::unique_ptr<Window> window(new Window);
  if (FellBackOnNoDisplay()) throw std::runtime_error("there is no display to open a window on");
  window->Create(title, size.value_or(SizeForDisplay()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->window_, kSmallestSize.x, kSmallestSize.y);
  window->part_copy_ = PartCopy::Find(window->window_);
  Application::SetUrlOpener(OpenInBrowser);
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(IVec2 size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody polls for events here, so a signal that SDL turned into one would never end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");

  std::unique_ptr<Window> window(new Window);
  window->Create("", size, SDL_WINDOW_HIDDEN);
  return window;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Create(const std::string& title, IVec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  constexpr int kCentered = SDL_WINDOWPOS_CENTERED;
  window_ = SDL_CreateWindow(title.c_str(), kCentered, kCentered, size.x, size.y, flags | SDL_WINDOW_OPENGL);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

IVec2 Window::PixelSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Present() {
  if (vsync_ != Application::VSync()) {
    vsync_ = Application::VSync();
    SDL_GL_SetSwapInterval(*vsync_ ? 1 : 0);
  }
  SDL_GL_SwapWindow(window_);
  needs_redraw_ = false;
}

void Window::PollEvents() {
  FollowTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents() {
  // With a limit, because a signal to quit does not always wake SDL.
  constexpr int kLongestSleepMilliseconds = 500;
  SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
  PollEvents();
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: Input::FeedText({.text = event.text.text}); break;
    case SDL_TEXTEDITING: Input::FeedComposition(event.edit.text); break;
    // SDL makes a new context where the system took the old one away, as a phone may do while the app is away.
    case SDL_RENDER_DEVICE_RESET:
      context_ = SDL_GL_GetCurrentContext();
      vsync_.reset();  // the swap interval is the old context's
      context_lost_ = true;
      needs_redraw_ = true;
      break;
  }
}

void Window::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needs_redraw_ = true; break;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  const Letterbox letterbox(Size());
  if (event.type == SDL_MOUSEMOTION) {
    Input::FeedTouchMove(kMouseFinger, letterbox.ToLayout(Vec2(event.motion.x, event.motion.y)));
  } else if (event.button.button != SDL_BUTTON_LEFT) {
    return;
  } else if (event.type == SDL_MOUSEBUTTONUP) {
    Input::FeedTouchUp(kMouseFinger);
  } else if (focused_) {
    Input::FeedTouchDown(kMouseFinger, letterbox.ToLayout(Vec2(event.button.x, event.button.y)));
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  // A touch pad's fingers are not on the screen; they move the mouse.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  const int finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
  const Vec2 position = Letterbox(Size()).ToLayout(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Size()));
  if (event.type == SDL_FINGERMOTION) {
    Input::FeedTouchMove(finger, position);
  } else if (event.type == SDL_FINGERUP) {
    Input::FeedTouchUp(finger);
  } else if (focused_) {
    Input::FeedTouchDown(finger, position);
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  if (event.type == SDL_KEYUP) {
    // SDL lets go of every key when the focus goes; that is not the player's doing.
    const bool has_keyboard = SDL_GetKeyboardFocus() == window_;
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && has_keyboard) Input::FeedBackKey();
    return;
  }
  if (!Input::Composition().empty()) return;  // the keys are the input method's
  if (key == SDLK_BACKSPACE) Input::FeedText({TextEvent::Kind::Backspace});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedText({TextEvent::Kind::Enter});
}

void Window::FollowTextInput() {
  if (Input::IsTextInputActive() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!Input::IsTextInputActive()) {
    SDL_StopTextInput();
    return;
  }
  const Letterbox letterbox(Size());
  const Rect field = Input::TextInputField();
  const IVec2 corner(letterbox.ToWindow({field.min.x, field.max.y}));
  const IVec2 size(field.Size() * letterbox.scale);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}
