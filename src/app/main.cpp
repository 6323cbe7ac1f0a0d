/*
 * Passes the command line to RunProgram with a callback that starts the game and opens its window.
 */
#include "app/start_up.h"
#include "engine/main_loop.h"

int main(int argc, char** argv) {
  return RunProgram("Velthorn, a block puzzle game.", argc, argv, [](const Options& options) {
    StartUp(options);
    RunInWindow("Velthorn", options.size);
  });
}
