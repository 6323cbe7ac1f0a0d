// The shipped stage groups and their stages, with the round mode and the road on which a player meets each. It reads
// the tables of the running game, so a driver must be there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/enums.h"

struct Stage {
  E_RoundModeType mode;  // Tutorial for the stages that only the tutorial starts
  std::string file;
  int id;
};

// Which player meets a stage group's stages, and how.
struct Group {
  E_RoundModeType mode;
  bool endless;                      // the endless game's own
  std::optional<bool> tap_rotation;  // the tap rotation setting that loads it, if only one does
};

// None for a file that is no stage group.
std::optional<Group> GroupOf(const std::string& file);

// `file:id`, the way the tools name a stage.
std::string NameOf(std::string_view file, int id);

// Every stage of the shipped stage groups, in the order of their files, with the groups' kinds.
std::vector<std::pair<Group, Stage>> ShippedStages();
