// The lobby of the server account, which the stored switch of the endless game turns off.
#include "data/ingame_data.h"
#include "frontend/popups/popup_scene.h"
#include "support/played_game.h"

namespace {

class ServerAccount : public PlayedGame {
 protected:
  // With the lobby's guide already seen.
  void OpenLobby() {
    driver.emplace(
        Options{.data_dir = folder.Path(),
                .prefs = {{"InfiniteGame", "0"}, {"UserId", "1"}, {"ServerUserId", "sdid"}, {"LobbyGuide", "100"}}});
    ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Lobby); }));
    driver->Wait(3);
  }

  void TypeStage(std::string_view code) {
    driver->Tap("OnClicked_InputStage");
    driver->Wait(1);
    driver->TapAt({0, 70});
    driver->Type(code);
    driver->Tap("OnClicked_Ok");
  }
};

TEST_F(ServerAccount, KnownAccountLeavesTheTitleForTheLobby) {
  OpenLobby();
  EXPECT_TRUE(IsIn(e_SceneType::Lobby));
}

TEST_F(ServerAccount, TypedStageCodeStartsThatRound) {
  OpenLobby();
  TypeStage("20102");
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Collect);
  EXPECT_EQ(IngameData::s_StageFileName, "co001");
  EXPECT_EQ(IngameData::i_StageId, 2);
}

TEST_F(ServerAccount, CodeOfNoStageStartsNoRound) {
  OpenLobby();
  TypeStage("20199");
  driver->Wait(1);
  EXPECT_TRUE(PopupScene::Instance().IsLastActive(E_Popup::Input_SelectStage));
  EXPECT_TRUE(IsIn(e_SceneType::Lobby));
}

}  // namespace
