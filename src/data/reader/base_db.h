// The base of every table loader. The table "TileDB" is the file tiledb.bytes in the packaged tables' folder, opened
// in place, or the object "tiledb" of the bundle "table" while the game runs from bundles.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/reader/sqlite_db.h"

// A broken row. Its text names the file, the row and the column.
class TableError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BaseDB {
 public:
  virtual ~BaseDB() = default;

  // Reads the table afresh. False when its file or its rows cannot be had; a broken row throws TableError.
  virtual bool Init();
  virtual void Release() { DB.reset(); }

  // "tables" in the content folder, unless it was set.
  static std::string PackagedFolder();
  static void SetPackagedFolder(std::string folder);

 protected:
  using RowReader = std::function<void(const SQLiteQuery&)>;

  // Makes the file `DB`. When there is no such file it warns and there is no `DB`.
  void ReadSqliteDB(std::string_view table);

  // All rows of one table inside `DB`; null when it has no such table.
  std::unique_ptr<SQLiteQuery> ReadQuery(std::string_view query);

  // Hands each row of that query to `read_row`; false when there is no query.
  bool ReadRows(std::string_view query, const RowReader& read_row);

  // The same for the usual file, which has its rows in "info": opens it, reads it and closes it.
  bool ReadFile(std::string_view table, const RowReader& read_row);

  std::unique_ptr<SQLiteDB> DB;

 private:
  void OpenPackaged();
  void OpenFromBundle(std::string_view object);

  std::string file_name_;
};
