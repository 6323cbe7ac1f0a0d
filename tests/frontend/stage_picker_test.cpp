// The developer's stage picker of the lobby, and the list of a group's stages that it opens.
#include "frontend/lobby/stage_picker.h"
#include "data/ingame_data.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/popup_scene.h"
#include "support/played_game.h"

namespace {

class StagePickerTest : public PlayedGame {
 protected:
  // The picker hangs in the lobby, so each test boots the game before it looks for one.
  void SetUp() override { Boot(); }

  static StagePicker& Picker() { return *LobbyScene::Instance().GetNode().GetInChildren<StagePicker>(true); }
};

TEST_F(StagePickerTest, OpensAndClosesWithEmptyListsWhileTablesComeFromTheirFiles) {
  StagePicker& picker = Picker();
  EXPECT_EQ(picker.GetSelectStage(), 1);
  picker.OnClicked_StageSelectOnOff();
  EXPECT_TRUE(picker.panel_SelectStage->GetNode().IsActive());
  EXPECT_EQ(picker.label_Switch->Text(), "StageOff");
  // Each group type below Max owns a list, which is empty here but not null; the loop dereferences
  // it unchecked. Max is the end marker and has no list.
  for (int kind = 0; kind < ToInt(E_StageGroupType::Max); ++kind) {
    EXPECT_TRUE(picker.GetStageGroupList(static_cast<E_StageGroupType>(kind))->empty());
  }
  EXPECT_EQ(picker.GetStageGroupList(E_StageGroupType::Max), nullptr);

  // The first Esc closes the open picker, and with no picker showing the next one goes on to the
  // popup that asks about leaving the game.
  LobbyScene::Instance().Esc();
  EXPECT_FALSE(picker.panel_SelectStage->GetNode().IsActive());
  EXPECT_EQ(picker.label_Switch->Text(), "StageOn");

  // The kept stage number does not count as a shown picker.
  LobbyScene::Instance().Esc();
  EXPECT_FALSE(picker.panel_SelectStage->GetNode().IsActive());
  EXPECT_TRUE(PopupScene::Instance().IsLastActive(E_Popup::ClientExit));
}

TEST_F(StagePickerTest, GroupButtonListsItsStagesAndAStageStartsInTheChosenMode) {
  StagePicker& picker = Picker();
  // The toggle writes its mode to a static, which has to outlive the change of scene for the round
  // to start in Explore.
  picker.toggle_Mode[2]->SetValue(true);
  EXPECT_EQ(IngameData::e_TestSelectStageMode, E_RoundModeType::Explore);

  // After a plain boot the groups' lists are empty, so the test makes a button from the picker's
  // template and names its group by hand.
  Node& button = picker.panel_SelectStage->button_StageGroup->Instantiate(&picker.GetNode());
  button.Get<Button_StageGroup>()->SetInfo("ex001");
  button.Get<Button_StageGroup>()->OnClicked_StageGroup();
  driver->Wait(1);
  EXPECT_THAT(driver->Labels(), testing::IsSupersetOf({"1", "2"}));
  driver->Tap("OnClicked_Stage");
  // The scene alone is not enough: the wait also asks for the round's mode, so that the values
  // below are read from a round that exists.
  ASSERT_TRUE(RunUntil([] { return IsIn(e_SceneType::Ingame) && IngameScene::GameMode(); }));
  EXPECT_EQ(IngameData::e_RoundModeType, E_RoundModeType::Explore);
  EXPECT_EQ(IngameData::s_StageFileName, "ex001");
  EXPECT_EQ(IngameData::i_StageId, 1);
}

}  // namespace
