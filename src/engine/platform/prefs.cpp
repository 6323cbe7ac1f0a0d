/*
 * Keeps the preferences in a map and carries changes over to SQLite. Setters and deletions alter
 * the map and note the key; Commit() then writes the noted keys in one transaction, and a noted
 * key that is missing from the map is deleted from the table. The notes are cleared once the
 * commit has succeeded, so a failed one is repeated with whatever has changed since. Open() closes
 * the earlier store first, and without a file the map works alone.
 */
#include "engine/platform/prefs.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/file.h"
#include "engine/platform/sqlite.h"

namespace {

struct Value {
  std::string text;  // an integer's is its decimal text
  bool is_integer = false;
  bool warned = false;
};

std::map<std::string, Value, std::less<>> g_values;
std::set<std::string, std::less<>> g_changed_keys;
std::optional<SqliteDatabase> g_database;
bool g_commit_failing = false;

// The whole text must be a number that fits an int: 12 and -7 do; 12a, +5 and an empty text do
// not.
std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

void Store(std::string_view key, Value value) {
  const auto found = g_values.find(key);
  // Setting an equal value notes nothing, so it causes no write. The text 5 and the integer 5
  // differ in type and do count as a change.
  if (found != g_values.end() && found->second.text == value.text && found->second.is_integer == value.is_integer)
    return;
  g_values.insert_or_assign(std::string(key), std::move(value));
  g_changed_keys.emplace(key);
}

// Shared: other processes may read the file meanwhile, through an index beside it. Alone: the index is kept in memory,
// and the file is this process's until it closes it.
enum class Locking { Shared, Alone };

void Load(const std::string& path, Locking locking) {
  SqliteDatabase database(path, SqliteDatabase::Mode::ReadWrite);
  // Must come before the first access in WAL mode, or SQLite would still set up the shared index.
  if (locking == Locking::Alone) database.Execute("PRAGMA locking_mode = EXCLUSIVE");
  // With a write-ahead log a commit is atomic without making the frame wait for the disk.
  database.Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

  // Filled apart and moved in at the end, so that a failure on any row leaves the map as it was.
  decltype(g_values) values;
  SqliteStatement rows = database.Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
  while (rows.Step()) {
    // The column has no declared type, so a value keeps the type it was written with. The type is
    // asked for before Text(), whose conversion would make the answer unreliable.
    const bool is_integer = rows.Type(1) == SqliteType::Integer;
    values[std::string(rows.Text(0))] = {std::string(rows.Text(1)), is_integer};
  }
  g_values = std::move(values);
  g_database = std::move(database);
}

// Never over an earlier one: any of them may hold what the player wants back.
void SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; File::Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) != 0) throw std::runtime_error("it is damaged and cannot be moved");
  // The log may hold commits that have not reached the main file, so it follows under the matching
  // name. There may be no log, hence no check of the result.
  std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
  File::Remove(path + "-shm");
  Log::Warning(fmt::format("{} is damaged; it is kept as {} and the game starts fresh", path, aside));
}

void LoadOrStartFresh(const std::string& path) {
  try {
    Load(path, Locking::Shared);
  } catch (const SqliteError& error) {
    if (error.IsDamagedFile()) {
      // Load() has closed its connection by the time its error arrives here, so the file can be
      // moved.
      SetAside(path);
      Load(path, Locking::Shared);
      return;
    }
    // A full disk leaves no room for the shared index, but the store may still be read without it, and its changes
    // wait for room.
    try {
      Load(path, Locking::Alone);
    } catch (const SqliteError&) {
      // Throws the first error, which tells why the normal way failed, and not that of the second
      // attempt.
      throw error;
    }
    Log::Warning(fmt::format("{} is opened for this process alone: {}", path, error.what()));
  }
}

void WriteChanges(SqliteDatabase& database) {
  SqliteTransaction transaction(database);
  SqliteStatement write = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  SqliteStatement erase = database.Prepare("DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : g_changed_keys) {
    const auto found = g_values.find(key);
    if (found == g_values.end()) {
      erase.Bind(key).Run();
    } else if (found->second.is_integer) {
      // The text always fits: a noted integer comes from SetInt(), never from the file, where one
      // may exceed an int.
      write.Bind(key, std::stoi(found->second.text)).Run();
    } else {
      write.Bind(key, found->second.text).Run();
    }
  }
  transaction.Commit();
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto found = g_values.find(key);
  if (found == g_values.end()) return fallback;

  Value& value = found->second;
  const std::optional<int> number = ParseInt(value.text);
  if (!number && !std::exchange(value.warned, true)) {
    Log::Warning(fmt::format("The stored value of \"{}\" is no integer and counts as absent", key));
  }
  return number.value_or(fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto found = g_values.find(key);
  return found == g_values.end() ? std::string(fallback) : found->second.text;
}

bool Prefs::HasKey(std::string_view key) { return g_values.contains(key); }

void Prefs::SetInt(std::string_view key, int value) { Store(key, {.text = std::to_string(value), .is_integer = true}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, {.text = std::string(value)}); }

void Prefs::DeleteKey(std::string_view key) {
  const auto found = g_values.find(key);
  if (found == g_values.end()) return;
  g_changed_keys.emplace(key);
  g_values.erase(found);
}

void Prefs::DeleteAll() {
  // The keys are noted before the map is cleared, or Commit() would not know what to delete.
  for (const auto& [key, value] : g_values) g_changed_keys.insert(key);
  g_values.clear();
}

void Prefs::Open(const std::string& path) {
  // Saves pending changes to the earlier file; those made while no file was open are dropped.
  Close();
  try {
    LoadOrStartFresh(path);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", path, error.what()));
  }
}

void Prefs::Commit() {
  if (!g_database || g_changed_keys.empty()) return;
  try {
    WriteChanges(*g_database);
    g_changed_keys.clear();
    g_commit_failing = false;
  } catch (const SqliteError& error) {
    // It is tried again every frame; one line is enough.
    if (!std::exchange(g_commit_failing, true))
      Log::Error(fmt::format("Cannot save the preferences: {}", error.what()));
  }
}

void Prefs::Close() {
  Commit();
  g_database.reset();
  g_values.clear();
  g_changed_keys.clear();
  g_commit_failing = false;
}
