// What the game and the driver both do before their first frame.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"

// Applies the options, opens the preference store, wires the floors and asks for the title scene. Once a process.
// Throws std::runtime_error with one line for the user.
void StartUp(const Options& options);

// The body of main(): reads the command line and calls `run`. An error thrown out of either is logged as one line and
// gives a status other than 0.
int RunProgram(const std::string& description, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run);
