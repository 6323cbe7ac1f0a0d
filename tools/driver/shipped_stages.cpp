/*
 * Lists the stages found in the tables folder, each with the group that its file name stands for.
 * ShippedStages gathers and sorts the file names, GroupOf sorts out which are stage groups, and
 * TableManager loads those and gives their ids. A file that fits no pattern or does not load is
 * passed over without an error.
 */
#include "driver/shipped_stages.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "data/table_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"

// A stage group's file names its mode: the endless game's and the tutorial's by name, each loaded with one setting of
// the tap rotation, the others by letters before a number. The tutorial is on both roads.
std::optional<Group> GroupOf(const std::string& file) {
  using enum E_RoundModeType;
  // Static, so the patterns are compiled once. The whole name has to match: "sc12" is a Score
  // group, "sc12b" is none.
  static const std::pair<std::regex, Group> kNames[] = {{std::regex("mini_rotation"), {Score, true, true}},
                                                        {std::regex("mini_fixed"), {Score, true, false}},
                                                        {std::regex("mini_tutorial_rotate"), {Tutorial, false, true}},
                                                        {std::regex("mini_tutorial_fixed"), {Tutorial, false, false}},
                                                        {std::regex("sc[0-9]+|se002"), {Score, false, std::nullopt}},
                                                        {std::regex("co[0-9]+|se001"), {Collect, false, std::nullopt}},
                                                        {std::regex("ex[0-9]+"), {Explore, false, std::nullopt}},
                                                        {std::regex("st[0-9]+"), {Stage, false, std::nullopt}}};
  for (const auto& [name, group] : kNames) {
    if (std::regex_match(file, name)) return group;
  }
  return std::nullopt;
}

// File "sc1" and id 3 give "sc1:3".
std::string NameOf(std::string_view file, int id) { return fmt::format("{}:{}", file, id); }

std::vector<std::pair<Group, Stage>> ShippedStages() {
  const std::filesystem::path folder = Settings::Get("tables", Application::ContentFolder() + "/tables");
  std::vector<std::string> files;
  // Throws when the folder cannot be opened.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".bytes") files.push_back(entry.path().stem().string());
  }
  // A folder is listed in no fixed order; sorting makes the result repeatable. The order is that
  // of text, so "sc10" comes before "sc2".
  std::ranges::sort(files);

  std::vector<std::pair<Group, Stage>> stages;
  for (const std::string& file : files) {
    const std::optional<Group> group = GroupOf(file);
    // The name is tested first, so other tables are not loaded as stage groups. The load has to
    // succeed before the next line, which dereferences the group's stages without a test.
    if (!group || !TableManager::Instance().LoadStageGroup(file)) continue;
    for (const auto& [id, stage] : *TableManager::Instance().GetStageGroupInfo(file))
      stages.push_back({*group, {group->mode, file, id}});
  }
  return stages;
}
