// Table files in a folder of their own, written as the build writes them (text cells enciphered), which the loaders
// read for as long as the object lasts.
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "data/reader/base_db.h"
#include "data/reader/text_cipher.h"
#include "engine/platform/sqlite.h"
#include "support/temp_folder.h"
#include "tables/table_writer.h"

// One row by column name. Columns that it leaves out are empty, or 0 where they hold numbers.
using TableRow = std::map<std::string, std::string>;

class TableFiles final {
 public:
  TableFiles() { BaseDB::SetPackagedFolder(folder_.Path()); }
  TableFiles(const TableFiles&) = delete;
  ~TableFiles() { BaseDB::SetPackagedFolder(""); }

  // The file `file`.bytes, whose table `table` has these columns and rows.
  void Write(std::string_view file, const std::vector<std::string>& columns, const std::vector<TableRow>& rows,
             const std::string& table = "info") {
    SourceTable source{columns, {}};
    for (const TableRow& row : rows) {
      SourceRow& cells = source.rows.emplace_back();
      for (const std::string& column : columns) {
        const auto cell = row.find(column);
        const bool number = column.starts_with("i_") || column.starts_with("b_") || column.starts_with("f_");
        cells.cells.push_back(cell != row.end() ? cell->second : number ? "0" : "");
      }
    }
    WriteTableFile(folder_.Path(), file, {{table, source}});
  }

  // The same, with the columns of a record.
  template <class Record>
  void WriteRecords(std::string_view file, const std::vector<TableRow>& rows) {
    Write(file, {std::begin(Record::s_Keys), std::end(Record::s_Keys)}, rows);
  }

  // A file of one table made by these statements, where <text> stands for the enciphered "text".
  void WriteSql(std::string_view file, const std::string& statements) {
    std::string sql;
    for (size_t at = 0; at < statements.size();) {
      const size_t open = statements.find('<', at);
      if (open == std::string::npos) {
        sql += statements.substr(at);
        break;
      }
      const size_t close = statements.find('>', open);
      sql += statements.substr(at, open - at);
      sql += "'" + TextCipher::Encipher(statements.substr(open + 1, close - open - 1)) + "'";
      at = close + 1;
    }
    SqliteDatabase(Path(file), SqliteDatabase::Mode::ReadWrite).Execute(sql);
  }

  std::string Path(std::string_view file) const { return fmt::format("{}/{}.bytes", folder_.Path(), file); }

 private:
  TempFolder folder_;
};
