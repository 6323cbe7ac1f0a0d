// What the board and its pieces look like.
#pragma once

#include "engine/scene/node.h"

class PlayerBoard;

// Adds a board of the full size under `parent`, with its middle at `center`. With its rails it is 11 tiles wide and
// high. It brings no panel of its own, and uses the widget depths from -10 up.
PlayerBoard& BuildBoard(Node& parent, Vec2 center);

// Registers the "Cache" scene and the templates of stones, gimmicks and icons.
void RegisterBoard();
