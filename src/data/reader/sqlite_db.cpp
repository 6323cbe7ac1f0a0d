/*
 * Opens a table database, steps through the rows of a query and reads cells by column name and
 * type. Database and queries point at each other: a query registers when built and unregisters in
 * `Release`, and `Close` releases those that are left, so no statement outlives its connection.
 * Cell reads apply to the row reached by the last `Step` and pass through `IndexOfCell`, which
 * checks name and type before the statement is touched.
 */
#include "data/reader/sqlite_db.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/reader/text_cipher.h"

void SQLiteDB::RequireClosed() const {
  // One object holds one connection, so `Close` has to come before another open.
  if (db) throw std::runtime_error("Error database already open!");
}

void SQLiteDB::Open(const std::string& filename) {
  RequireClosed();
  try {
    db.emplace(filename, SqliteDatabase::Mode::ReadOnly);
  } catch (const SqliteError&) {
    throw std::runtime_error(fmt::format("Error with opening database {} !", filename));
  }
}

void SQLiteDB::OpenBytes(std::string_view bytes) {
  RequireClosed();
  db = SqliteDatabase::FromBytes(bytes);
}

// Each `Release` erases its query from `queries`, which would break an iterator, so the loop takes
// the front one anew until none is left. The connection goes last because the statements depend on
// it.
void SQLiteDB::Close() {
  while (!queries.empty()) queries.front()->Release();
  db.reset();
}

SQLiteQuery::SQLiteQuery(SQLiteDB& database, std::string_view sql) : sqlDb(&database) {
  try {
    if (!database.Connection()) throw std::runtime_error("the database is closed");
    vm = database.Connection()->Prepare(sql);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Error with prepare query! error:{}", error.what()));
  }
  for (int column = 0; column < vm->ColumnCount(); ++column) columnNames.emplace_back(vm->ColumnName(column));
  // Registered last: a constructor that throws runs no destructor, so registering earlier would
  // leave the database with a pointer to a query that never came to be.
  database.RegisterQuery(this);
}

bool SQLiteQuery::Step() {
  last_field_.clear();
  // Cleared before stepping, so after the last row there are no types and every cell read fails
  // its check instead of reaching a finished statement.
  columnTypes.clear();
  try {
    if (!vm || !vm->Step()) return false;
  } catch (const SqliteError& error) {
    throw std::runtime_error(fmt::format("SQLite step fail! error: {}", error.what()));
  }
  // The storage class belongs to the cell, not to the column: the same column may hold a number and then NULL.
  for (int column = 0; column < std::ssize(columnNames); ++column) columnTypes.push_back(vm->Type(column));
  return true;
}

void SQLiteQuery::Release() {
  // Makes a second call harmless. A query released by `Close` may be destroyed after its database,
  // and then `sqlDb` must not be followed.
  if (!vm) return;
  sqlDb->UnregisterQuery(this);
  columnNames.clear();
  columnTypes.clear();
  vm.reset();
}

int SQLiteQuery::GetFieldIndex(std::string_view field) const {
  // Noted before the search, so an unknown column is also named in the error.
  last_field_ = field;
  const auto found = std::find(columnNames.begin(), columnNames.end(), field);
  if (found == columnNames.end()) throw std::runtime_error(fmt::format("SQLite unknown field name: {}", field));
  return static_cast<int>(found - columnNames.begin());
}

int SQLiteQuery::IndexOfCell(std::string_view field, SqliteType type, std::string_view type_name) const {
  const int index = GetFieldIndex(field);
  // The size test catches reads before the first `Step` or after the last row. The type must match
  // exactly, with no conversion: `GetDouble` rejects an Integer cell.
  if (static_cast<size_t>(index) >= columnTypes.size() || columnTypes[index] != type) {
    throw std::runtime_error(fmt::format("SQLite wrong field type (expecting {}) : {}", type_name, field));
  }
  return index;
}

std::string SQLiteQuery::GetString(std::string_view field) const {
  const int index = IndexOfCell(field, SqliteType::Text, "String");
  return AESDecrypt128(vm->Text(index));
}

int SQLiteQuery::GetInt(std::string_view field) const {
  const int index = IndexOfCell(field, SqliteType::Integer, "Integer");
  return static_cast<int>(vm->Int(index));
}

double SQLiteQuery::GetDouble(std::string_view field) const {
  const int index = IndexOfCell(field, SqliteType::Float, "Double");
  return vm->Double(index);
}

std::vector<std::string> SQLiteQuery::GetArrayString(std::string_view field, char split) const {
  return Helper::GetArrayString(GetString(field), split);
}

std::vector<int> SQLiteQuery::GetArrayInt(std::string_view field) const {
  std::vector<int> numbers;
  // The cell "1/2/3" gives 1, 2 and 3.
  for (const std::string& item : GetArrayString(field)) numbers.push_back(Helper::GetIntByString(item));
  return numbers;
}

std::string SQLiteQuery::AESDecrypt128(std::string_view cell) { return TextCipher::Decipher(cell); }
