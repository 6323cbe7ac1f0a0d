/*
 * Loads the sources into one Content, gathers their faults and writes the files made from them.
 * Read throws at the first source that it cannot take in, while Check collects its complaints as
 * lines of text and returns them together. A cell may name a row, text, picture or sound from
 * elsewhere, so Read has to fill the whole Content before Check can judge a cell. Write checks
 * nothing itself, so its caller runs Check first.
 */
#include "tables/content.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/net/error_code.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "engine/platform/file.h"
#include "tables/schema.h"
#include "tables/stage_source.h"
#include "tables/table_writer.h"
#include "tables/text_source.h"

namespace {

using Faults = std::vector<std::string>;

// The names of a folder's files that end in `extension`, without it.
std::vector<std::string> Stems(const std::string& folder, std::string_view extension) {
  std::vector<std::string> stems;
  for (const std::string& name : File::List(folder)) {
    if (name.ends_with(extension)) stems.push_back(name.substr(0, name.size() - extension.size()));
  }
  return stems;
}

std::string ReadSource(const std::string& path) {
  std::optional<std::string> text = File::Read(path);
  if (!text) throw SourceError(path, 1, "the file cannot be read");
  return std::move(*text);
}

SourceTable ReadCsv(const std::string& path, const Schema& schema) {
  SourceTable table = SourceTable::FromCsv(ReadSource(path), path);
  for (const std::string_view column : schema.columns) {
    // A count other than one catches both a missing column and one that stands twice.
    if (std::ranges::count(table.columns, column) != 1)
      throw SourceError(path, 1, fmt::format("needs one column {}", column));
  }
  // Each schema column was found exactly once above, so a differing total can only mean extra
  // columns: four in the file against three in the schema leaves one that no check would look at.
  if (table.columns.size() != schema.columns.size()) throw SourceError(path, 1, "has a column that nothing reads");
  return table;
}

void CheckTable(const Content& content, const SourceTable& table, const Schema& schema, Faults& faults) {
  std::set<std::string> keys;
  for (const SourceRow& row : table.rows) {
    const auto report = [&](std::string_view column, std::string_view text) {
      faults.push_back(fmt::format("{}:{}: {}: {}", row.file, row.line, column, text));
    };
    const std::string_view key = table.Cell(row, schema.columns[0]);
    if (key.empty()) report(schema.columns[0], "is empty");
    // Keys are compared in lower case here, so "Bomb" and "bomb" clash, although Find tells them
    // apart. The later row is the one reported.
    if (!keys.insert(Helper::ToLower(key)).second) report(schema.columns[0], fmt::format("\"{}\" is there twice", key));

    for (const std::string_view column : schema.columns) {
      // Caught cell by cell, so that one bad cell does not hide the faults of the rest. An
      // exception that is no std::runtime_error still leaves the function.
      try {
        schema.CheckCell(column, {table.Cell(row, column), row, table, content});
      } catch (const std::runtime_error& error) {
        report(column, error.what());
      }
    }
  }
}

}  // namespace

Content Content::Read(const std::string& assets_folder) {
  Content content;
  for (const auto& [name, schema] : TableSchemas()) {
    content.tables[name] = ReadCsv(fmt::format("{}/tables/{}.csv", assets_folder, name), schema);
  }
  content.texts = ReadCsv(assets_folder + "/texts/texts.csv", TextSchema());

  for (const std::string& stem : Stems(assets_folder + "/stages", ".txt")) {
    const std::string path = fmt::format("{}/stages/{}.txt", assets_folder, stem);
    for (auto& [name, group] : ReadStageSource(ReadSource(path), path)) {
      // emplace keeps the group already there and returns false, which turns a name shared by two
      // files into an error instead of a silent loss.
      if (!content.stage_groups.emplace(name, std::move(group)).second) {
        throw SourceError(path, 1, fmt::format("another file has the group {} too", name));
      }
    }
  }

  for (const std::string& atlas : File::List(assets_folder + "/pictures")) {
    // Pictures in this folder get no entry in atlas_of_sprite, so a cell that names one passes
    // SpriteName only if an atlas folder has the same name too.
    if (atlas == "shared") continue;
    for (const std::string& sprite : Stems(assets_folder + "/pictures/" + atlas, ".svg"))
      content.atlas_of_sprite[sprite] = atlas;
  }
  // Sounds are kept by stem alone, so a name with both extensions is one entry.
  for (const std::string_view extension : {".abc", ".sox"}) {
    for (const std::string& sound : Stems(assets_folder + "/sounds", extension)) content.sounds.insert(sound);
  }
  return content;
}

std::vector<std::string> Content::Check() const {
  Faults faults;
  for (const auto& [name, table] : tables) CheckTable(*this, table, TableSchemas().at(name), faults);
  for (const auto& [name, group] : stage_groups) CheckTable(*this, group, StageSchema(), faults);
  CheckTable(*this, texts, TextSchema(), faults);
  for (const std::string_view key : GameValue::Keys()) {
    if (!Find("gamevaluedb", key)) faults.push_back(fmt::format("gamevaluedb.csv: the constant {} is missing", key));
  }
  // A server's notice shows the text of its code, and the code's bare name without one.
  for (const EnumMember& code : EnumMembers<E_ErrorCode>()) {
    if (code.value == ToInt(E_ErrorCode::Max)) continue;
    const std::string key = std::to_string(code.value);
    const bool has_text = std::ranges::any_of(texts.rows, [&](const SourceRow& row) {
      return texts.Cell(row, "key") == key && IsInStore(texts, row, kStringTable);
    });
    if (!has_text) faults.push_back(fmt::format("texts.csv: the server's code {} ({}) has no text", key, code.name));
  }

  // A range of stage groups repeats the faults of its source lines.
  std::ranges::sort(faults);
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

void Content::Write(const std::string& data_folder) const {
  const std::string folder = data_folder + "/tables";
  // Removed before anything is written, so that no file stays behind for a table or stage group
  // that the sources no longer have.
  File::Remove(folder);
  for (const auto& [name, table] : tables) WriteTableFile(folder, name, table);
  for (const auto& [name, group] : stage_groups) WriteTableFile(folder, name, group);
  WriteStringTables(folder, texts);
  WriteDictionaries(data_folder + "/texts", texts);
}

// `table` must be a name that both `tables` and the schemas hold, as neither lookup is tested;
// stage groups are not searched. The key must match exactly, case included. The pointer leads into
// this Content and holds only while the table's rows stay unchanged.
const SourceRow* Content::Find(std::string_view table, std::string_view key) const {
  const SourceTable& source = tables.find(table)->second;
  const std::string_view key_column = TableSchemas().find(table)->second.columns[0];
  const auto found =
      std::ranges::find(source.rows, key, [&](const SourceRow& row) { return source.Cell(row, key_column); });
  return found == source.rows.end() ? nullptr : &*found;
}
