// The window and its OpenGL ES 3 context, which is current for as long as the window lasts. Touches and keys go to
// Input; the left mouse button is one more finger.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/part_copy.h"

struct SDL_Window;
union SDL_Event;

class Window final {
 public:
  // Both throw std::runtime_error with one line that says what is missing.

  // Without a size it is as high as suits the display.
  static std::unique_ptr<Window> Open(const std::string& title, std::optional<IVec2> size);

  // A context that needs no display.
  static std::unique_ptr<Window> OpenOffscreen(IVec2 size = {16, 16});

  Window(const Window&) = delete;
  ~Window();

  // Handles what has happened since the last call.
  void PollEvents();

  // Sleeps until something happens, and handles it.
  void WaitForEvents();

  bool HasFocus() const { return focused_; }

  // Whether the picture was lost or resized since the last Present().
  bool NeedsRedraw() const { return needs_redraw_; }

  // Whether the GL context was lost, and made anew, since the last call: what lived in the old one is gone.
  bool TakeLostContext() { return std::exchange(context_lost_, false); }

  IVec2 PixelSize() const;
  void Present();

  // Whether the window can show parts of its back buffer in place of swapping it, so that the back buffer keeps what
  // was drawn into it.
  bool PresentsParts() const { return part_copy_ != nullptr; }
  // Shows those parts of the back buffer, in pixels from the lower left.
  void PresentParts(const std::vector<PixelRect>& parts) { part_copy_->Copy(parts); }

 private:
  Window() = default;

  void Create(const std::string& title, IVec2 size, unsigned flags);
  IVec2 Size() const;

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowTextInput();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::optional<bool> vsync_;
  bool focused_ = true;
  bool needs_redraw_ = true;
  bool context_lost_ = false;
  std::unique_ptr<PartCopy> part_copy_;
};
