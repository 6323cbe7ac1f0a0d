// The game's log: one line a message in the engine's log. No log file is kept, whatever `is_file` says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"

class GameLog {
 public:
  static void Log(std::string_view log, bool /*is_file*/ = false) { ::Log::Info(log); }
  static void WarningLog(std::string_view log, bool /*is_file*/ = false) { ::Log::Warning(log); }
  static void ErrorLog(std::string_view log, bool /*is_file*/ = false) { ::Log::Error(log); }

  // Log files and play logs are switched off: nothing is saved and nothing is found.
  static void FileSave(std::string_view /*log*/, std::string_view /*type*/) {}
  static void SavePlayLog(std::string_view /*play_log*/) {}
  static std::optional<std::string> LoadPlayLog(std::string_view /*file_name*/, int /*stage_index*/) {
    return std::nullopt;
  }
};
