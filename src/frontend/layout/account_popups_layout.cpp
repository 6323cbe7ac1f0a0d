/*
 * Builds the windows for the account, the nickname, the language and support. The builders start
 * from AddClosableWindow(), store in the popup the widgets it must reach later, and wire the
 * buttons to the popup's methods. Labels with a fixed text key are handed to KeepLocalised();
 * those that the popup fills itself are not. RegisterAccountPopups() ties the builders to their
 * popup kinds.
 */
#include "engine/ui/grid.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/lobby/account_popups.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

// Every language toggle gets this same number, which makes them one group.
constexpr int kLanguageGroup = 1;

// The places follow from the size: for 760 by 880 the title lies at y 356 and is 560 wide, and the
// close button sits at (356, 416), 24 in from the corner.
Node& AddClosableWindow(Node& node, PopupBase& popup, std::string_view title, Vec2 size) {
  Node& window = AddWindow(node, size);
  popup.KeepLocalised({&AddTitle(window, "Label_Title", title, {0, size.y / 2 - 84}, size.x - 200)});
  AddIconButton(window, "Button_Close", "icon_close", size / 2.0f - 24.0f, HANDLER(popup, OnClicked_Close),
                "button_round");
  return window;
}

// The caption's key doubles as the name of the well's node. The figure is returned for the popup
// to fill, and stays out of KeepLocalised() because it has no text key.
Label& AddRecord(Node& window, PopupBase& popup, std::string_view caption, float x, Color color) {
  Node& well = AddSprite(window, caption, "well", {x, 50}, {328, 150}, kCardDepth + 1).GetNode();
  popup.KeepLocalised({&AddLabel(well, "Caption", caption, {0, 40}, {26, kQuietText, {290, 0}})});
  return AddLabel(well, "Figure", "", {0, -20}, {54, color, {290, 0}});
}

Button& AddOption(Node& window, PopupBase& popup, std::string_view icon, std::string_view caption, float x,
                  Handler handler) {
  Button& button = AddIconButton(window, caption, icon, {x, -120}, std::move(handler));
  popup.KeepLocalised({&AddLabel(window, "Caption", caption, {x, -202}, {28, kQuietText, {200, 0}})});
  return button;
}

// Covers an option's button with a darker one that shows it switched off.
Node& AddOffMark(Button& button, std::string_view icon) {
  // As a child of the button the plate follows it, and hiding the plate's node hides its icon as
  // well. The depths put the plate over the button's own picture and the second icon over the
  // plate.
  Sprite& plate = AddSprite(button.GetNode(), "Off", "button_square", {}, {}, kIconDepth + 1);
  plate.SetColor(Rgb(0x9a94b8));
  AddSprite(plate.GetNode(), "Icon", icon, {}, {}, kIconDepth + 2).SetColor(kRose);
  return plate.GetNode();
}

void BuildAccount(Node& node, PopupLobbyAccInfinite& popup) {
  Node& window = AddClosableWindow(node, popup, "UI_Account_Title", {760, 880});
  AddSprite(window, "Avatar", "avatar", {-280, 220}, {120, 120});
  popup.label_Nickname = AddNameLabel(window, "Label_Nickname", {-200, 244}, {46, kWhite, {410, 0}, Pivot::Left});
  popup.label_Level = AddLabel(window, "Label_Level", "", {-200, 190}, {30, kQuietText, {410, 0}, Pivot::Left});
  popup.label_CSID = AddNameLabel(window, "Label_CSID", {0, -410}, {22, kQuietText, {600, 0}});
  AddIconButton(window, "Button_Name", "icon_pencil", {284, 220}, HANDLER(popup, OnClicked_NameChange));

  popup.label_AccBest = AddRecord(window, popup, "UI_Lobby_BestScore", -176, kGold);
  popup.label_AccRank = AddRecord(window, popup, "UI_Account_BestRank", 176, kWhite);

  popup.button_Sound =
      AddOption(window, popup, "icon_sound", "UI_Account_Sound", -220, HANDLER(popup, OnClicked_Sound));
  popup.obj_SoundOff = AddOffMark(*popup.button_Sound, "icon_sound_off");
  popup.button_Music = AddOption(window, popup, "icon_music", "UI_Account_Music", 0, HANDLER(popup, OnClicked_Music));
  popup.obj_MusicOff = AddOffMark(*popup.button_Music, "icon_music_off");
  AddOption(window, popup, "icon_help", "UI_Account_Support", 220, HANDLER(popup, OnClicked_Support));

  Button& language =
      AddSmallButton(window, "Button_Language", "", {0, -326}, 560, Tone::Violet, HANDLER(popup, OnClicked_Language));
  AddSprite(language.GetNode(), "Icon", "icon_globe", {-224, 4}, {52, 52});
  popup.label_Language = LabelOf(language);
  // Leaves room for the globe, whose right edge is at -224 + 26 = -198; a centred text of 370
  // begins at -185.
  popup.label_Language->SetWidth(370);
}

