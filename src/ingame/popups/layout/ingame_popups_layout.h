// The looks of the pause window and of the two windows at the end of an endless game.
#pragma once

void RegisterIngamePopups();
