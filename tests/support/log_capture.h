// Collects the log's lines for as long as the object lasts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

class LogCapture final {
 public:
  LogCapture() {
    Log::SetListener([this](LogLevel level, std::string_view text) { LinesOf(level).emplace_back(text); });
  }
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { Log::SetListener(nullptr); }

  // Whether a line of any level holds this text.
  bool Contains(std::string_view text) const {
    for (const auto* lines : {&infos, &warnings, &errors}) {
      for (const std::string& line : *lines) {
        if (line.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  std::vector<std::string>& LinesOf(LogLevel level) {
    return level == LogLevel::Info ? infos : level == LogLevel::Warning ? warnings : errors;
  }
};
