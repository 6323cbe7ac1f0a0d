#include "tables/text_source.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/types/language.h"
#include "core/util/helper.h"
#include "engine/platform/file.h"
#include "tables/table_writer.h"

namespace {

// Turns each backslash and "n" into a line break; appended, since g++ 12 takes an in-place replace for an overlap.
std::string WithNewLines(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (size_t at = 0; at < cell.size(); ++at) {
    if (cell[at] == '\\' && at + 1 < cell.size() && cell[at + 1] == 'n') {
      text += '\n';
      ++at;
    } else {
      text += cell[at];
    }
  }
  return text;
}

}  // namespace

std::vector<std::string_view> Languages() {
  std::vector<std::string_view> names;
  for (int i = 0; i < ToInt(E_Language::Max); ++i) names.push_back(EnumName(static_cast<E_Language>(i)));
  return names;
}

bool IsInStore(const SourceTable& texts, const SourceRow& row, std::string_view store) {
  const std::string_view chosen = texts.Cell(row, "store");
  return chosen == store || chosen == kBothStores;
}

void WriteStringTables(const std::string& folder, const SourceTable& texts) {
  for (const std::string_view language : Languages()) {
    SourceTable by_text{.columns = {"s_Index", "s_Local"}};
    SourceTable by_number{.columns = {"i_Index", "s_Local"}};
    for (const SourceRow& row : texts.rows) {
      if (!IsInStore(texts, row, kStringTable)) continue;
      const std::string key = Helper::ToLower(texts.Cell(row, "key"));
      int number = 0;
      SourceTable& table = Helper::GetIsIntByString(key, number) ? by_number : by_text;
      table.rows.push_back({.cells = {key, WithNewLines(texts.Cell(row, language))}});
    }
    WriteTableFile(folder, fmt::format("stringdb_{}", language), {{"string", by_text}, {"integer", by_number}});
  }
}

void WriteDictionaries(const std::string& folder, const SourceTable& texts) {
  for (const std::string_view language : Languages()) {
    nlohmann::json dictionary = nlohmann::json::object();
    for (const SourceRow& row : texts.rows) {
      if (!IsInStore(texts, row, kDictionary)) continue;
      dictionary[std::string(texts.Cell(row, "key"))] = WithNewLines(texts.Cell(row, language));
    }
    const std::string path = fmt::format("{}/{}.json", folder, language);
    if (!File::Write(path, dictionary.dump(1))) throw std::runtime_error("cannot write " + path);
  }
}
