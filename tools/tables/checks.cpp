/*
 * Builds checks for the cells of a table: plain functions that test one text, and functions that
 * return a closure around a table name, a store name or further checks. A check reports only by
 * throwing, so its first complaint ends it. Those that split a cell pass each piece on with the
 * same row, table and content, so an inner check can still read neighbouring columns.
 */
#include "tables/checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "tables/text_source.h"

void Expect(bool holds, const Cell& cell, std::string_view complaint) {
  if (!holds) throw ParseError(fmt::format("\"{}\" {}", cell.text, complaint));
}

void AnyText(const Cell&) {}
void Integer(const Cell& cell) { Helper::GetIntByString(cell.text); }
void Number(const Cell& cell) { Helper::GetFloatByString(cell.text); }
void Flag(const Cell& cell) {
  Expect(cell.text.empty() || cell.text == "0" || cell.text == "1", cell, "is not 0 or 1");
}

void SpriteName(const Cell& cell) {
  if (cell.text.empty()) return;
  const auto found = cell.content.atlas_of_sprite.find(cell.text);
  Expect(found != cell.content.atlas_of_sprite.end(), cell, "is no picture");
  const std::string_view atlas = cell.Beside("s_Atlas");
  Expect(atlas.empty() || atlas == found->second, cell, "is in the atlas " + found->second);
}

void SoundName(const Cell& cell) {
  Expect(cell.text.empty() || cell.content.sounds.contains(cell.text), cell, "is no sound");
}

// The closure keeps only a view, so the characters of `store` must outlive the check, as those of
// a literal do.
CellCheck TextIn(std::string_view store) {
  return [store](const Cell& cell) {
    const SourceTable& texts = cell.content.texts;
    const auto is_it = [&](const SourceRow& row) {
      return texts.Cell(row, "key") == cell.text && IsInStore(texts, row, store);
    };
    Expect(cell.text.empty() || std::ranges::any_of(texts.rows, is_it), cell,
           fmt::format("is no text of the {}", store));
  };
}

CellCheck RowOf(std::string_view table) {
  return [table](const Cell& cell) {
    Expect(cell.text.empty() || cell.content.Find(table, cell.text), cell, fmt::format("is no row of {}", table));
  };
}

CellCheck NextForm(std::string_view table, std::string_view column) {
  return [table, column](const Cell& cell) {
    RowOf(table)(cell);
    size_t steps = 0;
    // The walk starts at the cell's own row and may take as many steps as the table has rows; one
    // more means a repeat. With two rows, A to B to A fails at step 3.
    for (const SourceRow* form = &cell.row; form; form = cell.content.Find(table, cell.table.Cell(*form, column))) {
      Expect(++steps <= cell.table.rows.size(), cell, "leads into a chain of forms that loops");
    }
  };
}

CellCheck Required(CellCheck check) {
  return [check](const Cell& cell) {
    // Thrown directly, since Expect would put a pair of empty quotes before the complaint.
    if (cell.text.empty()) throw ParseError("is empty");
    check(cell);
  };
}

CellCheck ListOf(CellCheck item, char separator) {
  return [item, separator](const Cell& cell) {
    for (const std::string& text : Helper::GetArrayString(cell.text, separator)) {
      Expect(!text.empty(), cell, "has an empty item");
      item(cell.With(text));
    }
  };
}

CellCheck Parts(char separator, std::vector<CellCheck> parts, size_t optional) {
  return [=](const Cell& cell) {
    const std::vector<std::string> texts = Helper::GetArrayString(cell.text, separator);
    if (texts.empty()) return;
    // With three parts and one optional, two or three texts pass. Adding `optional` on the left
    // avoids an unsigned subtraction that could wrap.
    Expect(texts.size() <= parts.size() && texts.size() + optional >= parts.size(), cell,
           fmt::format("has the wrong number of parts between '{}'", separator));
    for (size_t i = 0; i < texts.size(); ++i) parts[i](cell.With(texts[i]));
  };
}
