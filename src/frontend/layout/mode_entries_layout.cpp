// The mode entries of the server account's home page: three cards in a row under the play button, each a button that
// shows its price.
#include "engine/tween/tween_components.h"
#include "frontend/layout/frontend_layout.h"
#include "frontend/layout/frontend_parts.h"
#include "frontend/lobby/mode_entries.h"
#include "theme/kit.h"

using namespace kit;

namespace {

constexpr Vec2 kCardSize{272, 168};
constexpr float kRowY = -694;
// Distance from one card's x to the next, not the space between them: with cards 272 wide, 292
// leaves 20 units free. Widening kCardSize without raising this closes that space.
constexpr float kCardGap = 292;
constexpr TextStyle kSmall{24, kQuietText, {240, 0}};
constexpr float kRoundButtonScale = 0.68f;

// Builds what the three entries share. The whole card takes the press, not just a part of it, and
// the card's own node is returned, so positions the callers give are counted from the card and
// move with it.
Node& AddEntryCard(Node& home, std::string_view name, std::string_view title, float x, Handler handler) {
  Sprite& card = AddCard(home, name, {x, kRowY}, kCardSize);
  MakeButton(card, std::move(handler));
  Localised(AddLabel(card.GetNode(), "Label_Title", title, {0, 52}, {32, kWhite, {240, 0}}));
  return card.GetNode();
}

// An icon and a figure beside it.
Label& AddPrice(Node& parent, std::string_view name, std::string_view icon, Vec2 position) {
  // Icon and figure must stay direct children of this group. The explore and stage entries take
  // the label's parent as their obj_Cost, which is meant to cover both.
  Node& group = AddGroup(parent, name, position);
  AddSprite(group, "Icon", icon, {-44, 0}, {44, 44});
  // The left pivot pins the start of the figure at x 12, so a longer price grows away from the
  // icon. The text is empty until the entry sets it.
  return AddLabel(group, "Label", "", {12, 0}, {34, kWhite, {110, 0}, Pivot::Left, LabelEffect::Outline});
}

Label& AddNote(Node& parent, std::string_view name, std::string_view key, Vec2 position) {
  return AddLabel(parent, name, key, position, kSmall);
}

void AddCollectEntry(Node& home) {
  Node& node = AddGroup(home, "Button_CollectEntry");
  // The component goes on before the card is made, because the card's press handler is bound to
  // it.
  auto& entry = node.Add<Button_CollectEntry>();
  Node& card = AddEntryCard(node, "Card", "UI_Lobby_Collect", -kCardGap, HANDLER(entry, OnClicked_CollectPlay));
  entry.label_Count = AddLabel(card, "Label_Count", "", {0, 16}, {26, kGold, {240, 0}});
  entry.label_Cost = &AddPrice(card, "Cost", "icon_coin", {-60, -26});
  // Stands on the same line as the price above (y -26) and overlaps it, so the two are not meant
  // to be seen together.
  entry.label_Free = AddLabel(card, "Label_Free", "UI_Lobby_CollectFree", {-50, -26}, {30, kWhite, {150, 0}});
  entry.label_SecretPercent =
      &AddLabel(card, "Label_Secret", "UI_Lobby_SecretChance", {-44, -64}, {20, kQuietText, {170, 0}});
  // The round buttons are drawn smaller than elsewhere, so that they stay inside the card.
  Button& ads =
      AddIconButton(card, "Button_Ads", "icon_video", {90, -34}, HANDLER(entry, OnClicked_CollectAds), "button_round");
  ads.GetNode().SetLocalScale(kRoundButtonScale);
  // The smaller scale goes on this outer group rather than on the gift button, because the tween
  // below drives the button node's own scale. The two multiply: 0.68 x 1.0 up to 0.68 x 1.08,
  // about 0.73. On one node, the tween would replace the 0.68.
  Node& box = AddGroup(card, "Button_CollectReward", {-102, 50});
  box.SetLocalScale(kRoundButtonScale);
  auto& reward = box.Add<Button_CollectReward>();
  Button& gift =
      AddIconButton(box, "Button", "icon_gift", {}, HANDLER(reward, OnClicked_CollectReward), "button_round");
  auto& beat = gift.GetNode().Add<TweenScale>();
  beat.from = Vec3(1.0f);
  beat.to = Vec3(1.08f);
  beat.duration = 0.5f;
  beat.style = TweenComponent::Style::PingPong;
  // Copies the handle, so it has to come after the entry's label is made.
  reward.label_Count = entry.label_Count;  // the same figure
  // A child of the ads button, so it shrinks with it: size 24 is drawn as about 16, and the offset
  // of -36 comes to about -24 on the card.
  entry.label_AdFree = AddLabel(ads.GetNode(), "Label_AdFree", "UI_Lobby_AdFree", {0, -36},
                                {24, kWhite, {100, 0}, Pivot::Center, LabelEffect::Outline});
}

void AddExploreEntry(Node& home) {
  Node& node = AddGroup(home, "Button_ExploreEntry");
  auto& entry = node.Add<Button_ExploreEntry>();
  Node& card = AddEntryCard(node, "Card", "UI_Lobby_Explore", 0, HANDLER(entry, OnClicked_ExplorePlay));
  entry.label_PlayCount =
      AddLabel(card, "Label_PlayCount", "", {0, 16}, {26, kWhite, {240, 0}, Pivot::Center, LabelEffect::Outline});
  entry.label_Cost = &AddPrice(card, "Cost", "icon_coin", {0, -28});
  // The label's parent is the group from AddPrice, so switching obj_Cost switches the coin along
  // with the figure.
  entry.obj_Cost = entry.label_Cost->GetNode().Parent();
  entry.obj_Help = AddSprite(card, "Help", "icon_help", {112, 56}, {36, 36}).GetNode();
  entry.label_Open = AddNote(card, "Label_Open", "UI_Lobby_ExploreOpen", {0, -24});
  entry.label_ExploreEndDesc = AddNote(card, "Label_End", "UI_Lobby_ExploreEnd", {0, -66});

  // The closing note shrinks from 1.3 to its normal size in 0.3 seconds, and TweenDescEnd is told
  // when it has landed.
  auto& pop = entry.label_ExploreEndDesc->GetNode().Add<TweenScale>();
  pop.from = Vec3(1.3f);
  pop.to = Vec3(1.0f);
  pop.duration = 0.3f;
  pop.on_finished = HANDLER(entry, TweenDescEnd).action;
  entry.tween_Desc = pop;
  // Sits on the card itself, so title, price and notes swell with it. At 1.04 the card is about
  // 283 wide, some 5 units more on each side, which stays within the 20 units between cards.
  auto& beat = card.Add<TweenScale>();
  beat.from = Vec3(1.0f);
  beat.to = Vec3(1.04f);
  beat.duration = 0.6f;
  beat.style = TweenComponent::Style::PingPong;
  entry.tween_Image = beat;
}

void AddStageEntry(Node& home) {
  Node& node = AddGroup(home, "Button_StageEntry");
  auto& entry = node.Add<Button_StageEntry>();
  Node& card = AddEntryCard(node, "Card", "UI_Lobby_Stage", kCardGap, HANDLER(entry, OnClicked_StagePlay));
  // The right pivot ends this figure at x -20 and the left pivot of the next one starts it at -12,
  // so the pair keeps an 8 unit space whatever their lengths.
  entry.label_Stage = AddLabel(card, "Label_Stage", "", {-20, 12}, {34, kGold, {100, 0}, Pivot::Right});
  entry.label_MaxStage = AddLabel(card, "Label_MaxStage", "", {-12, 12}, {26, kQuietText, {110, 0}, Pivot::Left});
  entry.label_Cost = &AddPrice(card, "Cost", "icon_key", {0, -34});
  // AddPrice leaves its text empty, so the key is put in here.
  entry.label_Cost->SetText("UI_Lobby_BuyKey");
  entry.obj_Cost = entry.label_Cost->GetNode().Parent();
  entry.label_Extend = AddNote(card, "Label_Extend", "UI_Lobby_StageExtend", {0, 12});
  // A child of the extend note, so it shows and hides with it. Its y counts from the note: 12 - 46
  // = -34, the same height as the key price.
  entry.label_ExtendCost = &AddPrice(entry.label_Extend->GetNode(), "ExtendCost", "icon_ruby", {0, -46});
  entry.obj_Help = AddSprite(card, "Help", "icon_help", {112, 56}, {36, 36}).GetNode();
  // The node and its label are kept as two handles to one object, one to switch it and one to
  // write its text.
  entry.obj_Open = AddNote(card, "Label_Open", "UI_Lobby_StageOpen", {0, -24}).GetNode();
  entry.label_Open = entry.obj_Open->Get<Label>();
  entry.obj_Ready = AddNote(card, "Label_Ready", "UI_Lobby_StageReady", {0, -24}).GetNode();
  entry.label_Ready = entry.obj_Ready->Get<Label>();
}

}  // namespace

void AddModeEntries(Node& home) {
  AddCollectEntry(home);
  AddExploreEntry(home);
  AddStageEntry(home);
}
