/*
 * Builds the lobby scene: the carousel with the home and collection pages, the account bar, the
 * step by step guide and the developer's row. Each part puts a component on its node, stores the
 * handles that the component works with, and is itself stored in LobbyScene, through which the
 * parts can reach one another. BuildLobby is registered under the scene's name and fixes the
 * order: the pages come before the guide, because the guide copies a reward cell whose template
 * the collection page registers. Modes differ by MyPlayerPrefs::InfiniteGame, read while the scene
 * is built.
 */
#include "core/state/my_player_prefs.h"
#include "core/types/scene_type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "frontend/layout/collect_layout.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/lobby/collect_cells.h"
#include "frontend/lobby/cover_follow_page.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/page_collect.h"
#include "frontend/lobby/page_home.h"
#include "frontend/lobby/panel_account.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "frontend/lobby/panel_season.h"

using namespace kit;

namespace {

// The gaps between the panels' depths keep the pages under the account bar and the developer's
// row, and the guide over them all.
constexpr int kPagesDepth = 1;
constexpr int kBarDepth = 10;
constexpr int kGuideDepth = 20;

constexpr Vec2 kPlayPosition = {0, -526};
constexpr float kPlayWidth = 460.0f;
constexpr float kPlayScale = 1.2f;
constexpr float kGuideRewardScale = 1.4f;  // the reward's copy fills the guide's card as a picture does

// Used by the home page and by the guide's first step, so that the guide's button has the same
// place and size as the one it explains. The scale is on the holder and leaves the button's own
// scale alone; the width appears as 460 * 1.2 = 552.
Button& AddPlayButton(Node& parent, Handler handler) {
  Node& holder = AddGroup(parent, "Play", kPlayPosition);
  holder.SetLocalScale(kPlayScale);
  return Localised(AddButton(holder, "Button_Play", "UI_Lobby_Play", {}, kPlayWidth, Tone::Yellow, std::move(handler)));
}

// The account bar

Label& AddPurse(Node& wallet, std::string_view icon, float x) {
  Label& count = AddPill(wallet, icon, "", {x, 0}, 220, "pill_dark");
  // The label's parent is the pill, so the icon goes on the pill itself. At -100 with a width of
  // 60 it stands out 20 units over the pill's left end at -110.
  AddSprite(*count.GetNode().Parent(), "Icon", icon, {-100, 0}, {60, 60});
  return count;
}

// Only a server account has anything to spend.
void AddWallet(Node& parent, Panel_Account& panel) {
  // The wallet is a child of the panel and not of the bar, so that its own button covers the three
  // purses. Its 780 units are just what they need: the first icon starts at -260 - 130 = -390 and
  // the last pill ends at 280 + 110 = 390.
  auto& area = AddGroup(parent, "Wallet", {0, 552}).Add<Widget>();
  area.SetSize({780, 60});
  MakeButton(area, HANDLER(panel, OnClicked_Money));
  panel.label_Coin = AddPurse(area.GetNode(), "icon_coin", -260);
  panel.label_Ruby = AddPurse(area.GetNode(), "icon_ruby", 10);
  panel.label_Key = AddPurse(area.GetNode(), "icon_key", 280);
  // The purses are built in either mode and only hidden, so the panel's label handles are set even
  // where there is nothing to spend.
  area.SetShown(!MyPlayerPrefs::InfiniteGame());
}

Panel_Account& AddAccountBar(Node& root) {
  Node& node = AddPanel(root, "Panel_Account", kBarDepth).GetNode();
  auto& panel = node.Add<Panel_Account>();
  Sprite& card = AddSprite(node, "Bar", "card_small", {0, 670}, {816, 152}, kCardDepth);
  MakeButton(card, HANDLER(panel, OnClicked_AccountInfo));

  Node& bar = card.GetNode();
  AddSprite(bar, "Avatar", "avatar", {-328, 0});
  // This name and the leader's below come from players, hence AddNameLabel; the note between them
  // is a fixed text and is localised instead.
  panel.label_AccountInfo = AddNameLabel(bar, "Label_Name", {-256, 20}, {40, kWhite, {370, 0}, Pivot::Left});
  panel.label_NoteName =
      Localised(AddLabel(bar, "Label_Note", "UI_Lobby_NoteName", {-256, -28}, {25, kQuietText, {380, 0}, Pivot::Left}));
  AddSprite(bar, "Crown", "icon_crown", {176, 22}, {60, 60});
  panel.label_No1Score = AddLabel(bar, "Label_No1Score", "", {212, 20}, {40, kGold, {170, 0}, Pivot::Left});
  panel.label_No1Name = AddNameLabel(bar, "Label_No1Name", {152, -28}, {28, kQuietText, {230, 0}, Pivot::Left});
  AddWallet(node, panel);
  return panel;
}

// The home page

Node& AddArrow(Node& parent, std::string_view icon, Color color) {
  // Both arrows are put on this one spot, so they would cover each other if they were shown
  // together.
  Sprite& arrow = AddSprite(parent, icon, icon, {228, -80}, {44, 44});
  arrow.SetColor(color);
  return arrow.GetNode();
}

Panel_Season& AddSeasonPanel(Node& page) {
  Sprite& card = AddSprite(page, "Panel_Season", "RectA_01", {0, -136}, {716, 432}, kCardDepth);
  Node& node = card.GetNode();
  auto& panel = node.Add<Panel_Season>();
  panel.ui_SeasonInfo = card;
  panel.label_Season = AddPill(node, "Season", "", {0, 214}, 320);
  AddSprite(*panel.label_Season->GetNode().Parent(), "Trophy", "icon_trophy", {-150, 4}, {76, 76});
  Localised(AddLabel(node, "Label_Best", "UI_Lobby_BestScore", {0, 120}, {28, kQuietText, {600, 0}}));
  panel.label_Score = AddLabel(node, "Label_Score", "", {0, 34}, {116, kGold, {620, 0}});
  // The rank's line is laid out from the middle: the rank ends at 0, the rate runs from 18 to 198,
  // the arrow from 206 to 250 and the change of rank from 254 to 340. The card ends at 358, so
  // there is little room to widen any of them.
  panel.label_Rank = AddLabel(node, "Label_Rank", "", {0, -78}, {54, kWhite, {300, 0}, Pivot::Right});
  panel.label_Rate = AddLabel(node, "Label_Rate", "", {18, -82}, {38, kQuietText, {180, 0}, Pivot::Left});
  panel.obj_RankUp = AddArrow(node, "icon_up", kGreen);
  panel.obj_RankDown = AddArrow(node, "icon_down", kRose);
  panel.label_RankOff = AddLabel(node, "Label_RankOff", "", {254, -82}, {36, kWhite, {86, 0}, Pivot::Left});
  panel.label_EndSeason = AddLabel(node, "Label_End", "", {0, -162}, {28, kQuietText, {600, 0}});
  return panel;
}

// A button that turns the carousel to another page.
void AddPageSwitch(Node& page, LobbyScene& scene, std::string_view handler, std::string_view icon, Vec2 position,
                   E_LobbyPage to) {
  // The handler's name also names the button's node. The lambda holds a Handle and tests it before
  // the call, so a press that arrives after the scene has gone does nothing; a plain reference
  // would dangle.
  Button& button =
      AddIconButton(page, handler, icon, position, {std::string(handler), [lobby = Handle<LobbyScene>(scene), to] {
                                                      if (lobby) lobby->OnClickedLobbyMenu(to);
                                                    }});
  button.tint_target = {};
}

void AddPages(Node& root, LobbyScene& scene) {
  Node& carousel = AddPanel(root, "Pages", kPagesDepth).GetNode();
  scene.page_CoverFollow = carousel.Add<CoverFollowPage>();

  Node& home = AddGroup(carousel, "Page_Home");
  auto& page = home.Add<Page_Home>();
  scene.page_Home = page;
  AddGameLogo(home, {0, 306});
  scene.panel_Season = AddSeasonPanel(home);
  page.button_TimePlay = AddPlayButton(home, HANDLER(page, OnClicked_ScorePlay));
  AddPageSwitch(home, scene, "OnClicked_HometoCollection", "icon_collection", {368, -526}, E_LobbyPage::Page_Collect);

  AddCollectPage(carousel, scene);
  // Only possible after AddCollectPage, which sets scene.page_Collect.
  AddPageSwitch(scene.page_Collect->GetNode(), scene, "OnClicked_CollectiontoHome", "icon_home", {-370, -726},
                E_LobbyPage::Page_Home);

  // What follows is for a server account only. Anything that both modes need has to be added above
  // this return.
  if (MyPlayerPrefs::InfiniteGame()) return;
  AddModeEntries(home);
  // The developer's way into a stage round.
  AddIconButton(home, "Button_InputStage", "icon_flag", {-372, -520}, HANDLER(page, OnClicked_InputStage));
}

// The guide

// A speech bubble over the step's button, which the caller adds.
Panel_LobbyGuide::StepInfo& AddStep(Panel_LobbyGuide& guide, int value, std::string_view message) {
  // StepOf turns the step's constant into its place in the array, so the constants must not be
  // used as indices themselves.
  Panel_LobbyGuide::StepInfo& step = guide.Step[Panel_LobbyGuide::StepOf(value)];
  step.obj = AddGroup(guide.GetNode(), message);
  Node& bubble = AddSprite(*step.obj, "Bubble", "bubble", {0, -290}, {720, 210}, kCardDepth).GetNode();
  AddSprite(bubble, "Tail", "bubble_tail", {0, -114}, {}, kCardDepth);
  step.label_Msg = AddLabel(bubble, "Label_Msg", message, {}, {40, kNight, {640, 170}});
  // The hint points at the right part of the button's place, (190, -536). The caller has to add a
  // button there and store it in step.button.
  step.sprite_Click = AddPressHint(*step.obj, kPlayPosition + Vec2(190, -10));
  return step;
}

// A step that shows a picture of what it is about, and a button to go on.
Node& AddPictureStep(Panel_LobbyGuide& guide, int value, std::string_view message, std::string_view picture,
                     Handler handler) {
  Panel_LobbyGuide::StepInfo& step = AddStep(guide, value, message);
  // The button stands where the play button does but without the larger scale, so the hint from
  // AddStep still falls on it: its half width is 230, and the hint is at 190.
  step.button = Localised(
      AddButton(*step.obj, "Button", "UI_Common_Ok", kPlayPosition, kPlayWidth, Tone::Yellow, std::move(handler)));
  Node& card = AddCard(*step.obj, "Card", {0, 90}, {480, 420}).GetNode();
  // The node's name matters, as AddGuide finds the picture by it in order to replace it or keep
  // its sprite. The card is returned so that figures can be added under the picture.
  AddSprite(card, "Picture", picture, {0, 50}, {200, 200});
  return card;
}

// The default height suits a single line; a card with two figures puts them at -96 and -150.
Label& AddFigure(Node& card, std::string_view text, float y = -110) {
  return AddLabel(card, "Label_Figure", text, {0, y}, {36, kGold, {420, 0}});
}

// The handlers' numbers go from 3 straight to 6, so match a step to its handler by the constant
// given here and not by counting. Texts left empty are for the guide to fill in.
Panel_LobbyGuide& AddGuide(Node& root) {
  using Guide = Panel_LobbyGuide;
  Node& node = AddPanel(root, "Panel_LobbyGuide", kGuideDepth).GetNode();
  auto& guide = node.Add<Guide>();
  guide.obj_Bg = AddShade(node, 0.72f).GetNode();

  Guide::StepInfo& play = AddStep(guide, Guide::kPlay, "UI_Guide_Play");
  play.button = AddPlayButton(*play.obj, HANDLER(guide, OnClicked_Step0));

  guide.label_Guide1Point = AddFigure(
      AddPictureStep(guide, Guide::kRewardPoints, "UI_Guide_Points", "icon_gift", HANDLER(guide, OnClicked_Step1)), "");
  AddPictureStep(guide, Guide::kCollection, "UI_Guide_Collection", "kind_piece", HANDLER(guide, OnClicked_Step2));
  Node& entry = AddPictureStep(guide, Guide::kEntry, "UI_Guide_Entry", "kind_drag", HANDLER(guide, OnClicked_Step3));
  // The guide keeps the sprite, so the picture given above is only what it starts with.
  guide.sprite_Guide3Dol = entry.FindChild("Picture")->Get<Sprite>();
  guide.label_Guide3Level = AddFigure(entry, "", -96);
  guide.label_Guide3GaugeCount = AddFigure(entry, "", -150);
  Node& reward =
      AddPictureStep(guide, Guide::kLevelReward, "UI_Guide_LevelReward", "icon_star", HANDLER(guide, OnClicked_Step6));
  Node& picture = *reward.FindChild("Picture");
  // A real reward cell takes the picture's place. The picture is hidden and not removed, as its
  // position is still read below.
  picture.Hide();
  // The template must have been registered by now, which AddCollectPage does during AddPages; the
  // result of Find is used unchecked. BuildRewardCell puts UI_LevelReward on the copy's top node,
  // where Get looks for it.
  guide.Guide6levelReward = reward.AddChild(*Template::Find("Prefabs/UI/LevelReward")).Get<UI_LevelReward>();
  guide.Guide6levelReward->GetNode().SetLocalPosition(picture.LocalPosition());
  // The cell of 114 x 176 becomes about 160 x 246, which stays inside the card of 480 x 420.
  guide.Guide6levelReward->GetNode().SetLocalScale(kGuideRewardScale);
  Node& collect =
      AddPictureStep(guide, Guide::kCollectMode, "UI_Guide_Collect", "icon_ruby", HANDLER(guide, OnClicked_Step7));
  guide.label_Guide7Free = AddFigure(collect, "UI_Guide_FreePlays", -96);
  guide.label_Guide7Point = AddFigure(collect, "", -150);
  AddPictureStep(guide, Guide::kShop, "UI_Guide_Shop", "icon_coin", HANDLER(guide, OnClicked_Step8));
  guide.label_Guide9Cost = AddFigure(
      AddPictureStep(guide, Guide::kExplore, "UI_Guide_Explore", "portrait_fox", HANDLER(guide, OnClicked_Step9)),
      "UI_Guide_Free");
  AddPictureStep(guide, Guide::kStageMode, "UI_Guide_Stage", "icon_key", HANDLER(guide, OnClicked_Step10));
  return guide;
}

Node& AddDeveloperButtons(Node& root, LobbyScene& scene) {
  Node& row = AddPanel(root, "TestButtons", kBarDepth, {0, -720}).GetNode();
  AddIconButton(row, "Button_AccountDel", "icon_exit", {-210, 0}, HANDLER(scene, OnClicked_AccountDel));
  AddIconButton(row, "Button_Tutorial", "icon_help", {-70, 0}, HANDLER(scene, OnClicked_Tutorial));
  AddIconButton(row, "Button_Store", "icon_download", {70, 0}, HANDLER(scene, OnClicked_GotoIntroGame));
  AddIconButton(row, "Button_Copy", "icon_copy", {210, 0}, HANDLER(scene, OnClicked_CopyClipBoard));
  // The row alone is returned and stored by the scene; the picker's panel hangs on the lobby's
  // root, so hiding the row does not hide that panel.
  AddStagePicker(row, root);
  return row;
}

// LobbyScene is added before anything else because the parts bind handlers to it and fill its
// fields. AddPages has to stay ahead of AddGuide for the sake of the reward template.
void BuildLobby(Node& scene_root) {
  Node& root = scene_root.AddChild("LobbyScene");
  auto& scene = root.Add<LobbyScene>();
  scene.SceneUICamera = MakeScreen(root);
  AddBackground(root);
  AddPages(root, scene);
  scene.panel_Account = AddAccountBar(root);
  scene.panel_LobbyGuide = AddGuide(root);
  scene.Obj_TestButton = AddDeveloperButtons(root, scene);
  scene.obj_Lock = AddGroup(root, "Lock");
}

}  // namespace

// The name is taken from the enum, so renaming the enumerator also changes the name that the scene
// is registered under.
void RegisterLobby() { Scenes::Register(EnumName(e_SceneType::Lobby), BuildLobby); }
