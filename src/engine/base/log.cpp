#include "engine/base/log.h"

#include <cstdio>
#include <string>

namespace {

bool g_verbose = false;
int g_error_count = 0;
Log::Listener g_listener;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) ++g_error_count;
  if (g_listener) g_listener(level, text);
  if (level == LogLevel::Info && !g_verbose) return;

  constexpr const char* kPrefixes[] = {"info: ", "warning: ", "error: "};
  std::string line = kPrefixes[static_cast<int>(level)];
  // Texts from outside end up here too; they must not start lines of their own or steer the terminal.
  for (const char c : text) line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }
void Log::SetListener(Listener listener) { g_listener = std::move(listener); }
int Log::ErrorCount() { return g_error_count; }
