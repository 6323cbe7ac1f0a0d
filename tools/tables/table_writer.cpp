/*
 * Writes tables into a fresh SQLite file. The prefix of a column decides both its declared type
 * and how its cells are bound, through the same two helpers, so the two cannot disagree. The whole
 * file is filled in one transaction.
 */
#include "tables/table_writer.h"

#include <fmt/format.h>

#include "core/util/helper.h"
#include "data/reader/text_cipher.h"
#include "engine/platform/file.h"
#include "engine/platform/sqlite.h"

namespace {

bool HoldsIntegers(std::string_view column) { return column.starts_with("i_") || column.starts_with("b_"); }
bool HoldsReals(std::string_view column) { return column.starts_with("f_"); }

void BindCell(SqliteStatement& insert, int parameter, std::string_view column, const std::string& cell) {
  if (HoldsIntegers(column)) {
    insert.BindAt(parameter, Helper::GetIntByString(cell));
  } else if (HoldsReals(column)) {
    insert.BindAt(parameter, double{Helper::GetFloatByString(cell)});
  } else {
    // Text cells are stored enciphered, so a reader must decipher them; numbers and the names of
    // tables and columns stay plain.
    insert.BindAt(parameter, TextCipher::Encipher(cell));
  }
}

void WriteTable(SqliteDatabase& database, std::string_view name, const SourceTable& table) {
  std::vector<std::string> definitions;
  for (const std::string& column : table.columns) {
    const std::string_view type = HoldsIntegers(column) ? "INTEGER" : HoldsReals(column) ? "REAL" : "TEXT";
    definitions.push_back(fmt::format("{} {}", SqliteDatabase::QuoteName(column), type));
  }
  const std::string quoted_name = SqliteDatabase::QuoteName(name);
  database.Execute(fmt::format("CREATE TABLE {} ({})", quoted_name, fmt::join(definitions, ", ")));

  // One mark for each column: three columns give "?, ?, ?".
  const std::vector<char> parameters(table.columns.size(), '?');
  SqliteStatement insert =
      database.Prepare(fmt::format("INSERT INTO {} VALUES ({})", quoted_name, fmt::join(parameters, ", ")));
  for (const SourceRow& row : table.rows) {
    // A statement that has run must be reset before it can be bound again.
    insert.Reset();
    // SQLite counts parameters from 1, the vectors from 0.
    for (int i = 0; i < std::ssize(table.columns); ++i) BindCell(insert, i + 1, table.columns[i], row.cells[i]);
    insert.Run();
  }
}

}  // namespace

void WriteTableFile(const std::string& folder, std::string_view name,
                    const std::map<std::string, SourceTable>& tables) {
  const std::string path = fmt::format("{}/{}.bytes", folder, Helper::ToLower(name));
  // An old file has to go first, or CREATE TABLE would meet its tables.
  if (!File::MakeFolder(folder) || !File::Remove(path)) throw std::runtime_error("cannot write " + path);

  SqliteDatabase database(path, SqliteDatabase::Mode::ReadWrite);
  database.Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");  // a failed build is simply run again
  SqliteTransaction transaction(database);
  for (const auto& [table_name, table] : tables) WriteTable(database, table_name, table);
  transaction.Commit();
}

void WriteTableFile(const std::string& folder, std::string_view name, const SourceTable& info) {
  WriteTableFile(folder, name, std::map<std::string, SourceTable>{{"info", info}});
}
