// All sources of tables, stages and texts, with the names of the pictures and sounds that they may use.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/source_table.h"

struct Content {
  // Throws SourceError for a file that cannot be read.
  static Content Read(const std::string& assets_folder);

  // One line for each fault, naming file, line and column.
  std::vector<std::string> Check() const;

  // Replaces the folders "tables" and "texts" of `data_folder`.
  void Write(const std::string& data_folder) const;

  // The row with this key, or null.
  const SourceRow* Find(std::string_view table, std::string_view key) const;

  std::map<std::string, SourceTable, std::less<>> tables;
  std::map<std::string, SourceTable> stage_groups;
  SourceTable texts;
  std::map<std::string, std::string, std::less<>> atlas_of_sprite;
  std::set<std::string, std::less<>> sounds;
};
