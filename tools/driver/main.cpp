/*
 * Feeds the lines of standard input to a driver until the input ends or the game quits.
 */
#include <iostream>
#include <string>

#include "app/start_up.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) {
  constexpr const char* kDescription = "Velthorn without a window: one command a line in, one line of JSON out.";
  return RunProgram(kDescription, argc, argv, [](const Options& options) {
    Driver driver(options);
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
      // The flush in std::endl matters: a program at the other end of a pipe may wait for this
      // answer before it sends more.
      std::cout << RunCommand(driver, line) << std::endl;
    }
  });
}
