/*
 * Both windows leave the chosen stage in IngameData and then change to the Ingame scene, so the
 * choice has to be stored before ChangeScene(). The list window makes a button for each stage and
 * removes them again on its own ways out; the input window parses a typed code. Their clicks count
 * only while IsTop() holds.
 */
#include "frontend/popups/stage_select_popups.h"

#include "core/services/scene_loading_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

void PopupSelectStage::OnCreate() {
  Init();
  if (!obj_StageButton || !grid_Scroll) GameLog::Log("PopupSelectStage의 정보를 채우세요");
}

void PopupSelectStage::SetInfo(const Table::StageGroup& stages, bool EnableClose) {
  if (stages.empty() || !obj_StageButton || !grid_Scroll) return;
  // Buttons from an earlier call go first, or the new ones would be added to them.
  Clear();
  for (const auto& [stage_id, stage] : stages) {
    Node& node = obj_StageButton->Instantiate(&grid_Scroll->GetNode());
    node.GetInChildren<Label>(true)->SetText(std::to_string(stage_id));
    // The id is bound to the button here, so one handler can serve the whole list.
    node.GetInChildren<Button>(true)->handler = HANDLER(*this, OnClicked_Stage, stage_id);
  }
  grid_Scroll->Reposition();
  button_Close->GetNode().SetActive(EnableClose);
}

void PopupSelectStage::Clear() {
  if (!grid_Scroll) return;
  for (Node* child : grid_Scroll->GetNode().Children()) child->Destroy();
  grid_Scroll->Reposition();
}

void PopupSelectStage::OnClicked_Stage(int stage_id) {
  if (!IsTop()) return;
  IngameData::SetStageId(stage_id);
  IngameData::SetRoundModeType(IngameData::e_TestSelectStageMode);
  Clear();
  OnClose(true);
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
}

void PopupSelectStage::OnClicked_CloseList() {
  if (!IsTop()) return;
  Clear();
  OnClose(true);
}

// A code that is no number or names no stage leaves the window open, rather than changing to a round that cannot be
// set up.
void PopupInputSelectStage::OnClicked_Ok() {
  if (!IsTop()) return;
  int code = 0;
  // The parse fills in the code, so it has to come before SelectMatching().
  if (!Helper::GetIsIntByString(Input_Stage->Value(), code)) return;
  if (!IngameData::SelectMatching(code, toggle_ScoreMode->Value())) return;
  OnClose(true);
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
}
