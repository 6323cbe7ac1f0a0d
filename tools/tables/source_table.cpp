/*
 * Splits source text into numbered lines and CSV lines into cells, and looks cells up by column
 * name. FromCsv takes the lines that SourceLines keeps, uses the first for the columns and the
 * rest as rows, and stops with a SourceError at the first line that does not fit.
 */
#include "tables/source_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/util/helper.h"

namespace {

std::vector<std::string> SplitCsvLine(const SourceLine& line, std::string_view file) {
  const std::string& text = line.text;
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (quoted && text[i] == '"') {
      // A quote inside a quoted cell closes it unless another follows: "say ""hi""" gives say
      // "hi". At the end of the text, text[i + 1] is the string's terminating null, so the cell
      // closes.
      quoted = text[i + 1] == '"';
      if (quoted) cells.back() += text[++i];
    } else if (!quoted && text[i] == '"' && cells.back().empty()) {
      // Only a quote at the very start of a cell opens it; one further in is an ordinary
      // character.
      quoted = true;
    } else if (!quoted && text[i] == ',') {
      cells.emplace_back();
    } else {
      cells.back() += text[i];
    }
  }
  // Lines are separated before cells are, so a quoted cell cannot run on to the next line.
  if (quoted) throw SourceError(file, line.number, "a quote is not closed");
  return cells;
}

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view text)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, text)) {}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::vector<SourceLine> SourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (const std::string& raw : Helper::GetArrayString(text, '\n')) {
    // Counted before the test below, so skipped lines count too.
    ++number;
    const std::string_view line = Trimmed(raw);
    if (!line.empty() && !line.starts_with('#')) lines.push_back({number, std::string(line)});
  }
  return lines;
}

SourceTable SourceTable::FromCsv(std::string_view text, std::string_view file) {
  SourceTable table;
  for (const SourceLine& line : SourceLines(text)) {
    std::vector<std::string> cells = SplitCsvLine(line, file);
    // A split line has at least one cell, so this holds only for the first line.
    if (table.columns.empty()) {
      table.columns = std::move(cells);
    } else if (cells.size() == table.columns.size()) {
      table.rows.push_back({std::string(file), line.number, std::move(cells)});
    } else {
      throw SourceError(file, line.number, fmt::format("{} cells for {} columns", cells.size(), table.columns.size()));
    }
  }
  return table;
}

std::string_view SourceTable::Cell(const SourceRow& row, std::string_view column) const {
  const auto found = std::find(columns.begin(), columns.end(), column);
  // Relies on each row having as many cells as there are columns.
  return found == columns.end() ? std::string_view() : row.cells[found - columns.begin()];
}
