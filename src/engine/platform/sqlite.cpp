/*
 * Wraps SQLite's C interface in owning objects and turns its error codes into SqliteError. A
 * database owns the connection and prepares statements; a statement is bound, stepped and read
 * column by column, and finds the connection through its own handle when a call fails. A
 * transaction rolls back when it is destroyed without a successful commit.
 */
#include "engine/platform/sqlite.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

void CheckCall(sqlite3* connection, int code) {
  // The message belongs to the connection's latest call, so a result must be checked before
  // another call is made.
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(connection));
}

}  // namespace

bool SqliteError::IsDamagedFile() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SqliteStatement::Check(int code) const { CheckCall(sqlite3_db_handle(statement_.get()), code); }

void SqliteStatement::Reset() {
  // The result repeats the last step's error, which Step() has already thrown, so it is ignored.
  // Bindings survive a reset and are cleared separately.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

// Parameters count from 1, while the columns read further down count from 0.
void SqliteStatement::BindAt(int index, int64_t value) { Check(sqlite3_bind_int64(statement_.get(), index, value)); }
void SqliteStatement::BindAt(int index, double value) { Check(sqlite3_bind_double(statement_.get(), index, value)); }
void SqliteStatement::BindAt(int index, std::nullptr_t) { Check(sqlite3_bind_null(statement_.get(), index)); }

void SqliteStatement::BindAt(int index, std::string_view value) {
  // An empty view may have no address, which SQLite would take for NULL.
  const char* text = value.empty() ? "" : value.data();
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  Check(sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

void SqliteStatement::Run() {
  while (Step()) continue;
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(statement_.get()); }

std::string_view SqliteStatement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_.get(), column);
  return name ? name : "";
}

SqliteType SqliteStatement::Type(int column) const {
  return static_cast<SqliteType>(sqlite3_column_type(statement_.get(), column));
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_.get(), column); }
double SqliteStatement::Double(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string_view SqliteStatement::Text(int column) const {
  // The text is fetched before its size, because fetching may convert the value. The view lies in
  // SQLite's memory and ends with the next step, reset or conversion; a NULL gives an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

// This form of closing waits for statements that outlive the database.
void SqliteDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

SqliteDatabase::SqliteDatabase(const std::string& path, Mode mode) {
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the check
  // can throw.
  connection_.reset(connection);
  CheckCall(connection, code);
}

SqliteDatabase SqliteDatabase::FromBytes(std::string_view bytes) {
  SqliteDatabase database(":memory:", Mode::ReadWrite);
  // One byte more, since a request for 0 bytes returns null and would look like a lack of memory.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() + 1));
  if (!copy) throw SqliteError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
  std::copy(bytes.begin(), bytes.end(), copy);

  sqlite3* connection = database.connection_.get();
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // With FREEONCLOSE the copy belongs to SQLite from the call on, which frees it even if the call
  // fails.
  constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
  CheckCall(connection, sqlite3_deserialize(connection, "main", copy, size, size, kFlags));
  return database;
}

void SqliteDatabase::Execute(const std::string& sql) {
  CheckCall(connection_.get(), sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  CheckCall(connection_.get(),
            sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  return SqliteStatement(statement);
}

std::string SqliteDatabase::QuoteName(std::string_view name) {
  std::string quoted = "\"";
  // A quote inside the name is doubled: a"b becomes "a""b".
  for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : database_(database) {
  // Takes the write lock now, so a competing writer is met here and not midway through the
  // changes.
  database_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  // Not through Execute(), which could throw from the destructor.
  if (!committed_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
  database_.Execute("COMMIT");
  // Set last, so that a failed commit is still rolled back.
  committed_ = true;
}
