// The developer's stage windows.
#include "engine/ui/grid.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/lobby/stage_picker.h"
#include "frontend/popups/stage_select_popups.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

constexpr Vec2 kListSize{760, 900};
constexpr Vec2 kStageButtonSize{136, 112};
constexpr int kStagesPerRow = 5;

// The recipe for one stage button. It has no press handler and no text, so whoever makes a copy
// has to supply both.
const Template kStageButton("Button_Stage", [](Node& node) {
  Sprite& plate = AddSprite(node, "Plate", "button_square", {}, kStageButtonSize, kControlDepth);
  MakeButton(plate, {});
  AddLabel(plate.GetNode(), "Label", "", {0, 4}, {.size = 40, .box = {110, 0}});
});

// The title's place and width follow from the window's size: for the 760 by 900 list it stands at
// y 450 - 84 = 366 and is 560 wide.
Node& AddTitledWindow(Node& node, PopupBase& popup, std::string_view title, Vec2 size) {
  Node& window = AddWindow(node, size);
  popup.KeepLocalised({&AddTitle(window, "Label_Title", title, {0, size.y / 2 - 84}, size.x - 200)});
  return window;
}

void BuildSelectStage(Node& node, PopupSelectStage& popup) {
  Node& window = AddTitledWindow(node, popup, "UI_SelectStage_Title", kListSize);
  // Half the window's size less 24 on both axes gives (356, 426), just inside the top right
  // corner.
  popup.button_Close = AddIconButton(window, "Button_Close", "icon_close", kListSize / 2.0f - 24.0f,
                                     HANDLER(popup, OnClicked_CloseList), "button_round");
  auto& grid = AddGroup(window, "Grid", {-kStageButtonSize.x * (kStagesPerRow - 1) / 2, 240}).Add<Grid>();
  // The 12 is added to both axes, so a cell is 148 by 124 and neighbouring buttons stay 12 units
  // apart.
  grid.cell_size = kStageButtonSize + 12.0f;
  grid.max_per_line = kStagesPerRow;
  popup.grid_Scroll = grid;
  // Only the address is handed over. The template is a constant at namespace scope, so it outlives
  // the popups that point to it.
  popup.obj_StageButton = &kStageButton;
}

void BuildInputSelectStage(Node& node, PopupInputSelectStage& popup) {
  Node& window = AddTitledWindow(node, popup, "UI_SelectStage_Title", {720, 640});
  popup.KeepLocalised({&AddLabel(window, "Label_Code", "UI_SelectStage_Code", {0, 150}, {30, kQuietText, {600, 0}})});
  popup.Input_Stage = AddTextInput(window, "Input_Stage", {0, 70}, 600);
  // No handler is given: ticking the box starts nothing by itself, and the popup keeps the toggle
  // to read its state.
  popup.toggle_ScoreMode = AddCheckBox(window, "Toggle_ScoreMode", {-230, -40}, {});
  popup.KeepLocalised(
      {&AddLabel(window, "Label_ScoreMode", "UI_SelectStage_Score", {-170, -40}, {32, kWhite, {420, 0}, Pivot::Left})});
  popup.KeepLocalised({LabelOf(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -200}, 380, Tone::Yellow, HANDLER(popup, OnClicked_Ok)))});
}

// The picker: a section a kind of group, and the league sections that only the log view shows.
constexpr Vec2 kPickerSize{840, 1000};
constexpr Vec2 kGroupButtonSize{180, 88};

const Template kGroupButton("Button_StageGroup", [](Node& node) {
  // Added first, since the plate's handler is bound to this component. The name label is handed to
  // it empty.
  auto& group = node.Add<Button_StageGroup>();
  Sprite& plate = AddSprite(node, "Plate", "button_square", {}, kGroupButtonSize, kControlDepth);
  MakeButton(plate, HANDLER(group, OnClicked_StageGroup));
  group.label_Name = AddLabel(plate.GetNode(), "Label", "", {0, 4}, {.size = 28, .box = {160, 0}});
});

// Gives back two things: the grid as the result, for adding buttons, and the section's node
// through `section`, for switching heading and grid together. `name` serves both as node name and
// as the heading's text.
Handle<Grid> AddSection(Node& card, std::string_view name, float y, Handle<Node>& section) {
  section = AddGroup(card, name, {0, y});
  AddLabel(*section, "Label", name, {0, 60}, {30, kQuietText, {700, 0}});
  auto& grid = AddGroup(*section, "Grid", {-kGroupButtonSize.x * 1.5f, 0}).Add<Grid>();
  grid.cell_size = kGroupButtonSize + 8.0f;
  // Four cells of 188 take 752 of the card's 840 units, so a fifth would not fit on the line.
  grid.max_per_line = 4;
  return grid;
}

}  // namespace

// Builds two separate branches: the switch and its StagePicker on the developer row, and the panel
// it opens under the lobby's root. They are joined only by the handles set at the end.
void AddStagePicker(Node& developer_row, Node& lobby_root) {
  auto& picker = developer_row.Add<StagePicker>();
  Button& button = AddSmallButton(developer_row, "Button_StageSelect", "StageOn", {0, 110}, 240, Tone::Violet,
                                  HANDLER(picker, OnClicked_StageSelectOnOff));
  picker.label_Switch = LabelOf(button);

  Node& node = AddPanel(lobby_root, "Panel_SelectStage", 30).GetNode();
  auto& panel = node.Add<Panel_SelectStage>();
  Node& card = AddCard(node, "Card", {0, 40}, kPickerSize).GetNode();
  panel.button_StageGroup = &kGroupButton;
  panel.grid_Working = AddSection(card, "Working", 380, panel.obj_Working);
  panel.grid_Sc = AddSection(card, "sc", 160, panel.obj_Sc);
  panel.grid_Co = AddSection(card, "co", -60, panel.obj_Co);
  panel.grid_Ex = AddSection(card, "ex", -280, panel.obj_Ex);
  // The pairs carry the addresses of the panel's fields, so the assignment in the loop fills the
  // panel itself and not a copy. The league groups start without content.
  for (auto [section, name] : {std::pair(&panel.obj_Bronze, "Bronze"), std::pair(&panel.obj_Silver, "Silver"),
                               std::pair(&panel.obj_Gold, "Gold"), std::pair(&panel.obj_Master, "Master")}) {
    *section = AddGroup(card, name);
  }
  // The order fixes the index in toggle_Mode: 0 is Score and 3 is Stage. The boxes go to x -300,
  // -100, 100 and 300, and all four report to the same handler.
  constexpr std::string_view kModes[] = {"Score", "Collect", "Explore", "Stage"};
  for (size_t i = 0; i < std::size(kModes); ++i) {
    const float x = -300 + 200.0f * i;
    picker.toggle_Mode[i] = AddCheckBox(card, kModes[i], {x, -440}, HANDLER(picker, OnChangeTestStageMode));
    AddLabel(card, "Label", kModes[i], {x + 70, -440}, {26, kWhite, {120, 0}, Pivot::Left});
  }
  picker.panel_SelectStage = panel;
  // Hidden once it is complete, so the lobby starts with the picker closed.
  node.Hide();
}

void RegisterStageSelectPopups() {
  RegisterPopup(E_Popup::StageSelect, BuildSelectStage);
  RegisterPopup(E_Popup::Input_SelectStage, BuildInputSelectStage);
}
