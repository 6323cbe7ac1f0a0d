/*
 * Builds the pause window and the two end windows of the endless game out of the kit's parts. Each
 * builder receives a node that already has its panel and popup component, adds the widgets, and
 * hands those that change later to the popup's fields. Fixed labels are given text keys rather
 * than words, which the end popups translate when they open. Buttons are bound to the popup's own
 * handlers. RegisterIngamePopups ties each builder to its kind and has to run before such a window
 * is opened.
 */
#include "ingame/popups/layout/ingame_popups_layout.h"

#include "core/state/my_player_prefs.h"
#include "ingame/popups/layout/popup_frame.h"
#include "ingame/popups/popup_end_infinite.h"
#include "ingame/popups/popup_pause.h"

using namespace kit;

namespace {

constexpr float kWindowWidth = 680;
constexpr float kButtonWidth = 540;
constexpr float kTextWidth = 580;
constexpr TextStyle kCaption{.size = 30, .color = kQuietText, .box = {kTextWidth, 0}};
constexpr TextStyle kBigScore{.size = 124, .box = {kTextWidth, 0}, .effect = LabelEffect::Shadow};

// A shade that settles behind the window once it has arrived.
Sprite& AddShade(Node& popup) {
  // One below the card's depth keeps it behind the window. It is a child of the popup's node and
  // would grow with it, so PopupEndInfinite::BounceIn hides it until the window has its full size.
  Sprite& shade = AddSprite(popup, "Dimm", "glow", {}, {1100, 1300}, kCardDepth - 1);
  shade.SetColor(WithAlpha(kNight, 0.7f));
  return shade;
}

// Three stars on the window's upper edge.
void AddStars(Node& parent, float y, bool won) {
  Node& stars = AddGroup(parent, "Stars", {0, y});
  const std::string_view star = won ? "star_big" : "star_big_empty";
  if (won) AddSprite(stars, "Glow", "glow", {0, 10}, {460, 460}, kControlDepth).SetColor(WithAlpha(kGold, 0.6f));
  AddSprite(stars, "Left", star, {-142, -14}, {136, 136}).GetNode().SetLocalRotation(Euler(0, 0, 12));
  AddSprite(stars, "Right", star, {142, -14}, {136, 136}).GetNode().SetLocalRotation(Euler(0, 0, -12));
  // The middle star reaches 98 units to each side and the others come in to 74 before they are
  // tilted, so they overlap; the higher depth decides which lies on top.
  AddSprite(stars, "Middle", star, {0, 22}, {196, 196}, kIconDepth + 1);
}

// In a panel of its own, since it is stamped down over the texts.
Label& AddNewBestMark(Node& window, float y) {
  // The panel is one of those that PopupBase::Open numbers afresh, which keeps the mark above the
  // popup's main panel.
  return AddPill(AddPanel(window, "Panel_NewBest", 1).GetNode(), "NewBest", "UI_End_NewBest", {0, y}, 260, "pill_rose");
}

void BuildPlayEnd(Node& node, PopupPlayEndInfinite& popup) {
  popup.sprite_Dimm = AddShade(node);
  Node& window = AddWindow(node, {kWindowWidth, 820});
  AddStars(window, 410, true);

  popup.label_ScoreTitle = AddLabel(window, "Label_ScoreTitle", "UI_End_Score", {0, 270}, kCaption);
  popup.label_Score = AddLabel(window, "Label_Score", "", {0, 180}, kBigScore);
  popup.label_Best = AddNewBestMark(window, 72);
  // The label's parent is the pill, so the stamp scales plate and text together.
  popup.obj_ScoreBest = popup.label_Best->GetNode().Parent();

  popup.button_AdsPlay = AddButton(window, "Button_AdsPlay", "UI_End_Continue", {0, -56}, kButtonWidth, Tone::Green,
                                   HANDLER(popup, OnClicked_AdsPlay));
  popup.label_AdsPlay = LabelOf(*popup.button_AdsPlay);
  popup.label_AdsFree = AddLabel(window, "Label_AdsFree", "UI_End_WatchVideo", {0, -156}, kCaption);
  popup.label_Exit = LabelOf(
      AddSmallButton(window, "Button_Exit", "UI_End_NoThanks", {0, -254}, 380, Tone::Quiet, HANDLER(popup, OnExit)));
  popup.label_TimeDesc =
      AddLabel(window, "Label_TimeDesc", "UI_End_ClosesIn", {0, -348}, {.size = 32, .box = {kTextWidth, 0}});
}

// The stars and the way out, in the look of one outcome.
Label* AddOutcome(Node& group, PopupGameEndInfinite& popup, bool won) {
  // 410 is half the window's height of 820, which puts the stars on its upper edge.
  AddStars(group, 410, won);
  return LabelOf(AddButton(group, "Button_Exit", won ? "UI_Common_Ok" : "UI_Pause_Home", {0, -296}, kButtonWidth,
                           won ? Tone::Yellow : Tone::Violet, HANDLER(popup, OnClicked_Exit)));
}

void BuildGameEnd(Node& node, PopupGameEndInfinite& popup) {
  popup.sprite_Dimm = AddShade(node);
  Node& window = AddWindow(node, {kWindowWidth, 820});

  popup.label_CurrectScoreTitle = AddLabel(window, "Label_ScoreTitle", "UI_End_Score", {0, 270}, kCaption);
  popup.label_CurrectScore = AddLabel(window, "Label_Score", "", {0, 180}, kBigScore);
  popup.label_Best = AddNewBestMark(window, 72);
  popup.sprite_New = popup.label_Best->GetNode().Parent()->Get<Sprite>();

  Node& figures = AddSprite(window, "Figures", "well", {0, -84}, {kTextWidth, 220}, kControlDepth).GetNode();
  AddSprite(figures, "Crown", "icon_crown", {-232, 50}, {56, 56});
  popup.label_BestScoreTitle = AddLabel(figures, "Label_BestTitle", "UI_End_Best", {-188, 48},
                                        {.size = 30, .color = kQuietText, .box = {210, 0}, .pivot = Pivot::Left});
  popup.label_BestScore =
      AddLabel(figures, "Label_Best", "", {256, 50}, {.size = 50, .box = {220, 0}, .pivot = Pivot::Right});
  AddSprite(figures, "Trophy", "icon_trophy", {-232, -50}, {56, 56});
  popup.label_cRank =
      AddLabel(figures, "Label_Rank", "", {-188, -50}, {.size = 50, .box = {250, 0}, .pivot = Pivot::Left});
  popup.label_cRate = AddLabel(figures, "Label_Rate", "", {256, -52},
                               {.size = 38, .color = kQuietText, .box = {180, 0}, .pivot = Pivot::Right});

  // Both outcomes are built on the same spot, each with its own exit button, and SetInfo activates
  // just one. That is why there are two exit labels to localise.
  popup.obj_Success = AddGroup(window, "Success");
  popup.label_Exit_Ok = AddOutcome(*popup.obj_Success, popup, true);
  popup.obj_Fail = AddGroup(window, "Fail");
  popup.label_Exit = AddOutcome(*popup.obj_Fail, popup, false);
}

// A switch button; the result is the mark that covers it while it is off.
Node& AddAudioButton(Node& window, const std::string& icon, Vec2 position, Handler handler) {
  // The plate has the button's size and lies one above its icon, with the "_off" icon one higher
  // still. As a child of the button, it can be shown or hidden without touching the button or its
  // handler.
  Node& button = AddIconButton(window, icon, icon, position, std::move(handler)).GetNode();
  Sprite& plate = AddSprite(button, "Off", "button_square", {}, button.Get<Sprite>()->Size(), kIconDepth + 1);
  plate.SetColor(Rgb(0x8a84a8));
  // The size comes from the button's own icon, which has to be a child named "Icon".
  const Vec2 icon_size = button.FindChild("Icon")->Get<Sprite>()->Size();
  AddSprite(plate.GetNode(), "Icon", icon + "_off", {}, icon_size, kIconDepth + 2).SetColor(kRose);
  return plate.GetNode();
}

void BuildPause(Node& node, PopupPause& popup) {
  // Only the draw input has a stroke to preview; its switch adds a row at the foot.
  const float extra = MyPlayerPrefs::IsInputDraw() ? 110 : 0;
  // The window grows about its centre, so the content moves up by half the growth. With 110 extra,
  // the title at 240 + 55 = 295 stays 90 below the upper edge at 385, just as 240 does below 330
  // without the row.
  Node& content = AddGroup(AddWindow(node, {kWindowWidth, 660 + extra}), "Content", {0, extra / 2});

  popup.label_Title = AddTitle(content, "Label_Title", "UI_Pause_Title", {0, 240}, kTextWidth);
  popup.obj_SoundOff = AddAudioButton(content, "icon_sound", {-80, 100}, HANDLER(popup, OnClicked_SoundOnOff));
  popup.obj_MusicOff = AddAudioButton(content, "icon_music", {80, 100}, HANDLER(popup, OnClicked_MusicOnOff));
  popup.label_Continue = LabelOf(AddButton(content, "Button_Continue", "UI_Pause_Resume", {0, -64}, kButtonWidth,
                                           Tone::Green, HANDLER(popup, OnClicked_Close)));
  popup.label_Exit = LabelOf(AddSmallButton(content, "Button_Home", "UI_Pause_Home", {0, -218}, 380, Tone::Violet,
                                            HANDLER(popup, OnClicked_Home)));

  // The retry button hangs 80 under the window's lower edge in both forms: -410 against -330, or
  // -520 + 55 = -465 against -385.
  const float below = -410 - extra;
  popup.button_Retry = AddSmallButton(content, "Button_Retry", "UI_Pause_Retry", {0, below}, 380, Tone::Quiet,
                                      HANDLER(popup, OnClicked_Retry));
  popup.label_Retry = LabelOf(*popup.button_Retry);

  Node& row = AddGroup(content, "BlockDrawView", {0, -348});
  // The row is built even when inactive, so the popup's label and toggle are set whichever input
  // is in use.
  row.SetActive(extra > 0);
  popup.label_BlockDrawView = AddLabel(row, "Label", "UI_Pause_DrawView", {-kButtonWidth / 2, 0},
                                       {.size = 34, .box = {380, 0}, .pivot = Pivot::Left});
  popup.toggle_BlockDrawView = AddSwitch(row, "Toggle", {204, 0}, HANDLER(popup, OnChanged_BlockDrawView));

  // The generous-draw switch has no effect on play, so its row is never shown.
  Node& generous = AddGroup(content, "GenerousDraw", {0, -348});
  generous.SetActive(false);
  popup.label_GenerousDraw = AddLabel(generous, "Label", "UI_Pause_GenerousDraw", {-kButtonWidth / 2, 0},
                                      {.size = 34, .box = {380, 0}, .pivot = Pivot::Left});
  popup.toggle_GenerousDraw = AddSwitch(generous, "Toggle", {204, 0}, HANDLER(popup, OnChanged_GenerousDrawAllowed));
}

}  // namespace

void RegisterIngamePopups() {
  // The popup's class is deduced from the builder's second parameter, so the builder alone decides
  // which component a kind gets.
  RegisterPopup(E_Popup::Pause, BuildPause);
  RegisterPopup(E_Popup::PlayEnd_Infinite, BuildPlayEnd);
  RegisterPopup(E_Popup::GameEnd_Infinite, BuildGameEnd);
}
