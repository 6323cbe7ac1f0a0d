// The lobby of the server account, which the stored switch of the endless game turns off.
#include "core/game_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/mode_entries.h"
#include "frontend/lobby/page_home.h"
#include "frontend/popups/popup_scene.h"
#include "frontend/popups/stage_select_popups.h"
#include "support/played_game.h"
#include "theme/palette.h"

namespace {

class ServerAccount : public PlayedGame {
 protected:
  // With the lobby's guide already seen.
  void OpenLobby(std::string_view level = "1") {
    // A guide value of 100 keeps the guide from covering the entries that the tests tap.
    BootServerAccount({{"LobbyGuide", "100"}, {"Level", std::string(level)}});
    driver->Wait(3);
  }

  void TypeStage(std::string_view code) {
    driver->Tap("OnClicked_InputStage");
    driver->Wait(1);
    // The tap puts the focus into the input field. The field is then emptied by hand because
    // typing adds to what an earlier try may have left there.
    driver->TapAt({0, 70});
    auto& popup =
        dynamic_cast<PopupInputSelectStage&>(*PopupScene::Instance().GetActivePopup(E_Popup::Input_SelectStage));
    popup.Input_Stage->SetValue("");
    driver->Type(code);
    driver->Tap("OnClicked_Ok");
  }
};

// Its login is answered on the device and sends nothing, so no reply leads on.
TEST_F(ServerAccount, AKnownAccountsLoginLeavesThePlayerOnTheTitle) {
  // The driver is built directly because this login never gets as far as the lobby that OpenLobby
  // waits for.
  driver.emplace(
      Options{.data_dir = folder.Path(), .prefs = {{"InfiniteGame", "0"}, {"UserId", "1"}, {"ServerUserId", "sdid"}}});
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Title) && GameManager::Existing(); }));
  driver->Wait(5);
  EXPECT_TRUE(IsIn(e_SceneType::Title));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// From level 2 on the lobby asks for the race, which the device answers without a reply.
TEST_F(ServerAccount, ALobbyThatAsksForTheRaceDoesNotWaitForAReplyThatNeverComes) {
  OpenLobby("2");
  EXPECT_THAT(driver->Buttons(), testing::Contains("OnClicked_ScorePlay"));
}

TEST_F(ServerAccount, TypedStageCodeStartsThatRound) {
  OpenLobby();
  // The last two digits are the stage and those before them choose the file: 20102 gives 201,
  // which is co001, and stage 2.
  TypeStage("20102");
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }));
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Collect);
  EXPECT_EQ(IngameData::s_StageFileName, "co001");
  EXPECT_EQ(IngameData::i_StageId, 2);
}

// A stage missing from its file, a file that the tables lack, nothing typed and words: each is a slip of the player's.
TEST_F(ServerAccount, CodeOfNoStageStartsNoRound) {
  OpenLobby();
  for (const char* code : {"20199", "99901", "-5", "", "soak 12"}) {
    TypeStage(code);
    driver->Wait(1);
    // The popup must stay open for another try, with no round started and no error logged. The
    // loop then closes it, so that the next code starts from the bare lobby.
    EXPECT_TRUE(PopupScene::Instance().IsLastActive(E_Popup::Input_SelectStage)) << code;
    EXPECT_TRUE(IsIn(e_SceneType::Lobby)) << code;
    EXPECT_EQ(Log::ErrorCount(), 0) << code;
    PopupScene::Instance().CloseAll(false);
  }
}

// Finds an entry by its class below the home page. The lobby must be open and must hold such an
// entry, since the result is dereferenced without a check.
template <class Entry>
Entry& EntryOnHome() {
  return *LobbyScene::Instance().page_Home->GetNode().GetInChildren<Entry>();
}

bool Shows(const Handle<Label>& label) { return label->GetNode().IsActive(); }

TEST_F(ServerAccount, CollectEntryShowsFreePlaysOnlyWhileThePlayCostsNothing) {
  OpenLobby();
  auto& entry = EntryOnHome<Button_CollectEntry>();
  MyAccount::i_CollectPlayFreeCount = 2;
  // Two free plays are left in both cases, so the cost alone decides: at 0 the free label shows,
  // at 100 the price does. SetInfo has to follow each change for the entry to pick it up.
  for (const auto& [cost, free] : {std::pair(0, true), std::pair(100, false)}) {
    MyAccount::i_CollectPlayCost = cost;
    entry.SetInfo();
    EXPECT_EQ(Shows(entry.label_Free), free) << cost;
    EXPECT_EQ(Shows(entry.label_Cost), !free) << cost;
  }
  EXPECT_EQ(entry.label_Free->Text(), "Free ×2");
}

TEST_F(ServerAccount, RewardBoxCountsThePointsAndPulsesWhileShown) {
  OpenLobby();
  MyPlayerPrefs::SetRewarPoint(30);
  MyAccount::i_RewardMaxPoint = 100;
  auto& box = EntryOnHome<Button_CollectReward>();
  box.SetInfo();
  EXPECT_EQ(box.label_Count->Text(), "30/100");
  // Fatal on purpose, because the lines below index the first tweener.
  ASSERT_EQ(box.Array_Tweener.size(), 1u);
  EXPECT_TRUE(box.Array_Tweener[0]->Enabled());
  box.SetAcitveTweener(false);
  EXPECT_FALSE(box.Array_Tweener[0]->Enabled());
}

TEST_F(ServerAccount, ClosedAndSpentEntriesSaySoAndStartNothing) {
  OpenLobby();
  auto& stage = EntryOnHome<Button_StageEntry>();
  // In this state the entry shows its open mark and hides both the price and the help.
  MyAccount::e_StageState = E_StageState::Play;
  stage.SetInfo();
  EXPECT_TRUE(stage.obj_Open->IsActive());
  EXPECT_FALSE(stage.obj_Cost->IsActive());
  EXPECT_FALSE(stage.obj_Help->IsActive());

  auto& explore = EntryOnHome<Button_ExploreEntry>();
  EXPECT_FALSE(explore.GetNode().GetInChildren<Button>(true)->tint_target);
  MyAccount::ExploreMatchInfo = TableManager::Instance().GetExploreMatchInfo(3);
  // With no plays remaining the label reads 3/3, so it counts the plays used, not those left.
  MyAccount::i_ExploreRemainCount = 0;
  explore.SetInfo();
  EXPECT_TRUE(Shows(explore.label_ExploreEndDesc));
  EXPECT_EQ(explore.label_PlayCount->Text(), "3/3");
  EXPECT_EQ(explore.label_Cost->GetColor(), kit::kRose);
  // The press sets off a tween on the entry and no change of scene. A second later the rotation
  // must be back at identity, or the entry would stay crooked.
  explore.OnClicked_ExplorePlay();
  EXPECT_TRUE(Tween::IsTweening(explore.GetNode()));
  driver->Wait(1);
  EXPECT_TRUE(IsIn(e_SceneType::Lobby));
  EXPECT_EQ(explore.GetNode().LocalRotation(), Quat());
}

}  // namespace
