// The main loop in a window.
#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

// Opens the window and the sound device, runs frames at the target frame rate until the application quits, and shuts
// the engine down. Throws std::runtime_error when there can be no window.
void RunInWindow(const std::string& title, std::optional<IVec2> size);
