// The developer's stage windows.
#include "engine/ui/grid.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/popups/stage_select_popups.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

constexpr Vec2 kListSize{760, 900};
constexpr Vec2 kStageButtonSize{136, 112};
constexpr int kStagesPerRow = 5;

const Template kStageButton("Button_Stage", [](Node& node) {
  Sprite& plate = AddSprite(node, "Plate", "button_square", {}, kStageButtonSize, kControlDepth);
  MakeButton(plate, {});
  AddLabel(plate.GetNode(), "Label", "", {0, 4}, {.size = 40, .box = {110, 0}});
});

Node& AddTitledWindow(Node& node, PopupBase& popup, std::string_view title, Vec2 size) {
  Node& window = AddWindow(node, size);
  popup.KeepLocalised({&AddTitle(window, "Label_Title", title, {0, size.y / 2 - 84}, size.x - 200)});
  return window;
}

void BuildSelectStage(Node& node, PopupSelectStage& popup) {
  Node& window = AddTitledWindow(node, popup, "UI_SelectStage_Title", kListSize);
  popup.button_Close = AddIconButton(window, "Button_Close", "icon_close", kListSize / 2.0f - 24.0f,
                                     HANDLER(popup, OnClicked_CloseList), "button_round");
  auto& grid = AddGroup(window, "Grid", {-kStageButtonSize.x * (kStagesPerRow - 1) / 2, 290}).Add<Grid>();
  grid.cell_size = kStageButtonSize + 12.0f;
  grid.max_per_line = kStagesPerRow;
  popup.grid_Scroll = grid;
  popup.obj_StageButton = &kStageButton;
}

void BuildInputSelectStage(Node& node, PopupInputSelectStage& popup) {
  Node& window = AddTitledWindow(node, popup, "UI_SelectStage_Title", {720, 640});
  popup.KeepLocalised({&AddLabel(window, "Label_Code", "UI_SelectStage_Code", {0, 150}, {30, kQuietText, {600, 0}})});
  popup.Input_Stage = AddTextInput(window, "Input_Stage", {0, 70}, 600);
  popup.toggle_ScoreMode = AddCheckBox(window, "Toggle_ScoreMode", {-230, -40}, {});
  popup.KeepLocalised(
      {&AddLabel(window, "Label_ScoreMode", "UI_SelectStage_Score", {-170, -40}, {32, kWhite, {420, 0}, Pivot::Left})});
  popup.KeepLocalised({LabelOf(
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -200}, 380, Tone::Yellow, HANDLER(popup, OnClicked_Ok)))});
}

}  // namespace

void RegisterStageSelectPopups() {
  RegisterPopup(E_Popup::StageSelect, BuildSelectStage);
  RegisterPopup(E_Popup::Input_SelectStage, BuildInputSelectStage);
}
