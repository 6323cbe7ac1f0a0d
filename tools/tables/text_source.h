// The texts: one row a key, one column a language, and the column "store", which says who reads the row: "table" (the
// string tables), "dictionary" (the toolkit's dictionary) or "both". "\n" stands for a new line.
#pragma once

#include <string>
#include <vector>

#include "tables/source_table.h"

inline constexpr std::string_view kStringTable = "table";
inline constexpr std::string_view kDictionary = "dictionary";
inline constexpr std::string_view kBothStores = "both";

// The names of the language columns.
std::vector<std::string_view> Languages();

bool IsInStore(const SourceTable& texts, const SourceRow& row, std::string_view store);

// A file stringdb_<language> for each language. A key that is a number goes into its table "integer".
void WriteStringTables(const std::string& folder, const SourceTable& texts);

// A file <Language>.json for each language.
void WriteDictionaries(const std::string& folder, const SourceTable& texts);
