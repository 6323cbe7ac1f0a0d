// The developer's stage picker of the lobby: the stage-group files of the spreadsheets, sorted by mode, each a button
// that lists its stages. The lists are filled only while the tables come from spreadsheets, so in the game they stay
// empty.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/scene/node.h"

class Grid;
class Label;
class Template;
class Toggle;

class Button_StageGroup final : public Component {
 public:
  void SetInfo(std::string_view name);
  // Loads the group and lists its stages.
  void OnClicked_StageGroup();

  Handle<Label> label_Name;
};

class Panel_SelectStage final : public Component {
 public:
  void OnCreate() override;
  // Shows the group sections, or with `IsLog` the league sections.
  void SetActive(bool IsLog);
  // Fills each group's grid from the picker's list of its kind.
  void SetInfo();

  const Template* button_StageGroup = nullptr;
  Handle<Grid> grid_Working, grid_Sc, grid_Co, grid_Ex;
  Handle<Node> obj_Working, obj_Sc, obj_Co, obj_Ex;
  Handle<Node> obj_Bronze, obj_Silver, obj_Gold, obj_Master;
};

class StagePicker final : public Component {
 public:
  void OnCreate() override;

  // The developer's button: shows or hides the picker.
  void OnClicked_StageSelectOnOff();
  // The first mode toggle that is on chooses the mode of the rounds that the picker starts.
  void OnChangeTestStageMode();

  const std::vector<std::string>* GetStageGroupList(E_StageGroupType kind) const;
  int GetSelectStage() const { return SelectStage; }

  Handle<Panel_SelectStage> panel_SelectStage;
  Handle<Label> label_Switch;
  std::array<Handle<Toggle>, 4> toggle_Mode;  // score, collect, explore, numbered stages
  int SelectStage = 1;                        // a stage number kept for the picker
  bool IsStageSelectOn = false;
  bool IsTestStageLoad = false;
  bool IsCheckLogLoad = false;

 private:
  void BuildLists(bool& built, bool hide_panel);
  void Refresh();

  std::array<std::vector<std::string>, ToInt(E_StageGroupType::Max)> lists_;
};
