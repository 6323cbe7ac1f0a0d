/*
 * Opens a table by name and feeds its rows to a callback. `ReadFile` is the whole path: open from
 * the bundle or the folder, query, step through the rows, close. The steps share `DB` and
 * `file_name_`, so `ReadSqliteDB` has to come before any query. A missing file or table ends in
 * false, while a failed query or a broken row throws `TableError`.
 */
#include "data/reader/base_db.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/patch/asset_bundle_manager.h"
#include "core/util/game_log.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/settings.h"

namespace {

std::string g_packaged_folder;

}  // namespace

std::string BaseDB::PackagedFolder() {
  // An empty folder counts as not set, so setting an empty one brings the default back.
  return g_packaged_folder.empty() ? Settings::Get("tables", Application::ContentFolder() + "/tables")
                                   : g_packaged_folder;
}

void BaseDB::SetPackagedFolder(std::string folder) { g_packaged_folder = std::move(folder); }

bool BaseDB::Init() {
  // Virtual, so this also empties the maps of a derived loader that overrides it. Without it, a
  // second `Init` would find the old keys taken and skip the new rows.
  Release();
  return true;
}

void BaseDB::ReadSqliteDB(std::string_view table) {
  const std::string name = Helper::ToLower(table);
  file_name_ = name + ".bytes";
  // Dropped before the new file is opened; otherwise a missing file would leave the previous
  // table's database here to be read in its place.
  DB.reset();
  if (GameManager::IsAssetBundle) {
    OpenFromBundle(name);
  } else {
    OpenPackaged();
  }
}

void BaseDB::OpenFromBundle(std::string_view object) {
  const std::string* bytes = AssetBundleManager::Instance().LoadResource("table", object);
  if (!bytes) return;
  DB = std::make_unique<SQLiteDB>();
  DB->OpenBytes(*bytes);
}

void BaseDB::OpenPackaged() {
  const std::string path = PackagedFolder() + "/" + file_name_;
  GameLog::Log(fmt::format("asset path is: {}", path));
  if (!File::Exists(path)) {
    GameLog::WarningLog(fmt::format("ReadSqliteDB {} 읽기 실패 Error: {}", path, "no such file"));
    return;
  }
  DB = std::make_unique<SQLiteDB>();
  try {
    DB->Open(path);
    GameLog::Log(fmt::format("Database created! dbpath:{}", path));
  } catch (const std::runtime_error& error) {
    // `DB` stays set but has no connection. The next query therefore throws and becomes a
    // `TableError`, unlike a missing file, which leaves `DB` null and reads as false.
    GameLog::Log(fmt::format("\nTest Fail with Exception {}\n on a web player it must give an exception, it's normal.",
                             error.what()));
  }
}

std::unique_ptr<SQLiteQuery> BaseDB::ReadQuery(std::string_view query) {
  if (!DB) return nullptr;
  try {
    return std::make_unique<SQLiteQuery>(*DB, fmt::format("SELECT * FROM {};", SqliteDatabase::QuoteName(query)));
  } catch (const std::runtime_error& error) {
    // A file without the table reads nothing, but one that SQLite cannot read at all is damaged, cut or foreign.
    if (std::string_view(error.what()).find("no such table") != std::string_view::npos) return nullptr;
    throw TableError(fmt::format("{} cannot be read: {}", file_name_, error.what()));
  }
}

bool BaseDB::ReadRows(std::string_view query, const RowReader& read_row) {
  const std::unique_ptr<SQLiteQuery> rows = ReadQuery(query);
  if (!rows) return false;
  // Counts from 1 and moves on only after the callback returns, so a failure in the second row is
  // reported as row 2. If `Step` itself fails, the column in the message is blank, because `Step`
  // clears it first.
  int row = 1;
  try {
    for (; rows->Step(); ++row) read_row(*rows);
  } catch (const std::exception& error) {
    throw TableError(fmt::format("{}, row {}, column {}: {}", file_name_, row, rows->LastField(), error.what()));
  }
  return true;
}

bool BaseDB::ReadFile(std::string_view table, const RowReader& read_row) {
  ReadSqliteDB(table);
  const bool read = ReadRows("info", read_row);
  // The query was local to `ReadRows` and is already gone, so nothing still uses the database
  // here.
  DB.reset();
  return read;
}
