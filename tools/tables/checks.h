// The checks that a schema is put together from. A check throws, saying what is wrong with its cell. All but
// Required() let an empty cell pass.
#pragma once

#include <functional>

#include "core/util/helper.h"
#include "tables/content.h"

// A cell, or one item of it.
struct Cell {
  Cell With(std::string_view item) const { return {item, row, table, content}; }
  std::string_view Beside(std::string_view column) const { return table.Cell(row, column); }

  std::string_view text;
  const SourceRow& row;
  const SourceTable& table;
  const Content& content;
};

using CellCheck = std::function<void(const Cell&)>;

// Throws `complaint` about the cell unless `holds`.
void Expect(bool holds, const Cell& cell, std::string_view complaint);

// Values
void AnyText(const Cell& cell);
void Integer(const Cell& cell);
void Number(const Cell& cell);
void Flag(const Cell& cell);

template <NamedEnum E>
void MemberOf(const Cell& cell) {
  Helper::GetEnumType<E>(cell.text);
}

// Names of other things. A sprite must be in the atlas that its row names, if it names one.
void SpriteName(const Cell& cell);
void SoundName(const Cell& cell);
CellCheck TextIn(std::string_view store);
CellCheck RowOf(std::string_view table);

// The next form of a piece in the same table: following `column` from row to row must come to an end.
CellCheck NextForm(std::string_view table, std::string_view column);

// Shapes of cells
CellCheck Required(CellCheck check);
CellCheck ListOf(CellCheck item, char separator = '/');

// One check for each part, of which the last `optional` may be left out.
CellCheck Parts(char separator, std::vector<CellCheck> parts, size_t optional = 0);
