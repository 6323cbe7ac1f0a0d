/*
 * Turns typed values into the integers and strings that Prefs holds, and back. The overloads are
 * picked by the type of the fallback or value, so each Read must undo the Write of the same type.
 * Text that should be a number but is not goes through WarnUnreadable.
 */
#include "core/state/stored_value.h"

#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/platform/prefs.h"

int StoredValue::Read(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }

// Only a stored 1 is true; another number, such as 2, reads as false.
bool StoredValue::Read(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) == 1; }

int64_t StoredValue::Read(std::string_view key, int64_t fallback) {
  // Checked first, so that a key never written gives the fallback without a warning.
  if (!Prefs::HasKey(key)) return fallback;
  int64_t value = 0;
  if (Helper::GetIsIntByString(Prefs::GetString(key), value)) return value;
  WarnUnreadable(key);
  return fallback;
}

std::string StoredValue::Read(std::string_view key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}

void StoredValue::Write(std::string_view key, int value) { Prefs::SetInt(key, value); }

void StoredValue::Write(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

void StoredValue::Write(std::string_view key, int64_t value) { Prefs::SetString(key, std::to_string(value)); }

void StoredValue::Write(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }

std::vector<std::optional<int>> StoredValue::SplitNumbers(std::string_view text, char separator, std::string_view key) {
  std::vector<std::optional<int>> numbers;
  for (const std::string& piece : Helper::GetArrayString(text, separator)) {
    int number = 0;
    const bool readable = piece.empty() || Helper::GetIsIntByString(piece, number);
    if (!readable) WarnUnreadable(key);
    // An unreadable piece still takes its place, so later numbers keep their index: the pieces
    // "3", "" and "x" give 3, 0 and none.
    numbers.push_back(readable ? std::optional(number) : std::nullopt);
  }
  return numbers;
}

// Only logs; the stored value stays as it is.
void StoredValue::WarnUnreadable(std::string_view key) {
  GameLog::WarningLog(Helper::GetAppendString("Ignoring an unreadable stored value under \"{0}\"", key));
}
