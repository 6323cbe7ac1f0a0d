// The effect templates live in code, so the tables' effect names are checked here rather than when the content is
// built.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "effects/layout/effects_layout.h"
#include "engine/scene/template.h"

namespace {

// The cells of one line of a table's source, which may quote a cell that holds commas.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

bool NamesEffects(std::string_view column) {
  return column.find("_Eff") != std::string_view::npos || column.ends_with("Effect");
}

TEST(EffectNames, EveryEffectThatATableNamesIsATemplate) {
  RegisterEffects();
  int named = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CONTENT_SOURCES) + "/tables")) {
    std::ifstream table(entry.path());
    std::vector<std::string> header;
    for (std::string line; std::getline(table, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      const std::vector<std::string> cells = Cells(line);
      if (header.empty() || cells.front() == header.front()) {
        header = cells;
        continue;
      }
      for (size_t column = 0; column < header.size() && column < cells.size(); ++column) {
        if (!NamesEffects(header[column]) || header[column].starts_with("e_")) continue;
        std::stringstream names(cells[column]);
        for (std::string name; std::getline(names, name, '/');) {
          // An idle list weighs each of its names: "None:8/UIGenGimmickFx:1".
          if (header[column] == "sa_Eff_Idle") name = name.substr(0, name.find(':'));
          if (name.empty() || name == "None") continue;
          ++named;
          EXPECT_TRUE(Template::Find("Prefabs/Effect/" + name))
              << entry.path().filename().string() << ", " << cells.front() << ", " << header[column] << ": " << name;
        }
      }
    }
  }
  EXPECT_GT(named, 50);
}

}  // namespace
