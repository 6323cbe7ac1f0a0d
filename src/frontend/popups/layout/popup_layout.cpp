/*
 * Builds the popup scene's node tree and the layouts of the four service notices.
 * RegisterPopupScene comes first and only stores the builders under their enum values; the nodes
 * appear when a builder is run. BuildPopupScene then puts camera, back layer, centre group and
 * message strip under one root and makes a copy of each template in the popup folder. Every
 * builder also fills the public handles of its component, because the popup classes write their
 * texts through those handles and do not search the tree.
 */
#include "frontend/popups/layout/popup_layout.h"

#include "core/types/scene_type.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_components.h"
#include "frontend/popups/notice_popups.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/popups/layout/ingame_popups_layout.h"
#include "ingame/popups/layout/popup_frame.h"
#include "ingame/popups/panel_sys_msg.h"

using namespace kit;

namespace {

// Over the scenes, and under the loading cover.
constexpr int kCameraOrder = 10;
// Far above the back panel's depth of 0, which leaves the popups in between plenty of room.
constexpr int kStripDepth = 100000;

// Positions count from the window's middle, so its edges lie at y 260 and -260 and the button row
// sits 100 above the lower edge.
constexpr Vec2 kNoticeSize{720, 520};
constexpr float kButtonRow = -160;

// The notices

Label& AddMessage(Node& window, std::string_view icon, std::string_view text) {
  // Centred on the upper edge, at 520 / 2 = 260, so half of the badge stands out above the window.
  Sprite& badge = AddSprite(window, "Badge", "badge", {0, kNoticeSize.y / 2}, {132, 132}, kControlDepth);
  AddSprite(badge.GetNode(), "Icon", icon, {}, {72, 72}).SetColor(kGold);
  return AddLabel(window, "Label_Msg", text, {0, 44}, {.size = 38, .box = {620, 250}});
}

// Returns the button's label because its text comes from a key: the caller has to see that it
// reaches KeepLocalised.
Label* AddOkButton(Node& window, PopupBase& popup) {
  return LabelOf(AddButton(window, "Button_Ok", "UI_Common_Ok", {0, kButtonRow}, 380, Tone::Yellow,
                           HANDLER(popup, OnClicked_Close)));
}

// The message starts empty and gets finished text from the popup's setters, so only the button's
// label is kept localised.
void BuildNotice(Node& node, PopupNotice& popup) {
  Node& window = AddWindow(node, kNoticeSize);
  popup.lable_Msg = AddMessage(window, "icon_warning", "");
  popup.KeepLocalised({AddOkButton(window, popup)});
}

// The button's label goes into a field here, since PopupNoticeOk::OnCreate passes that field to
// KeepLocalised.
void BuildNoticeOk(Node& node, PopupNoticeOk& popup) {
  Node& window = AddWindow(node, kNoticeSize);
  popup.lable_Msg = AddMessage(window, "icon_info", "");
  popup.lable_Ok = AddOkButton(window, popup);
}

// A tap beside the window does not close it, so the player has to choose between the two buttons.
// These are 300 wide and centred at -164 and 164, which leaves a gap of 28 between them.
void BuildServerRetry(Node& node, PopupServerRetry& popup) {
  Node& window = AddWindow(node, kNoticeSize);
  popup.IsBgClickedClose = false;
  popup.label_Msg = AddMessage(window, "icon_globe", "UI_Server_RetryMsg");
  popup.label_ButtonCancel = LabelOf(AddSmallButton(window, "Button_Cancel", "UI_Common_Cancel", {-164, kButtonRow},
                                                    300, Tone::Quiet, HANDLER(popup, OnClicked_Close)));
  popup.label_ButtonOk = LabelOf(AddSmallButton(window, "Button_Retry", "UI_Pause_Retry", {164, kButtonRow}, 300,
                                                Tone::Green, HANDLER(popup, OnClicked_Retry)));
}

// Has neither a button nor closing by the background, so the code that opened it has to close it.
// PopupBase is enough as the type, since no fields of a derived class are filled.
void BuildServerConnecting(Node& node, PopupBase& popup) {
  popup.IsBgClickedClose = false;
  auto& spin = AddSprite(node, "Spinner", "spinner", {0, 40}, {120, 120}).GetNode().Add<TweenRotation>();
  // One whole turn about z, so each loop ends at the angle where the next begins.
  spin.to = {0, 0, -360};
  spin.style = TweenComponent::Style::Loop;
  popup.KeepLocalised({&AddLabel(node, "Label", "UI_Server_Connecting", {0, -76}, {.color = kQuietText})});
}

// The scene

Panel_SysMsg& AddMessageStrip(Node& root) {
  // The message waits one screen width to the right and runs to one screen width to the left. That
  // is two widths in 6 seconds, or a third of the screen each second.
  constexpr float kOffScreen = kScreenSize.x;
  Node& node = AddPanel(root, "Panel_SysMsg", kStripDepth, {0, 620}).GetNode();
  auto& strip = node.Add<Panel_SysMsg>();
  strip.label_Msg = AddLabel(node, "Label_Msg", "", {kOffScreen, 0}, {.box = {840, 0}, .effect = LabelEffect::Outline});

  auto& pass = strip.label_Msg->GetNode().Add<TweenPosition>();
  pass.from = {kOffScreen, 0, 0};
  pass.to = -pass.from;
  pass.duration = 6.0f;
  pass.on_finished = HANDLER(strip, OnFinished_TweenPos).action;
  strip.tp_Msg = pass;
  return strip;
}

// The order of creation matters for the root: its panel is read only after MakeScreen, as no
// earlier step here adds one.
void BuildPopupScene(Node& scene_root) {
  Node& root = scene_root.AddChild("PopupScene");
  auto& scene = root.Add<PopupScene>();
  scene.PopupCamera = MakeScreen(root, kCameraOrder);
  scene.panel_Root = root.Get<Panel>();

  // The scene keeps this panel just under the top popup.
  Node& back = AddPanel(root, "Panel_Back", 0).GetNode();
  // As large as the screen and also the button, so that taps beside a popup reach OnClicked_Bg.
  scene.sp_Back = AddSprite(back, "Back", "popup_back", {}, kScreenSize, kCardDepth);
  scene.button_Bg = MakeButton(*scene.sp_Back, HANDLER(scene, OnClicked_Bg));
  // Leaves a press no node to act on, since the back should stay still under a tap.
  scene.button_Bg->press_target = nullptr;
  scene.label_ClickClose = AddLabel(scene.sp_Back->GetNode(), "Label_ClickClose", "UI_Popup_ClickClose", {0, -690},
                                    {.size = 30, .color = kQuietText, .box = {800, 0}});

  scene.tr_Center = AddGroup(root, "Center");
  // Get finds the concrete popup through its base class, so a template in this folder needs a
  // component derived from PopupBase.
  for (const Template* popup : Template::InFolder(kPopupFolder)) {
    scene.list_Popup.push_back(scene.tr_Center->AddChild(*popup).Get<PopupBase>());
  }
  scene.panel_SysMsg = AddMessageStrip(root);
}

}  // namespace

// Has to run before the scene is built, because BuildPopupScene copies just the templates it finds
// at that moment. A new notice needs its builder added here.
void RegisterPopupScene() {
  RegisterPopup(E_Popup::Notice, BuildNotice);
  RegisterPopup(E_Popup::NoticeOk, BuildNoticeOk);
  RegisterPopup(E_Popup::ServerRetry, BuildServerRetry);
  RegisterPopup(E_Popup::ServerConnecting, BuildServerConnecting);
  RegisterIngamePopups();
  Scenes::Register(EnumName(e_SceneType::Popup), BuildPopupScene);
}
