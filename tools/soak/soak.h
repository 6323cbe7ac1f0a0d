// One long game played at random from a seed: the stored mode switches drawn first, then touches anywhere, buttons,
// back keys, focus changes, typed text, the bot's placements and every kind of stage, in any order and at any moment.
// It stops at the first fault: an error line, a state from which the player cannot go on, or a round at rest whose
// cell records, shown stones and saved game disagree. The same seed plays the same game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

struct SoakReport {
  std::string played;                // the switches drawn and what the game went through
  std::optional<std::string> fault;  // what went wrong, and after which action
};

SoakReport Soak(Options options, int actions);

// The shipped stages, as `file:id`, as the report of a game names those that it started.
std::vector<std::string> ShippedStageNames(Options options);

// The mechanisms that the game defines and that no game of the summary, the report lines of games, exercised.
std::vector<std::string> UnexercisedMechanisms(Options options, std::string_view summary);
