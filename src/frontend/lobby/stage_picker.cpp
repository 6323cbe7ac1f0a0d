/*
 * Finds the stage-group spreadsheets under the content folder, sorts their names into four lists
 * by prefix, and turns each name into a button. StagePicker owns the lists and the on/off state.
 * Its BuildLists walks the folder and then has Panel_SelectStage::SetInfo fetch the lists back
 * through Picker() and fill one grid for each kind. A click on a group's button goes through
 * TableManager to load that group and opens the stage selection popup with its stages.
 */
#include "frontend/lobby/stage_picker.h"

#include <algorithm>
#include <filesystem>

#include "core/game_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/popup_scene.h"
#include "frontend/popups/stage_select_popups.h"

namespace {

constexpr std::string_view kStageGroupFolder = "/MainProject/Table/StageGroup/";

// The first two letters decide, in lower case only: "sc_01" goes to ScoreMode, while "SC_01" falls
// through to Working.
E_StageGroupType KindOf(std::string_view name) {
  if (name.starts_with("sc")) return E_StageGroupType::ScoreMode;
  if (name.starts_with("co")) return E_StageGroupType::CollectMode;
  if (name.starts_with("ex")) return E_StageGroupType::ExploreMode;
  return E_StageGroupType::Working;
}

StagePicker* Picker() { return LobbyScene::Instance().GetNode().GetInChildren<StagePicker>(true); }

}  // namespace

// A group's button

void Button_StageGroup::SetInfo(std::string_view name) { label_Name->SetText(name); }

// The label's text doubles as the group's key, so whatever SetInfo wrote there must be the exact
// name that TableManager loads by. The group is loaded before it is looked up. A group that is
// absent or empty is logged and leaves the current stage file name as it was.
void Button_StageGroup::OnClicked_StageGroup() {
  const std::string name = label_Name->Text();
  TableManager& tables = TableManager::Instance();
  tables.LoadStageGroup(name);
  const Table::StageGroup* stages = tables.GetStageGroupInfo(name);
  if (!stages || stages->empty()) {
    return GameLog::ErrorLog(Helper::GetAppendString("{0}정보를 찾을 수 없습니다.", name));
  }
  IngameData::SetStageFileName(name);
  if (auto* popup = PopupScene::Instance().Open<PopupSelectStage>(E_Popup::StageSelect)) popup->SetInfo(*stages, true);
}

// The panel

void Panel_SelectStage::OnCreate() {
  if (!button_StageGroup || !grid_Working || !grid_Sc || !grid_Co || !grid_Ex) return;
  for (const Handle<Node>& section :
       {obj_Working, obj_Sc, obj_Co, obj_Ex, obj_Bronze, obj_Silver, obj_Gold, obj_Master}) {
    section->Hide();
  }
}

// Switches only the sections inside the panel. Showing or hiding the panel itself goes through its
// node, as Refresh does.
void Panel_SelectStage::SetActive(bool IsLog) {
  for (const Handle<Node>& section : {obj_Working, obj_Sc, obj_Co, obj_Ex}) section->SetActive(!IsLog);
  for (const Handle<Node>& section : {obj_Bronze, obj_Silver, obj_Gold, obj_Master}) section->SetActive(IsLog);
}

void Panel_SelectStage::SetInfo() {
  const StagePicker* picker = Picker();
  if (!picker || !button_StageGroup) return;
  const std::pair<E_StageGroupType, Grid*> grids[] = {{E_StageGroupType::Working, grid_Working.Get()},
                                                      {E_StageGroupType::ScoreMode, grid_Sc.Get()},
                                                      {E_StageGroupType::CollectMode, grid_Co.Get()},
                                                      {E_StageGroupType::ExploreMode, grid_Ex.Get()}};
  for (const auto& [kind, grid] : grids) {
    // The list pointer is used unchecked, which holds only while each kind in the table above is
    // below E_StageGroupType::Max.
    for (const std::string& name : *picker->GetStageGroupList(kind)) {
      Node& button = button_StageGroup->Instantiate(&grid->GetNode());
      button.Get<Button_StageGroup>()->SetInfo(name);
      button.Show();
    }
    // The grid is laid out once, after its last button has been added.
    grid->Reposition();
  }
}

// The picker

void StagePicker::OnCreate() { BuildLists(IsCheckLogLoad, true); }

void StagePicker::OnClicked_StageSelectOnOff() {
  BuildLists(IsTestStageLoad, false);
  IsStageSelectOn = !IsStageSelectOn;
  Refresh();
}

// The toggles are matched to kModes by position, so the two arrays must keep the same order. With
// no toggle on, the mode stays as it was.
void StagePicker::OnChangeTestStageMode() {
  constexpr E_RoundModeType kModes[] = {E_RoundModeType::Score, E_RoundModeType::Collect, E_RoundModeType::Explore,
                                        E_RoundModeType::Stage};
  for (size_t i = 0; i < toggle_Mode.size(); ++i) {
    if (toggle_Mode[i] && toggle_Mode[i]->Value()) {
      IngameData::e_TestSelectStageMode = kModes[i];
      return;
    }
  }
}

const std::vector<std::string>* StagePicker::GetStageGroupList(E_StageGroupType kind) const {
  return kind < E_StageGroupType::Max ? &lists_[ToInt(kind)] : nullptr;
}

// The stage-group spreadsheets under the data folder, by their names up to the first dot.
void StagePicker::BuildLists(bool& built, bool hide_panel) {
  // The flag is raised even when the tables do not come from spreadsheets, so a later call with
  // the same flag returns here too.
  if (std::exchange(built, true) || !GameManager::IsExcelLoad) return;
  namespace fs = std::filesystem;
  const fs::path root = Application::ContentFolder();
  std::error_code error;
  // With the error code the walk does not throw: a folder that is missing or cannot be read ends
  // the loop, and the names found so far are kept.
  for (auto entry = fs::recursive_directory_iterator(root, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    // The generic form has forward slashes on each platform, which the search for
    // kStageGroupFolder relies on.
    const std::string path = entry->path().generic_string();
    if (entry->path().extension() != ".xls" || path.find(kStageGroupFolder) == std::string::npos) continue;
    const std::string file = entry->path().filename().string();
    // The extension test looks at the last dot but the name ends at the first, so "sc_01.test.xls"
    // is listed as "sc_01".
    const std::string name = file.substr(0, file.find('.'));
    lists_[ToInt(KindOf(name))].push_back(name);
  }
  // A directory walk comes in no set order, so the names are sorted before the panel makes buttons
  // of them.
  for (std::vector<std::string>& list : lists_) std::ranges::sort(list);
  if (panel_SelectStage) panel_SelectStage->SetInfo();
  if (hide_panel && panel_SelectStage) panel_SelectStage->GetNode().Hide();
}

void StagePicker::Refresh() {
  panel_SelectStage->GetNode().SetActive(IsStageSelectOn);
  // This is the panel's own SetActive, where false means the group sections rather than the league
  // ones.
  if (IsStageSelectOn) panel_SelectStage->SetActive(false);
  label_Switch->SetText(IsStageSelectOn ? "StageOff" : "StageOn");
}
