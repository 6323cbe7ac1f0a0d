// One long game played at random from a seed: the stored mode switches drawn first, and for the stage road the skill
// entries owned and equipped, then touches anywhere, buttons, back keys, focus changes, typed text, the bot's
// placements and every kind of stage, in any order and at any moment.
// It stops at the first fault: an error line, a state from which the player cannot go on, or a round at rest whose
// cell records, shown stones and saved game disagree. The same seed plays the same game.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

struct SoakReport {
  std::string played;                // the switches drawn and what the game went through
  std::optional<std::string> fault;  // what went wrong, and after which action
};

SoakReport Soak(Options options, int actions);

// A skill entry of the collection, and the highest level that it can reach.
struct SkillEntry {
  int index = 0;
  int top_level = 1;
};

// The collection's skill entries, in the tables' order. Starts a game of its own for them, in a folder of its own.
std::vector<SkillEntry> CollectionSkills(Options options);

// The stored preferences that a game begins with, drawn from the seed's numbers: the switches, an account or none,
// and for the stage road two distinct entries of `skills` owned and equipped in the two quick slots.
Options::Assignments DrawnPrefs(std::mt19937_64& random, const std::vector<SkillEntry>& skills);

// The shipped stages, as `file:id`, as the report of a game names those that it started.
std::vector<std::string> ShippedStageNames(Options options);

// The mechanisms that the game defines and that no game of the summary, the report lines of games, exercised.
std::vector<std::string> UnexercisedMechanisms(Options options, std::string_view summary);
