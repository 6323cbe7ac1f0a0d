// What the program needs to know of the in-game scene.
#pragma once

// Registers the scene "Ingame", its hooks for the scene loader, and the templates of tray blocks and floating numbers.
void RegisterIngame();
