// The one place that knows every folder of the game.
#pragma once

// Registers every folder's scenes and templates, and hands the services what they ask of the floor above them.
void WireGame();
