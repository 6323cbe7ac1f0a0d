// What play can bring into a game. It begins at the stages, the skill entries of the collection that the slots take,
// the explore opponents and the tile that the board lays by itself, and follows each column through which a reached
// row brings in another: a stone's next form, an ability's targets, a function, a skill's stones. A row of the piece,
// block, skill and function tables that this never comes to is content that no player sees.
#pragma once

#include <string>
#include <vector>

#include "tables/content.h"

// One line for each unreached row, naming its file and line, then one for each map flag, stage column, supply type,
// mission check and function kind that no stage uses. Expects content whose Check() found no fault.
std::vector<std::string> Unreached(const Content& content);
