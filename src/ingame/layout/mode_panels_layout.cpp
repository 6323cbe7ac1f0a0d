// The panels above the board. Each has a round badge on the left, its main figure in the middle and the pause button
// on the right.
#include "engine/tween/tween_components.h"
#include "ingame/ingame_scene.h"
#include "ingame/layout/ingame_layout.h"
#include "ingame/panels/explore_panel.h"
#include "ingame/panels/goal_panels.h"
#include "ingame/panels/score_panels.h"
#include "theme/kit.h"

namespace {

using namespace kit;

// The minimap's window sits at this same point to cover the badge, so moving one means moving the
// other.
constexpr Vec2 kBadgePlace{-320, 658};
constexpr Vec2 kPausePlace{351, 660};
constexpr Vec2 kTitlePlace{0, 724};
constexpr Vec2 kFigurePlace{0, 656};
constexpr float kBestY = 582;
constexpr float kBarY = 526;
// With its left end here the bar runs to -341 + 578 = 237. The note beside it is 100 wide and ends
// at 346, so it starts at 246 and stays clear of the bar.
constexpr float kBarLeft = -341;
constexpr float kBarWidth = 578;
constexpr Vec2 kBarNotePlace{346, kBarY};

constexpr TextStyle kTitle{26, kQuietText, {400, 0}};
constexpr TextStyle kFigure{96, kWhite, {420, 0}};
constexpr TextStyle kBarNote{28, kQuietText, {100, 0}, Pivot::Right};

template <class ModePanel>
ModePanel& AddModePanel(Node& screen, std::string_view name) {
  return AddGroup(screen, name).Add<ModePanel>();
}

// Every pause button leads to the same handler of the scene, whichever panel it belongs to.
Node& AddPause(Component& panel, IngameScene& scene) {
  return AddIconButton(panel.GetNode(), "Button_Pause", "icon_pause", kPausePlace, HANDLER(scene, OnClicked_Pause))
      .GetNode();
}

// The result is the badge's number.
Label& AddBadge(Component& panel, std::string_view name) {
  // The number lies 18 below the badge's centre, which leaves the upper part for an icon or a
  // title. It is a direct child of the badge, and AddClock relies on that to find the badge again.
  Node& badge = AddSprite(panel.GetNode(), name, "badge", kBadgePlace, {}, kCardDepth).GetNode();
  return AddLabel(badge, "Label", "", {0, -18}, {80, kWhite, {124, 0}});
}

// The seconds, turns or rounds that are left.
void AddClock(UIIngame_Panel_ModeInfo& panel) {
  panel.label_Time = AddBadge(panel, "Time");
  // This is the whole badge and not just its number, so moving or scaling it takes the clock icon
  // along.
  panel.transform_Time = panel.label_Time->GetNode().Parent();
  AddSprite(*panel.transform_Time, "Icon", "icon_clock", {0, 46}, Vec2(40));
}

// The crown beside the best score fills as the score nears it.
void AddScores(BestScorePanel& panel, IngameScene& scene) {
  Node& node = panel.GetNode();
  panel.label_ScoreTitle = AddLabel(node, "Label_ScoreTitle", "UI_Ingame_Score", kTitlePlace, kTitle);
  panel.label_Score = AddLabel(node, "Label_Score", "0", kFigurePlace, kFigure);

  constexpr Vec2 kCrownPlace{-92, kBestY + 2};
  // A dim crown and a filled one share place and size. Where the upper one isn't filled yet, the
  // dim one shows through.
  AddSprite(node, "Crown", "icon_crown", kCrownPlace, Vec2(48), kControlDepth).SetAlpha(0.4f);
  panel.sprite_Score = AddSprite(node, "Sprite_Score", "icon_crown", kCrownPlace, Vec2(48));
  panel.sprite_Score->SetType(SpriteType::Filled);
  panel.sprite_Score->SetFillDirection(FillDirection::Vertical);
  panel.label_BestScore = AddLabel(node, "Label_BestScore", "", {20, kBestY}, {36, kGold, {200, 0}, Pivot::Left});
  // Being a child of the score label, the title is placed relative to it: (20 - 42, 582 - 1) gives
  // (-22, 581). It follows the score label when that is moved or hidden.
  panel.label_BestScoreTitle = AddLabel(panel.label_BestScore->GetNode(), "Label_BestScoreTitle", "UI_Ingame_Best",
                                        {-42, -1}, {22, kQuietText, {72, 0}});

  // Added points float up from its right end, clear of the score.
  panel.sprite_Best = AddSprite(node, "Sprite_Best", "pill_rose", {160, kBestY}, {216, 48});
  // With the pivot at the right, the pill covers x from 160 - 216 = -56 to 160. Its title is
  // offset by -108, half the width, to stand in the middle again.
  panel.sprite_Best->SetPivot(Pivot::Right);
  panel.label_BestTitle =
      AddLabel(panel.sprite_Best->GetNode(), "Label_BestTitle", "UI_Ingame_NewBest", {-108, 0}, {26, kWhite, {186, 0}});
  // The pause button is already included here, so a builder that calls AddScores must not call
  // AddPause too.
  panel.obj_Pause = AddPause(panel, scene);
}

UIIngame_Panel_ModeInfo& BuildInfinite(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Infinite>(screen, "Panel_ModeInfinite");
  Node& node = panel.GetNode();
  AddScores(panel, scene);
  panel.label_GameLevel = AddBadge(panel, "Level");
  // The title is a child of the panel and not of the badge, hence the full position: 40 above the
  // badge's centre, with the number 18 below it.
  panel.label_LevelTitle =
      AddLabel(node, "Label_LevelTitle", "UI_Ingame_Level", kBadgePlace + Vec2(0, 40), {23, kQuietText, {112, 0}});

  // The filling is stretched from its left end.
  AddSprite(node, "Bar", "bar", {kBarLeft, kBarY}, {kBarWidth, 24}, kCardDepth).SetPivot(Pivot::Left);
  panel.sprite_Level = AddSprite(node, "Sprite_Level", "bar_fill", {kBarLeft, kBarY}, {kBarWidth, 24});
  panel.sprite_Level->SetPivot(Pivot::Left);
  // Only x carries the progress, and 0 starts the bar empty. At 0.5 the filling would be 289 wide
  // and reach from -341 to -52; without the left pivot it would grow from its middle instead.
  panel.sprite_Level->GetNode().SetLocalScale({0, 1, 1});
  panel.label_LevelPoint = AddLabel(node, "Label_LevelPoint", "", kBarNotePlace, kBarNote);
  return panel;
}

UIIngame_Panel_ModeInfo& BuildScore(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Score>(screen, "Panel_ModeScore");
  Node& node = panel.GetNode();
  AddScores(panel, scene);
  AddClock(panel);
  panel.obj_CoinRace = AddSprite(node, "CoinRace", "pill_dark", {0, kBarY - 4}, {360, 48}, kCardDepth).GetNode();
  AddSprite(*panel.obj_CoinRace, "Icon", "icon_trophy", {-146, 0}, Vec2(38));
  // The ranking text hangs on the panel, unlike the trophy, which hangs on the strip. Hiding
  // obj_CoinRace therefore leaves the text visible, and it has to be switched separately.
  panel.label_CoinRaceRanking =
      AddLabel(node, "Label_CoinRaceRanking", "UI_Ingame_RaceRank", {20, kBarY - 4}, {28, kWhite, {270, 0}});
  return panel;
}

// An icon with a count beside it; the result is the count, a child of the icon.
Label& AddCounter(Component& panel, std::string_view name, std::string_view icon) {
  // The icon reaches to -110 + 46 = -64. The count's centre is at -110 + 190 = 80 and its box is
  // 260 wide, so it starts at -50, just right of the icon.
  Node& holder = AddSprite(panel.GetNode(), name, icon, {-110, 640}, Vec2(92)).GetNode();
  return AddLabel(holder, "Label_Count", "0", {190, 0}, {88, kWhite, {260, 0}});
}

UIIngame_Panel_ModeInfo& BuildCoin(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Coin>(screen, "Panel_ModeCoin");
  panel.label_CoinRoomTitle = AddLabel(panel.GetNode(), "Label_Title", "UI_Ingame_CoinRoom", kTitlePlace, kTitle);
  panel.label_CoinCount = AddCounter(panel, "Coin", "icon_coin");
  AddClock(panel);
  AddPause(panel, scene);
  return panel;
}

UIIngame_Panel_ModeInfo& BuildCollect(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Collect>(screen, "Panel_ModeCollect");
  panel.label_Title = AddLabel(panel.GetNode(), "Label_Title", "UI_Ingame_Collected", kTitlePlace, kTitle);
  panel.label_BoxCount = AddCounter(panel, "Box", "icon_gift");
  // The icon itself, reached through the count. This holds only while AddCounter puts the label
  // directly under the icon.
  panel.trans_Box = panel.label_BoxCount->GetNode().Parent();
  AddClock(panel);
  AddPause(panel, scene);
  return panel;
}

UIIngame_Panel_ModeInfo& BuildStage(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Stage>(screen, "Panel_ModeStage");
  Node& node = panel.GetNode();
  Node& card = AddCard(node, "Mission", {30, 660}, {440, 140}).GetNode();
  panel.sprite_Mission = AddSprite(card, "Sprite_Mission", "", {-146, 0}, Vec2(88));
  // The current count ends at 56 and the goal starts at 62. Each grows away from that gap, so the
  // pair stays together however many digits either has. The "done" label is centred on the same
  // spot and would overlap them if all three were shown.
  panel.label_MissionCur = AddLabel(card, "Label_MissionCur", "", {56, 0}, {68, kWhite, {146, 0}, Pivot::Right});
  panel.label_MissionGoal = AddLabel(card, "Label_MissionGoal", "", {62, -6}, {48, kWhite, {140, 0}, Pivot::Left});
  panel.label_MissionClear = AddLabel(card, "Label_MissionClear", "UI_Ingame_Done", {54, 0}, {56, kWhite, {280, 0}});

  panel.sprite_StageCurGauge = AddBar(node, "Gauge", {-45, kBarY}, 440);
  panel.label_StageCurScore = AddLabel(node, "Label_StageCurScore", "", {-330, kBarY}, {30, kWhite, {110, 0}});
  panel.label_StageGoalScore =
      AddLabel(node, "Label_StageGoalScore", "", {254, kBarY}, {30, kGold, {150, 0}, Pivot::Left});
  // Starts at the same point as the goal score, so the two are alternatives: show one and hide the
  // other.
  panel.label_StageScoreComplete =
      AddLabel(node, "Label_StageScoreComplete", "UI_Ingame_Done", {254, kBarY}, {30, kGreen, {150, 0}, Pivot::Left});
  // At its plain size the gift covers x from 186 to 242, which ends short of the goal score at
  // 254.
  panel.trans_StageReward = AddSprite(node, "Reward", "icon_gift", {214, kBarY}, Vec2(56)).GetNode();
  auto& cheer = panel.trans_StageReward->Add<TweenScale>();
  // The gift comes to rest at 1.2 times its size and not at 1: from 112 units across it settles at
  // about 67.
  cheer.from = Vec3(2);
  cheer.to = Vec3(1.2f);
  cheer.duration = 0.6f;
  cheer.ease = Ease::OutBounce;
  AddClock(panel);
  AddPause(panel, scene);
  return panel;
}

// The returned values fill AiSkillReady in the order of its declaration: box, icon, ring, level,
// time. Icon and ring are both sprites, and level and time both labels, so swapping either pair
// would still compile.
UIIngame_Panel_Mode_Explore::AiSkillReady BuildSkillReady(Node& parent, Vec2 position) {
  Node& box = AddSprite(parent, "SkillReady", "button_round", position, Vec2(100), kControlDepth).GetNode();
  // The ring is 108 across on a box of 100, so it stands out by 4 all round, and it is drawn one
  // step above the box.
  Sprite& ring = AddSprite(box, "Gauge", "ring", {}, Vec2(108), kControlDepth + 1);
  ring.SetType(SpriteType::Filled);
  ring.SetColor(kRose);
  // The time label gets a group of its own because the panel shows and hides the countdown through
  // the label's parent. Directly under the box, that would hide the whole box.
  return {box, AddSprite(box, "Icon", "", {}, Vec2(64)), ring,
          AddLabel(box, "Label_Level", "", {0, -42}, {.size = 20, .effect = LabelEffect::Outline}),
          AddLabel(AddGroup(box, "Countdown"), "Label_Time", "", {}, {.size = 36, .effect = LabelEffect::Outline})};
}

UIIngame_Panel_ModeInfo& BuildExplore(Node& screen, IngameScene& scene) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Explore>(screen, "Panel_ModeExplore");
  Node& node = panel.GetNode();
  Node& card = AddCard(node, "Opponent", {30, 660}, {480, 172}).GetNode();
  panel.sprite_AiImage = AddSprite(card, "Sprite_AiImage", "", {-150, 0}, Vec2(140));
  // One step above the icons, so that it isn't lost behind the portrait it overlaps. The panel
  // sets its opacity from the opponent's hit points.
  panel.sprite_AiAlert = AddSprite(card, "Sprite_AiAlert", "icon_warning", {-96, 52}, Vec2(44), kIconDepth + 1);
  panel.label_AiName = AddLabel(card, "Label_AiName", "", {76, 46}, {30, kQuietText, {280, 0}});
  AddSprite(card, "Heart", "icon_heart", {-26, -22}, Vec2(52));
  panel.label_AiHp = AddLabel(card, "Label_AiHp", "", {110, -22}, {64, kWhite, {200, 0}});

