/*
 * Builds the windows of the front end's message popups: confirmations, notices, guide messages,
 * the login choices and the race's news. A builder receives the popup's node and its component,
 * adds a badged window, binds the buttons to the component's handlers and stores the labels that
 * the component fills in or switches. Labels with a fixed text are passed to KeepLocalised, while
 * those that start empty are left to the popup. RegisterMessagePopups ties the builders to their
 * kinds, and some builders serve several kinds by reading PopupType.
 */
#include "engine/ui/typewriter.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/popups/message_popups.h"
#include "ingame/popups/layout/popup_frame.h"

using namespace kit;

namespace {

// The text's box is 620 wide, which leaves 50 units at either side of the 720 window.
Label& AddMessage(Node& window, std::string_view text, float y, float height = 200) {
  return AddLabel(window, "Label_Msg", text, {0, y}, {.size = 38, .box = {620, height}});
}

void AddMainButton(Node& window, PopupBase& popup, std::string_view text, float y, Handler handler) {
  popup.KeepLocalised({LabelOf(AddButton(window, "Button_Ok", text, {0, y}, 400, Tone::Yellow, std::move(handler)))});
}

Label* AddChoice(Node& window, PopupBase& popup, std::string_view text, Vec2 position, float width, Tone tone,
                 Handler handler) {
  // The text key is also the button's node name, so changing a key renames the node too. The label
  // is returned for callers that have to switch or copy it.
  Label* label = LabelOf(AddSmallButton(window, text, text, position, width, tone, std::move(handler)));
  popup.KeepLocalised({label});
  return label;
}

// Both confirmations differ only in icon, texts and the handler of the right button; Cancel closes
// the popup. The two buttons of 300 at -164 and 164 leave 28 units between them.
void BuildConfirmation(Node& node, PopupBase& popup, std::string_view icon, std::string_view question,
                       std::string_view answer, Handler confirm) {
  Node& window = AddBadgedWindow(node, icon, 440);
  popup.KeepLocalised({&AddMessage(window, question, 40)});
  AddChoice(window, popup, "UI_Common_Cancel", {-164, -126}, 300, Tone::Quiet, HANDLER(popup, OnClicked_Close));
  AddChoice(window, popup, answer, {164, -126}, 300, Tone::Rose, std::move(confirm));
}

void BuildClientExit(Node& node, PopupClientExit& popup) {
  BuildConfirmation(node, popup, "icon_exit", "UI_Exit_Title", "UI_Exit_Yes", HANDLER(popup, OnClicked_Exit));
}

void BuildDelAccount(Node& node, PopupDelAccountConfirm& popup) {
  BuildConfirmation(node, popup, "icon_warning", "UI_DelAccount_Desc", "UI_DelAccount_Ok",
                    HANDLER(popup, OnClicked_Ok));
}

void BuildRewardNotice(Node& node, PopupRewardNotice& popup) {
  // A press beside the window must not close it, so claiming is the only way out that the window
  // offers.
  popup.IsBgClickedClose = false;
  Node& window = AddBadgedWindow(node, "icon_mail", 520);
  popup.label_Desc = AddMessage(window, "", 50);
  AddMainButton(window, popup, "UI_Reward_Claim", -160, HANDLER(popup, OnClicked_Claim));
}

void BuildPublicHelper(Node& node, PopupPublicHelper& popup) {
  Node& window = AddBadgedWindow(node, "icon_help", 700);
  // The title and the message start empty and are not given to KeepLocalised, since the popup
  // supplies both. Only the button has a fixed text.
  popup.label_Title = AddTitle(window, "Label_Title", "", {0, 220});
  popup.label_Msg = AddMessage(window, "", 0, 320);
  AddMainButton(window, popup, "UI_Common_Ok", -250, HANDLER(popup, OnClicked_Close));
}

void BuildGuideMsg(Node& node, PopupGuideMsg& popup) {
  // Three kinds share this builder: GuideMsg has neither pictures nor a button, GuideMsg_Image has
  // pictures, and GuideMsg_BtnOk has both. PopupType must therefore be set before the builder
  // runs.
  const bool has_button = popup.PopupType == E_Popup::GuideMsg_BtnOk;
  const bool has_pictures = popup.PopupType != E_Popup::GuideMsg;
  // The window grows with its contents: 330 for the text alone, a picture row more for
  // GuideMsg_Image, and 140 on top of that for GuideMsg_BtnOk. The heights below are measured from
  // the top or bottom edge, so they follow along.
  const float height = 330.0f + (has_pictures ? PopupGuideMsg::kPictureRow : 0) + (has_button ? 140 : 0);
  Node& window = AddBadgedWindow(node, "icon_info", height);
  popup.label_Msg = AddMessage(window, "", height / 2 - 180);
  popup.twEff = popup.label_Msg->GetNode().Add<Typewriter>();
  popup.twEff->keepFullDimensions = true;

  // One group is made for each possible number of pictures, and obj_Count[n - 1] holds the one
  // with n places. They lie on the same spot, so one at a time should show. The kind without
  // pictures gets them too, which keeps the array filled.
  for (int count = 1; count <= std::ssize(popup.obj_Count); ++count) {
    Node& group = AddGroup(window, "Icons", {0, height / 2 - (has_pictures ? 350 : 330)});
    // Spreads the places evenly about the middle, 140 apart: two stand at -70 and 70, three at
    // -140, 0 and 140.
    for (int i = 0; i < count; ++i) AddGroup(group, "Place", {(i - (count - 1) / 2.0f) * 140, 0});
    popup.obj_Count[count - 1] = group;
  }
  // Without a button, a press on the background is what closes the popup; with one, the player has
  // to press it.
  popup.IsBgClickedClose = !has_button;
  if (has_button) AddMainButton(window, popup, "UI_Common_Ok", 100 - height / 2, HANDLER(popup, OnClicked_Close));
}

void BuildGuestLogin(Node& node, PopupGuestLogin& popup) {
  Node& window = AddBadgedWindow(node, "icon_user", 600);
  popup.KeepLocalised({&AddMessage(window, "UI_Login_Desc", 116)});
  // The Google and Apple buttons take the same place, so the popup has to hide one of them through
  // its label's button.
  popup.label_GoogleLogin =
      AddChoice(window, popup, "UI_Login_Google", {0, -70}, 600, Tone::Green, HANDLER(popup, OnClicked_GoogleLogin));
  popup.label_AppleLogin =
      AddChoice(window, popup, "UI_Login_Apple", {0, -70}, 600, Tone::Green, HANDLER(popup, OnClicked_AppleLogin));
  AddChoice(window, popup, "UI_Login_Guest", {0, -196}, 600, Tone::Quiet, HANDLER(popup, OnClicked_GuestLogin));
}

void BuildAccountLinkSelect(Node& node, PopupAccountLinkSelect& popup) {
  Node& window = AddBadgedWindow(node, "icon_user", 600);
  popup.label_OldGoogle =
      AddChoice(window, popup, "UI_Link_OldGoogle", {0, -70}, 600, Tone::Green, HANDLER(popup, OnClicked_OldAccount));
  // Both texts sit on one button with one handler. The Apple label copies the size, colour and box
  // of the Google one as they are now, so a later change to one does not reach the other.
  const Label& google = *popup.label_OldGoogle;
  popup.label_OldApple = AddLabel(*google.GetNode().Parent(), "Label_Apple", "UI_Link_OldApple", {0, 4},
                                  {google.FontSize(), google.GetColor(), google.Size()});
  popup.label_OldApple->Hide();
  // AddChoice has already passed on the Google label; the Apple label was made by hand and has to
  // be named here.
  popup.KeepLocalised({&AddMessage(window, "UI_Link_Desc", 116), popup.label_OldApple});
  AddChoice(window, popup, "UI_Login_Guest", {0, -196}, 600, Tone::Quiet, HANDLER(popup, OnClicked_Guest));
}

// The race's windows only tell how it stands.
void BuildRace(Node& node, PopupBase& popup) {
  Node& window = AddBadgedWindow(node, "icon_flag", 520);
  // The text's key is made from the kind's name, so E_Popup::RaceEntry gives "UI_RaceEntry_Desc".
  // A further race kind needs a text under the key made in this way.
  popup.KeepLocalised({&AddMessage(window, "UI_" + std::string(EnumName(popup.PopupType)) + "_Desc", 50)});
  AddMainButton(window, popup, "UI_Common_Ok", -160, HANDLER(popup, OnClicked_Close));
}

}  // namespace

void RegisterMessagePopups() {
  RegisterPopup(E_Popup::ClientExit, BuildClientExit);
  RegisterPopup(E_Popup::DelAccountDesc, BuildDelAccount);
  RegisterPopup(E_Popup::NoticeReward, BuildRewardNotice);
  RegisterPopup(E_Popup::PublicHelper, BuildPublicHelper);
  RegisterPopup(E_Popup::GuestLogin, BuildGuestLogin);
  RegisterPopup(E_Popup::AccountLinkSelect, BuildAccountLinkSelect);
  // Each kind is registered on its own, even where the builder is the same, because the builder
  // tells them apart by the popup's type.
  for (E_Popup kind : {E_Popup::GuideMsg, E_Popup::GuideMsg_BtnOk, E_Popup::GuideMsg_Image}) {
    RegisterPopup(kind, BuildGuideMsg);
  }
  for (E_Popup kind : {E_Popup::Race, E_Popup::RaceEntry, E_Popup::RaceReward}) RegisterPopup(kind, BuildRace);
}
