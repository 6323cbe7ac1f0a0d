// Writes the enciphered SQLite files that the game reads. A column's prefix gives its type: i_ and b_ hold integers,
// f_ floating point, all others text.
#pragma once

#include <map>
#include <string>

#include "tables/source_table.h"

// Replaces `folder`/`name`.bytes by a file with these tables, by their names inside it.
void WriteTableFile(const std::string& folder, std::string_view name, const std::map<std::string, SourceTable>& tables);

// The usual file: one table, "info".
void WriteTableFile(const std::string& folder, std::string_view name, const SourceTable& info);
