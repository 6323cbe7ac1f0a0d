// Where GLX can copy parts of the back buffer into a window of X11.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "engine/platform/part_copy.h"

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);
using GetCurrentContext = void* (*)();
using CopySubBuffer = void (*)(Display* display, unsigned long drawable, int x, int y, int width, int height);

// A bare substring is not enough, as one extension's name may begin another's. Looking for ab in
// "abc ab", the hit at 0 is followed by c and refused; the one at 4 lies between a space and the
// end and counts.
bool HasWord(const char* list, const char* word) {
  const size_t length = std::strlen(word);
  for (const char* at = std::strstr(list, word); at; at = std::strstr(at + length, word)) {
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<PartCopy> PartCopy::Find(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo() checks this version to know which layout the caller expects, so it must
  // be filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // SDL may draw through EGL on X11 too.
  const auto current = reinterpret_cast<GetCurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!current || !current() || !query) return nullptr;
  const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
  if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;

  auto part_copy = std::make_unique<PartCopy>();
  // Looked up only after the extension is confirmed, since GLX may return an address for a
  // function it does not support.
  part_copy->copy_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  part_copy->display_ = info.info.x11.display;
  // Display and window are borrowed, so the object must not be used once the window is gone.
  part_copy->drawable_ = info.info.x11.window;
  return part_copy->copy_ ? std::move(part_copy) : nullptr;
}

void PartCopy::Copy(const std::vector<PixelRect>& parts) const {
  const auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  for (const PixelRect& part : parts) {
    const IVec2 size = part.max - part.min;
    copy(static_cast<Display*>(display_), drawable_, part.min.x, part.min.y, size.x, size.y);
  }
}

#else

std::unique_ptr<PartCopy> PartCopy::Find(SDL_Window*) { return nullptr; }
void PartCopy::Copy(const std::vector<PixelRect>&) const {}

#endif
