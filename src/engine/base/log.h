// The engine log: one line a message on standard error. Information lines show only when it is verbose.
#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static void SetVerbose(bool verbose);

  // The listener hears every line, shown or not.
  static void SetListener(Listener listener);

  // The number of error lines so far.
  static int ErrorCount();
};