void BuildNicknameChange(Node& node, PopupNicknameChange& popup) {
  Node& window = AddClosableWindow(node, popup, "UI_Nickname_Title", {720, 640});
  popup.Input_Nick = AddTextInput(window, "Input_Nick", {0, 100}, 600);
  // Typing needs the bare action: the field has no use for the handler's name, by which
  // ReachableButtons() lists buttons.
  popup.Input_Nick->on_change = HANDLER(popup, OnChanged_Input).action;
  popup.label_InputError = AddLabel(window, "Label_Error", "", {0, -4}, {30, kGold, {620, 90}});
  popup.label_Ruby = AddPill(window, "Price", "UI_Guide_Free", {0, -92}, 220, "pill_dark");
  // Hung on the label's parent, so that the icon is a sibling of the text and does not depend on
  // it.
  AddSprite(*popup.label_Ruby->GetNode().Parent(), "Icon", "icon_ruby", {-110, 0}, {56, 56});
  popup.button_Ok =
      AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -212}, 380, Tone::Yellow, HANDLER(popup, OnClicked_Ok));
  popup.KeepLocalised({popup.label_Ruby, LabelOf(*popup.button_Ok)});
}

void BuildLanguageRow(Node& row, Handler handler) {
  Sprite& plate = AddSprite(row, "Plate", "well", {}, {600, 92}, kCardDepth + 1);
  plate.GetNode().Add<Collider>();
  auto& toggle = plate.GetNode().Add<Toggle>();
  toggle.handler = std::move(handler);
  toggle.group = kLanguageGroup;
  // The collider and the toggle sit on the plate, but the box, the mark and the text are its
  // siblings; naming the row as the press target takes them in too.
  toggle.press_target = row;
  AddSprite(row, "Box", "checkbox", {-244, 0}, {60, 60}, kControlDepth);
  toggle.on_mark = AddSprite(row, "Mark", "checkbox_mark", {-244, 0}, {60, 60}).GetNode();
  AddLabel(row, "Label", "", {-190, 0}, {38, kWhite, {460, 0}, Pivot::Left});
}

void BuildSelectLanguage(Node& node, PopupSelectLanguage& popup) {
  Node& window = AddClosableWindow(node, popup, "UI_Language_Title", {700, 1140});
  popup.panel_GridParent = AddPanel(window, "Panel_Grid", 0, {0, 64});
  auto& grid = AddGroup(popup.panel_GridParent->GetNode(), "Grid").Add<Grid>();
  grid.arrangement = Grid::Arrangement::Vertical;
  // Cells of 102 with plates of 92 leave a gap of 10 between rows.
  grid.cell_size = {600, 102};
  grid.pivot = Pivot::Center;
  popup.list.grid_Language = grid;
  // The row builder outlives this call, so it holds the handler by value and hands a fresh copy to
  // each row.
  popup.list.toggle_Language = [handler = HANDLER(popup, OnClicked_SelectLang)](Node& row) {
    BuildLanguageRow(row, handler);
  };
  popup.KeepLocalised({&AddLabel(window, "Label_Notify", "UI_Language_Notify", {0, -342}, {28, kQuietText, {620, 76}}),
                       LabelOf(AddButton(window, "Button_Ok", "UI_Common_Ok", {0, -462}, 380, Tone::Yellow,
                                         HANDLER(popup, OnClicked_Ok)))});
}

// Takes the plain PopupBase, as it needs no more than closing and localising.
void BuildSupport(Node& node, PopupBase& popup) {
  Node& window = AddClosableWindow(node, popup, "UI_Account_Support", {720, 720});
  popup.KeepLocalised({&AddLabel(window, "Label_Msg", "UI_Support_Desc", {0, -56}, {34, kWhite, {620, 500}})});
}

}  // namespace

void RegisterAccountPopups() {
  RegisterPopup(E_Popup::LobbyAcc_Infinite, BuildAccount);
  RegisterPopup(E_Popup::NicknameChange, BuildNicknameChange);
  RegisterPopup(E_Popup::SelectLanguage, BuildSelectLanguage);
  RegisterPopup(E_Popup::AccountSupport, BuildSupport);
}
