// The developer's ways into a stage round: a list of the stages of one group, and a stage typed by its code.
#pragma once

#include "data/records/stage.h"
#include "ingame/popups/popup_base.h"

class Button;
class Grid;
class Template;
class TextInput;
class Toggle;

class PopupSelectStage final : public PopupBase {
 public:
  void OnCreate() override;

  // One button a stage, in the order of their ids. An empty group changes nothing.
  void SetInfo(const Table::StageGroup& stages, bool EnableClose);
  void Clear();

  // Plays that stage of the chosen group in the mode of the developer's toggles.
  void OnClicked_Stage(int stage_id);
  void OnClicked_CloseList();

  const Template* obj_StageButton = nullptr;  // with a child "Label"
  Handle<Grid> grid_Scroll;
  Handle<Button> button_Close;
};

class PopupInputSelectStage final : public PopupBase {
 public:
  // Plays the typed code, a stage file times 100 plus a stage id, in the score or the collect mode.
  void OnClicked_Ok();

  Handle<TextInput> Input_Stage;
  Handle<Toggle> toggle_ScoreMode;
};
