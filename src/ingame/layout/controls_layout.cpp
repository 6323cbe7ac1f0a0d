// The tray and the skill buttons.
#include "effects/blink_fx.h"
#include "engine/base/clock.h"
#include "engine/tween/tween_components.h"
#include "ingame/hud/button_skill_item.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/layout/ingame_layout.h"
#include "theme/kit.h"

namespace {

using namespace kit;

constexpr int kSlots = 3;
constexpr float kTrayY = -489;
constexpr Vec2 kTraySize{812, 220};
// A third of the tray, about 270.7 by 220, so the slots meet without gaps.
constexpr Vec2 kSlotSize{kTraySize.x / kSlots, kTraySize.y};
constexpr Vec2 kSkillPlace{150, -694};  // of the right button
constexpr int kGuidePanelDepth = 4;

// The filled type lets a ring be drawn in part, as a gauge or a countdown needs.
Sprite& AddRing(Node& parent, std::string_view name, float diameter, Color color, int depth) {
  Sprite& ring = AddSprite(parent, name, "ring", {}, Vec2(diameter), depth);
  ring.SetType(SpriteType::Filled);
  ring.SetColor(color);
  return ring;
}

// Each list gets one entry per call, so a slot's number is its index in all of them. The calls
// must therefore run in slot order.
void AddSlot(UIIngame_Panel_UseInfo& panel, float x) {
  Node& anchor = AddGroup(*panel.obj_BlockParent, "Slot", {x, 0});
  // The collider covers the whole slot, so a press beside a small block still counts.
  anchor.Add<Collider>().SetSize(kSlotSize);
  panel.tr_NextBlock.push_back(anchor);
  panel.sprite_Ban.push_back(AddSprite(anchor, "Ban", "ban"));

  Sprite& timer = AddRing(anchor, "RespawnTime", 132, kTeal, kIconDepth);
  panel.sprite_RespawnTime.push_back(timer);
  // The label hangs under the ring, so it shows and hides with it.
  panel.label_RespawnTime.push_back(AddLabel(timer.GetNode(), "Label", "", {}, {.size = 40}));
}

void AddAdvertOffer(UIIngame_Button_SkillItem& skill, float side) {
  // The offer lies on the outer side of its button: for the left one at -150 it lands at -300, for
  // the right one at 300.
  skill.AdsButton = AddIconButton(skill.GetNode(), "Button_Ads", "icon_video", {side * 150, 12},
                                  HANDLER(skill, OnClicked_Ads), "button_round");
  Node& offer = skill.AdsButton->GetNode();
  offer.Get<Sprite>()->SetSize(Vec2(92));
  skill.label_Title = AddLabel(offer, "Label_Title", "UI_Ingame_Charge", {0, -66}, {24, kQuietText, {140, 0}});
}

// `side` is -1 for the left button and 1 for the right.
UIIngame_Button_SkillItem& AddSkillButton(Node& parent, std::string_view name, float side) {
  Node& node = AddGroup(parent, name, {side * kSkillPlace.x, kSkillPlace.y});
  auto& skill = node.Add<UIIngame_Button_SkillItem>();

  Sprite& glow = AddSprite(node, "Glow", "glow", {}, Vec2(270), kCardDepth + 1);
  // The rim is a child of the glow, so hiding the glow hides it too.
  AddRing(glow.GetNode(), "Rim", 168, kGold, kControlDepth + 3);
  glow.SetColor(kGold);
  skill.Fx_SkillButton = glow.GetNode().Add<UIBlinkAddFx>();
  skill.Fx_SkillButton->minAlpha = 0.55f;
  skill.Fx_SkillButton->maxAlpha = 1.0f;

  AddSprite(node, "Plate", "button_round", {}, Vec2(140), kControlDepth);
  // The dark track has the same diameter as the gauge and lies one depth below, so it shows
  // wherever the gauge is not filled.
  AddRing(node, "Track", 150, kNight, kControlDepth + 1);
  skill.sprite_Gague = AddRing(node, "Gauge", 150, kTeal, kControlDepth + 2);

  Sprite& icon = AddSprite(node, "Icon", "", {}, Vec2(92));
  skill.button = MakeButton(icon, HANDLER(skill, OnClicked_Skill));
  // Widens the touch area from the 92 of the icon to the 150 of the ring. It must come after
  // MakeButton, since the collider is fetched and used without a test.
  icon.GetNode().Get<Collider>()->SetSize(Vec2(150));
  auto& pulse = icon.GetNode().Add<TweenColor>();
  pulse.from = kWhite;
  pulse.to = Rgb(0xffe9a8);
  pulse.duration = 0.5f;
  pulse.style = TweenComponent::Style::PingPong;
  pulse.step = Clock::kDecorationBeat;

  AddAdvertOffer(skill, side);
  return skill;
}

// Covers the tray, which cannot be used while a skill waits for its target.
Label& AddSkillGuide(Node& parent) {
  // The layer is a panel with its own depth at the tray's centre, and the card below has the
  // tray's size. The text keeps 70 less each way, 742 by 150.
  Node& layer = AddPanel(parent, "Guide", kGuidePanelDepth, {0, kTrayY}).GetNode();
  Label& guide = AddLabel(layer, "Label_SkillItemGuide", "", {}, {40, kWhite, kTraySize - 70.0f});
  AddCard(guide.GetNode(), "Card", {}, kTraySize);
  return guide;
}

}  // namespace

UIIngame_Panel_UseInfo& BuildControls(Node& screen) {
  Node& node = AddGroup(screen, "Panel_UseInfo");
  auto& panel = node.Add<UIIngame_Panel_UseInfo>();
  // The tray must exist before the loop, because AddSlot hangs each slot under it.
  panel.obj_BlockParent = AddSprite(node, "Tray", "well", {0, kTrayY}, kTraySize, kCardDepth).GetNode();
  // Slots 0, 1 and 2 land at about -270.7, 0 and 270.7, which keeps the middle one centred.
  for (int slot = 0; slot < kSlots; ++slot) AddSlot(panel, (slot - 1) * kSlotSize.x);
  panel.button_SelectSkill = AddSkillButton(node, "Button_SelectSkill", -1);
  panel.button_RandomSkill = AddSkillButton(node, "Button_RandomSkill", 1);
  panel.label_SkillItemGuide = AddSkillGuide(node);
  panel.label_Round = AddLabel(node, "Label_Round", "", {0, kSkillPlace.y}, {28, kQuietText, {130, 80}});
  return panel;
}
