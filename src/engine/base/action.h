// Callbacks, and the fence that keeps an error in one of them from reaching the others.
#pragma once

#include <functional>

using Action = std::function<void()>;

// Logs the exception that is being handled, as an error in `where`.
void LogCaughtError(const char* where) noexcept;

// Calls `callback`; an error thrown out of it is logged and goes no further.
template <class Callback>
void Guarded(const char* where, Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    LogCaughtError(where);
  }
}

// Calls an action that may be empty. It runs on a copy, so it may replace or clear itself.
inline void Run(Action action) {
  if (action) action();
}
