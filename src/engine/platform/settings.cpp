/*
 * Keeps named texts in one map for the whole process; a later value replaces an earlier one, and
 * readers get a copy or their fallback.
 */
#include "engine/platform/settings.h"

#include <map>

namespace {

std::map<std::string, std::string, std::less<>> g_settings;

}  // namespace

std::string Settings::Get(std::string_view name, std::string_view fallback) {
  const auto found = g_settings.find(name);
  return found == g_settings.end() ? std::string(fallback) : found->second;
}

void Settings::Set(std::string_view name, std::string_view value) { g_settings[std::string(name)] = value; }
