// The looping hint to tap something, shared by the tutorial and the lobby's guide.
#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

class Sprite;

// A raised finger, the finger pressed down, and the ripple under it.
using PressHintSprites = std::array<Handle<Sprite>, 3>;

void HidePressHint(const PressHintSprites& sprites);
// Runs until it is stopped.
Routine Coroutine_PressHint(PressHintSprites sprites);
