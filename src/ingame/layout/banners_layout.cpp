// The banners across the board, and the small notices.
#include "engine/scene/template.h"
#include "engine/tween/tween_components.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/layout/ingame_layout.h"
#include "theme/kit.h"

namespace {

using namespace kit;

constexpr int kBannerPanelDepth = 10;
constexpr int kFlyingDepth = 2200;

// Puts the sprite on the given node itself, which a template's root needs.
Sprite& MakeSprite(Node& node, std::string_view sprite_name, Vec2 size, int depth) {
  auto& sprite = node.Add<Sprite>();
  sprite.SetSpriteName(sprite_name);
  sprite.SetType(SpriteType::Sliced);
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

// The label sits on the root node, with pill and icon as children. Both time templates share this
// builder, so they look alike and differ only in name.
void BuildTimePop(Node& node) {
  auto& label = node.Add<Label>();
  label.SetFontSize(36);
  label.SetSize({130, 50});
  AddSprite(node, "Sprite_Bg", "pill_dark", {-26, 0}, {220, 56});
  AddSprite(node, "Sprite_Icon", "icon_clock", {-98, 0}, Vec2(44));
}

const Template kTimeNotice("TimeNotice", BuildTimePop);
const Template kTimeAdd("TimeAdd", BuildTimePop);

const Template kMissionProcess("MissionProcess", [](Node& node) {
  MakeSprite(node, "card_small", {300, 88}, kCardDepth);
  AddSprite(node, "Sprite_Icon", "", {-100, 0}, Vec2(60));
  // This label ends at x 20 and the next starts at 22, so numbers of any length grow away from the
  // join and never into each other.
  AddLabel(node, "Label_Cur", "", {20, 0}, {38, kGold, {85, 0}, Pivot::Right});
  AddLabel(node, "Label_Goal", "", {22, 0}, {38, kWhite, {115, 0}, Pivot::Left});
});

const Template kSkillIcon("SkillIcon", [](Node& node) { MakeSprite(node, "", Vec2(76), kFlyingDepth); });

const Template kSkillPoint("SkillPoint", [](Node& node) {
  MakeSprite(node, "star_big", Vec2(92), kFlyingDepth);
  // One depth above the star, so that the number is drawn over it. PlayEffectLineClear finds the
  // label by this name.
  AddLabel(node, "Label_Count", "", {0, -4}, {.size = 30, .effect = LabelEffect::Outline, .depth = kFlyingDepth + 1});
});

// A text on a dark band across the screen; the band fades with it. The band reaches `below` further down.
Label& AddBanner(Node& parent, std::string_view name, std::string_view key, Color rim, float below = 0) {
  Label& label = AddLabel(parent, name, key, {}, {.size = 80, .box = {800, 0}, .effect = LabelEffect::Shadow});
  // The band grows by `below` and its centre drops by half of that, so the upper edge stays put.
  // With 130 it is 300 high around -65 and runs from 85 down to -215; without, it runs from 85 to
  // -85.
  const float height = 170 + below;
  Node& band = AddGroup(label.GetNode(), "Band", {0, -below / 2});
  MakeSprite(band, "white", {kScreenSize.x, height}, kCardDepth).SetColor(WithAlpha(kNight, 0.88f));
  // The rims are placed from the band's own centre, half its height up and down, so they follow
  // any height.
  for (const float side : {-0.5f, 0.5f}) {
    AddSprite(band, "Rim", "white", {0, side * height}, {kScreenSize.x, 5}, kControlDepth).SetColor(rim);
  }
  return label;
}

// Springs open, stays a moment and closes itself.
void AnimateMissionClear(Panel_Ingame_Effect& panel) {
  Node& node = panel.label_MissionClear->GetNode();
  auto& open = node.Add<TweenScale>();
  // Only the height starts at 0, so the banner unfolds from a line at full width.
  open.from = {1, 0, 1};
  open.to = Vec3(1);
  open.duration = 0.35f;
  open.ease = Ease::OutBack;

  auto& fade = node.Add<TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  // The fade starts 1.3 seconds in, well after the 0.35 of the opening, and ends at 1.6, when the
  // panel is told.
  fade.delay = 1.3f;
  fade.duration = 0.3f;
  fade.on_finished = [&panel] { panel.MissionClearEnd(); };
}

}  // namespace

Panel_Ingame_Effect& BuildBanners(Node& screen) {
  Node& node = AddPanel(screen, "Panel_Effect", kBannerPanelDepth, {0, 130}).GetNode();
  auto& panel = node.Add<Panel_Ingame_Effect>();
  panel.label_Round = AddBanner(node, "Label_Round", "", kRim);
  panel.label_NoDrawSpace = AddBanner(node, "Label_NoDrawSpace", "UI_Ingame_NoSpace", kRose);
  panel.label_TimeOver = AddBanner(node, "Label_TimeOver", "UI_Ingame_TimeOver", kRose);
  panel.label_RewardFailed = AddBanner(node, "Label_RewardFailed", "UI_Ingame_RewardFailed", kRose);
  panel.label_ExploreSuccess = AddBanner(node, "Label_ExploreSuccess", "UI_Ingame_ExploreSuccess", kGold);
  panel.label_StageClear = AddBanner(node, "Label_StageClear", "UI_Ingame_StageClear", kGold);
  panel.label_MissionClear = AddBanner(node, "Label_MissionClear", "UI_Ingame_MissionClear", kGreen);
  // Must follow the line that creates the mission banner, whose label it reads.
  AnimateMissionClear(panel);
  // The extra 130 makes room on the same band for the level number, which hangs 118 below the
  // title.
  panel.label_GameLevelUp = AddBanner(node, "Label_GameLevelUp", "UI_Ingame_LevelUp", kGold, 130);
  panel.label_GameLevel = AddLabel(panel.label_GameLevelUp->GetNode(), "Label_GameLevel", "", {0, -118},
                                   {.size = 130, .color = kGold, .effect = LabelEffect::Shadow});

  // The icon is one instance made now and kept. The entries below it are pointers to templates
  // that live as long as the program, so the panel does not own them.
  panel.sprite_SkillItemIcon = node.AddChild(kSkillIcon).Get<Sprite>();
  panel.Obj_SkillPoint = &kSkillPoint;
  panel.obj_MissionProcess = &kMissionProcess;
  panel.label_TimeNotice = &kTimeNotice;
  panel.label_TimeAdd = &kTimeAdd;
  panel.mission_pop_position = {0, 230, 0};
  // The 26 cancels the pill's offset of -26 in BuildTimePop, which centres the pill.
  panel.time_pop_position = {26, 330, 0};
  return panel;
}
