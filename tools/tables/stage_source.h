// Reads a stage source, in which boards are drawn as character grids, into the rows of its stage groups.
// assets/stages/endless.txt and tutorial.txt show the format.
#pragma once

#include <map>
#include <string>

#include "tables/source_table.h"

// The groups by name. Throws SourceError.
std::map<std::string, SourceTable> ReadStageSource(std::string_view text, std::string_view file);
