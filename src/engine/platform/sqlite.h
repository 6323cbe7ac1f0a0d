// A thin layer over SQLite: a database, its prepared statements and a transaction. Every failure throws SqliteError.
//
//   SqliteStatement query = database.Prepare("SELECT name FROM players WHERE score > ?");
//   query.Bind(100);
//   while (query.Step()) names.emplace_back(query.Text(0));
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError final : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

  // Whether the file is no database, or a broken one.
  bool IsDamagedFile() const;

 private:
  int code_;
};

// A cell's storage class, numbered as SQLite does.
enum class SqliteType { Integer = 1, Float, Text, Blob, Null };

class SqliteStatement final {
 public:
  // Starts the statement over, with these values for its parameters.
  template <class... Values>
  SqliteStatement& Bind(const Values&... values) {
    Reset();
    [[maybe_unused]] int index = 0;
    (BindAt(++index, values), ...);
    return *this;
  }

  // The same, piece by piece. Parameters count from 1; texts are copied.
  void Reset();
  void BindAt(int index, int value) { BindAt(index, int64_t{value}); }
  void BindAt(int index, int64_t value);
  void BindAt(int index, double value);
  void BindAt(int index, std::string_view value);
  void BindAt(int index, std::nullptr_t);

  // Moves to the next row; false when there is none.
  bool Step();

  // Runs it to its end.
  void Run();

  // The present row. Columns count from 0; a text is good until the next step.
  int ColumnCount() const;
  std::string_view ColumnName(int column) const;
  SqliteType Type(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string_view Text(int column) const;

 private:
  friend class SqliteDatabase;

  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  void Check(int code) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

class SqliteDatabase final {
 public:
  enum class Mode { ReadOnly, ReadWrite };  // ReadWrite makes the file when it is missing

  SqliteDatabase(const std::string& path, Mode mode);

  // A read-only database over a copy of a file's bytes.
  static SqliteDatabase FromBytes(std::string_view bytes);

  // Runs statements that have no parameters.
  void Execute(const std::string& sql);
  SqliteStatement Prepare(std::string_view sql);

  // A table's or column's name as it can safely stand in a statement.
  static std::string QuoteName(std::string_view name);

 private:
  friend class SqliteTransaction;

  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  std::unique_ptr<sqlite3, Closer> connection_;
};

// Rolls back unless it is committed.
class SqliteTransaction final {
 public:
  explicit SqliteTransaction(SqliteDatabase& database);
  SqliteTransaction(const SqliteTransaction&) = delete;
  ~SqliteTransaction();

  void Commit();

 private:
  SqliteDatabase& database_;
  bool committed_ = false;
};
