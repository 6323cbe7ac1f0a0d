// A table as its source gives it: named columns and rows of text, each row knowing where it was written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A source that cannot be read at all. Its text begins with the file and the line.
class SourceError final : public std::runtime_error {
 public:
  SourceError(std::string_view file, int line, std::string_view text);
};

struct SourceRow {
  std::string file;
  int line = 0;
  std::vector<std::string> cells;  // one for each column
};

struct SourceTable {
  // The first line names the columns. A cell in double quotes may hold commas, and "" for a quote. Empty lines and
  // those that begin with '#' are skipped.
  static SourceTable FromCsv(std::string_view text, std::string_view file);

  // Empty for a column that the table lacks.
  std::string_view Cell(const SourceRow& row, std::string_view column) const;

  std::vector<std::string> columns;
  std::vector<SourceRow> rows;
};

struct SourceLine {
  int number = 0;
  std::string text;
};

// The lines that say something, without the white space around them.
std::vector<SourceLine> SourceLines(std::string_view text);

std::string_view Trimmed(std::string_view text);
