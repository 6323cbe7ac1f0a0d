// A table file and the queries over it, with typed reads of the present row by column name. Texts come deciphered.
// Every failure throws: an unknown column, a cell of another type or NULL, a text that does not decipher.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/helper.h"
#include "engine/platform/sqlite.h"

class SQLiteQuery;

class SQLiteDB final {
 public:
  SQLiteDB() = default;
  SQLiteDB(const SQLiteDB&) = delete;
  ~SQLiteDB() { Close(); }

  // Both are read-only.
  void Open(const std::string& filename);
  void OpenBytes(std::string_view bytes);

  // Releases the queries that are still open. Closing a closed database does nothing.
  void Close();

  // Null when closed.
  SqliteDatabase* Connection() { return db ? &*db : nullptr; }

  void RegisterQuery(SQLiteQuery* query) { queries.push_back(query); }
  void UnregisterQuery(SQLiteQuery* query) { std::erase(queries, query); }

 private:
  void RequireClosed() const;

  std::optional<SqliteDatabase> db;
  std::vector<SQLiteQuery*> queries;
};

class SQLiteQuery final {
 public:
  SQLiteQuery(SQLiteDB& database, std::string_view sql);
  SQLiteQuery(const SQLiteQuery&) = delete;
  ~SQLiteQuery() { Release(); }

  // Moves to the next row; false when there is none.
  bool Step();
  void Release();

  // The first column of exactly this name.
  int GetFieldIndex(std::string_view field) const;

  std::string GetString(std::string_view field) const;
  int GetInt(std::string_view field) const;
  bool GetBool(std::string_view field) const { return GetInt(field) == 1; }
  double GetDouble(std::string_view field) const;
  float GetFloat(std::string_view field) const { return static_cast<float>(GetDouble(field)); }

  // No items for an empty cell; otherwise empty items are kept.
  std::vector<std::string> GetArrayString(std::string_view field, char split = '/') const;
  std::vector<int> GetArrayInt(std::string_view field) const;

  // The member that the cell names, in any letter case.
  template <NamedEnum E>
  E GetEnum(std::string_view field, E when_empty = E{}) const {
    const std::string name = GetString(field);
    return name.empty() ? when_empty : Helper::GetEnumType<E>(name);
  }

  static std::string AESDecrypt128(std::string_view cell);

  // The column asked for last in this row: the one to blame when the row turns out to be broken.
  const std::string& LastField() const { return last_field_; }

 private:
  int IndexOfCell(std::string_view field, SqliteType type, std::string_view type_name) const;

  SQLiteDB* sqlDb;
  std::optional<SqliteStatement> vm;
  std::vector<std::string> columnNames;
  std::vector<SqliteType> columnTypes;  // of the present row
  mutable std::string last_field_;
};
