// One stage round played by the driver's bot on the stage road, from the lobby of a player who has an account to the
// end of the round, and whether it was won. The verdict comes from the round's own state once its end has settled:
//   a score stage is won when its mission is complete;
//   a collect stage, whose mission the rules never let complete, when its clock or turns ran out and it gathered some
//   reward, as only such an end records gems;
//   an explore stage when the opponent fell;
//   a numbered stage when it was cleared, with its mission complete and its score reached.
#pragma once

#include <string>

#include "app/options.h"
#include "core/types/game_result.h"
#include "driver/shipped_stages.h"

class Driver;

struct StageRound {
  bool won = false;
  E_GameResult result = E_GameResult::ForceExit;  // ForceExit when the round did not end
  int placements = 0;
  int turns_left = 0;   // of the round's counter, at its end
  std::string mission;  // what the stage asks for
};

// Plays the stage with the options' seed and data folder; the stage road is switched on. Throws DriverError when the
// round does not start.
StageRound PlayStage(Options options, const Stage& stage);

// In a round whose play has stopped: waits for its end to settle, then reads how it ended.
StageRound EndOfRound(Driver& driver);