  constexpr Vec2 kSkillPlace{-180, kBarY};
  // The skill's icon and the box that replaces it share one place; SetExploreSkillReady hides the
  // icon when it shows the box. The level label is a child of the icon and disappears with it.
  panel.sprite_AiSkill = AddSprite(node, "Sprite_AiSkill", "", kSkillPlace, Vec2(64));
  panel.label_AiSkillLevel = AddLabel(panel.sprite_AiSkill->GetNode(), "Label_Level", "", {-66, 0}, {24, kQuietText});
  panel.sprite_AiSkillGauge = AddBar(node, "Gauge", {56, kBarY}, 360);
  panel.label_AiSkillGauge = AddLabel(node, "Label_AiSkillGauge", "", kBarNotePlace, kBarNote);
  panel.SkillReady = BuildSkillReady(node, kSkillPlace);
  AddClock(panel);
  AddPause(panel, scene);
  return panel;
}

// The tutorial has no pause button, so this builder needs no scene.
UIIngame_Panel_ModeInfo& BuildTutorial(Node& screen) {
  auto& panel = AddModePanel<UIIngame_Panel_Mode_Tutorial>(screen, "Panel_ModeTutorial");
  Node& node = panel.GetNode();
  panel.tran_Char = AddSprite(node, "Teacher", "portrait_owl", {-330, 640}, Vec2(172)).GetNode();
  panel.label_TutorialMsg = AddLabel(node, "Label_TutorialMsg", "", {96, 640}, {36, kWhite, {570, 170}});
  // The card belongs to the text and moves with it. It is larger by 60 and 40, which leaves a
  // margin of 30 at the sides and 20 above and below.
  AddCard(panel.label_TutorialMsg->GetNode(), "Card", {}, {630, 210});
  return panel;
}

}  // namespace

// All seven panels are built whatever the mode, and none is hidden here. Six of them share the
// place of the pause button, so they aren't meant to be seen together.
void BuildModePanels(Node& screen, IngameScene& scene) {
  scene.panel_ModeInfinite = BuildInfinite(screen, scene);
  scene.panel_ModeScore = BuildScore(screen, scene);
  scene.panel_ModeCoin = BuildCoin(screen, scene);
  scene.panel_ModeCollect = BuildCollect(screen, scene);
  scene.panel_ModeExplore = BuildExplore(screen, scene);
  scene.panel_ModeStage = BuildStage(screen, scene);
  scene.panel_ModeTutorial = BuildTutorial(screen);
}
