// The part of Application that is the same on every platform.
#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"

namespace {

// Owns a block that SDL allocated and gives it back through SDL_free, which need not match the
// program's own free or delete.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](void* memory) { SDL_free(memory); })>;

constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "market://", "itms-apps://"};

std::string g_writable_folder;
int g_target_frame_rate = 40;
bool g_vsync = false;
bool g_run_in_background = false;
bool g_quitting = false;
std::function<void(const std::string&)> g_url_opener;
std::string g_clipboard_without_window;

std::string ExecutableFolder() {
  const SdlMemory<char> folder(SDL_GetBasePath());
  // SDL's path ends with a separator, and so does the fallback; ContentFolder() relies on that
  // when it appends "data".
  return folder ? folder.get() : "./";
}

}  // namespace

std::string_view Application::Version() { return VELTHORN_VERSION; }

std::string Application::SystemLanguage() {
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
  // SDL ends the list with an entry whose language is null, so a null in the first entry means an
  // empty list.
  if (!locales || !locales->language) return "en";
  std::string language = locales->language;
  for (char& c : language) c = static_cast<char>(SDL_tolower(c));
  // "C" and "POSIX" are locale names that stand for no language; they are compared after the
  // change to lower case.
  return language == "c" || language == "posix" ? "en" : language;
}

const std::string& Application::ContentFolder() {
  // Worked out on the first call and then kept, so the returned reference stays valid.
  static const std::string folder = ExecutableFolder() + "data";
  return folder;
}

const std::string& Application::WritableFolder() { return g_writable_folder; }
void Application::SetWritableFolder(std::string folder) { g_writable_folder = std::move(folder); }

int Application::TargetFrameRate() { return g_target_frame_rate; }
// Engine::FrameTime() divides by this rate, so zero and negative values become 1.
void Application::SetTargetFrameRate(int frames_per_second) { g_target_frame_rate = std::max(frames_per_second, 1); }
bool Application::VSync() { return g_vsync; }
void Application::SetVSync(bool on) { g_vsync = on; }
bool Application::RunInBackground() { return g_run_in_background; }
void Application::SetRunInBackground(bool on) { g_run_in_background = on; }

// Only sets a flag: the main loop reads it at the top of its next pass, so the current frame still
// finishes.
void Application::Quit() { g_quitting = true; }
bool Application::IsQuitting() { return g_quitting; }

void Application::OpenUrl(const std::string& address) {
  const auto has_scheme = [&](std::string_view scheme) { return address.starts_with(scheme); };
  if (std::ranges::none_of(kOpenableSchemes, has_scheme)) {
    Log::Warning("Not a web or store address: \"" + address + "\"");
    return;
  }
  Log::Info("Opening " + address);
  if (g_url_opener) g_url_opener(address);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { g_url_opener = std::move(opener); }

std::string Application::Clipboard() {
  // SDL's clipboard needs its video part; without it, the text that SetClipboard() last kept is
  // given back.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return g_clipboard_without_window;
  const SdlMemory<char> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
  g_clipboard_without_window = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
