/*
 * Rethrows the exception in flight to sort it by type, so call it only from inside a catch block.
 */
#include "engine/base/action.h"

#include <fmt/core.h>

#include <exception>

#include "engine/base/log.h"

void LogCaughtError(const char* where) noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("in {}: {}", where, error.what()));
  } catch (...) {
    Log::Error(fmt::format("in {}: an unknown error", where));
  }
}
