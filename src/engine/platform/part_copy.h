// Shows parts of a window's back buffer without swapping it, where the platform can (part_copy_x11.cpp). A back buffer
// that is never swapped keeps what was drawn into it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

class PartCopy final {
 public:
  // Null where the platform cannot, for the window whose GL context is current.
  static std::unique_ptr<PartCopy> Find(SDL_Window* window);

  // Parts in pixels from the lower left.
  void Copy(const std::vector<PixelRect>& parts) const;

 private:
  void* copy_ = nullptr;  // the platform's function
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};
