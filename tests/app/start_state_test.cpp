/*
 * Starts the game on a prepared store and checks what it makes of sound and damaged values.
 */
#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "support/played_game.h"

namespace {

using StartState = PlayedGame;

TEST_F(StartState, TheBuffsOfTheStoredLevelAreThereFromTheStart) {
  Boot({{"Level", "3"}});
  EXPECT_EQ(MyBuff::i_ApplyPlayTime, 22);
}

TEST_F(StartState, UnreadableValuesCountAsAbsentAndTheRestIsKept) {
  StartEndless({{"BestScore", "many"}, {"Collection", "?/x"}, {"savedPlayString", "{\"allDols\":7"}, {"Coin", "12"}});
  EXPECT_EQ(MyPlayerPrefs::BestScore(), 100);
  EXPECT_EQ(MyPlayerPrefs::Coin(), 12);
  // One placement succeeds, so the cut-off saved game does not block play.
  EXPECT_EQ(driver->Bot(1), 1);
}

}  // namespace
