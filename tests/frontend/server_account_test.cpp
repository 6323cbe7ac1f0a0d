// The lobby of the server account, which the stored switch of the endless game turns off.
#include "support/played_game.h"

namespace {

class ServerAccount : public PlayedGame {};

TEST_F(ServerAccount, KnownAccountLeavesTheTitleForTheLobby) {
  Boot({{"InfiniteGame", "0"}, {"ServerUserId", "sdid"}});
  EXPECT_TRUE(IsIn(e_SceneType::Lobby));
}

}  // namespace
