// What each table must hold: the columns that its record reads, and what may stand in them.
#pragma once

#include <map>
#include <span>
#include <string>

#include "tables/checks.h"

struct Schema {
  // By the column's prefix, then by its own check, if it has one.
  void CheckCell(std::string_view column, const Cell& cell) const;

  std::span<const std::string_view> columns;  // the key first
  std::map<std::string_view, CellCheck> checks;
};

// The tables of the functions, by E_FuncLinkType from Bomb on.
inline constexpr std::string_view kFunctionTables[] = {"zfuncbombdb",    "zfuncturndb",      "zfunctimedb",
                                                       "zfuncexpdb",     "zfuncmoneydb",     "zfuncpaintdb",
                                                       "zfuncrandboxdb", "zfuncskillgaugedb"};

// By file name.
const std::map<std::string, Schema, std::less<>>& TableSchemas();
const Schema& StageSchema();
const Schema& TextSchema();
