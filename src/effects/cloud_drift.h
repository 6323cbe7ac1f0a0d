// Clouds that drift slowly along their own x axis and come back in at the far side, for the lobby and the round.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

// Nudges each cloud sideways by a random step and starts its drift as a routine of `owner`.
void StartCloudDrift(Component& owner, std::span<const Handle<Node>> clouds);
