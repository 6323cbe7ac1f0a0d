/*
 * Builds the templates of two reward presentations, a gift box and a stat reward, and of two
 * smaller decorations. A presentation's builder adds its component first and then fills in the
 * fields: the turning aura, the items and, for the stat reward, the tree. Landing places are
 * passed on as child nodes with numbered names instead. Depth decides what covers what, from the
 * rays at -20 up to the closed box at 9.
 */
#include "effects/layout/effect_parts.h"
#include "effects/rewards/deco_anims.h"
#include "effects/rewards/reward_anims.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace {

constexpr std::string_view kItems[] = {"icon_coin", "icon_ruby", "icon_star", "icon_heart", "icon_gift"};
constexpr Vec2 kItemSize(64);

// Where the items land: a row of three, a row of two above them, and two beside the source.
constexpr Vec2 kEndPositions[] = {{-170, 190}, {0, 215}, {170, 190}, {-95, 205}, {95, 205}, {-150, 40}, {150, 40}};

// Depths are those that the presentations give their items: the decorations lie behind them.
Sprite& AddPart(Node& parent, std::string_view name, std::string_view picture, Vec2 position, Vec2 size,
                Color color = kWhite, int depth = 0) {
  Sprite& sprite = *AddShape(parent, name, picture, size, color, depth);
  sprite.GetNode().SetLocalPosition(position.x, position.y);
  return sprite;
}

void AddItemsAndLandings(Node& node, RewardAnim& reward) {
  for (size_t i = 0; i < std::size(kEndPositions); ++i) {
    // The names count from 1, so index 0 becomes EndPos1 and the last of the seven EndPos7.
    node.AddChild("EndPos" + std::to_string(i + 1)).SetLocalPosition(kEndPositions[i].x, kEndPositions[i].y);
  }
  // The items start at the node's origin, at depth 0. This writes to `items` by index, so it needs
  // a slot for each picture in kItems.
  for (size_t i = 0; i < std::size(kItems); ++i) reward.items[i] = AddPart(node, "Item", kItems[i], {}, kItemSize);
}

// Light that turns slowly behind the source, with two sets of wings that breathe against each other.
UIDecoAura& AddAura(Node& parent, float size) {
  Node& node = parent.AddChild("Deco");
  auto& aura = node.Add<UIDecoAura>();
  // Rays, glow and both sets of wings hang from this one node, so turning it carries them all. The
  // sets are also groups of their own, which lets them move separately within the turn.
  Node& turning = node.AddChild("Aura");
  AddPart(turning, "Rays", "rays", {}, Vec2(size), WithAlpha(kit::kGold, 0.55f), -20);
  AddPart(turning, "Glow", "glow", {}, Vec2(size * 0.7f), WithAlpha(kit::kGold, 0.6f), -19);
  aura.transform_Aura = turning;
  const auto wings = [&](std::string_view name, float offset) -> Node& {
    Node& group = turning.AddChild(name);
    for (int i = 0; i < 3; ++i) {
      Node& wing = group.AddChild("Wing");
      wing.SetLocalRotation(Euler(0, 0, offset + 120.0f * i));
      // The feather is moved outwards inside a wing node that is itself rotated, so the rotation
      // swings it around the centre. For a size of 420 it sits 117.6 units out.
      AddPart(wing, "Feather", "aura_wing", {0, size * 0.28f}, Vec2(size * 0.16f, size * 0.34f),
              WithAlpha(kWhite, 0.5f), -18);
    }
    return group;
  };
  aura.transform_OddWings = wings("OddWings", 0);
  // The offset of 60 puts this set at 60, 180 and 300 degrees, between the other set's 0, 120 and
  // 240.
  aura.transform_EvenWings = wings("EvenWings", 60);
  return aura;
}

void BuildGiftBox(Node& node) {
  auto& box = node.Add<UIGiftBoxAnim>();
  box.decoAura = AddAura(node, 420);
  // The closed box hides the items that wait inside it; they come out over the open box.
  Sprite& closed = AddPart(node, "Main", "icon_gift", {0, -40}, Vec2(170), kWhite, 9);
  closed.SetMaterial(Material::Make("Flash"));
  Node& opened = node.AddChild("Sapa");
  opened.SetLocalPosition(0, -40);
  // The box lies at depth 5 and the lid at 7, both under the closed box at 9, so the closed
  // picture covers them for as long as it is shown.
  AddPart(opened.AddChild("Open"), "Box", "gift_open", {0, -30}, {150, 107}, kWhite, 5);
  AddPart(opened.AddChild("Cap"), "Lid", "gift_cap", {0, 40}, {190, 127}, kWhite, 7);
  AddItemsAndLandings(node, box);
}

// A tree of two levels: branches that grow from their foot, each with two leaves and a twig with leaves of its own.
void AddBranch(Node& parent, Vec2 foot, float length, float degrees, int levels) {
  Sprite& stalk = AddPart(parent, "Branch", "branch", foot, {length * 0.2f, length}, kWhite, -10);
  // With its pivot at the bottom, the stalk is placed by its foot and also turns and grows from
  // there.
  stalk.SetPivot(Pivot::Bottom);
  Node& branch = stalk.GetNode();
  branch.SetLocalRotation(Euler(0, 0, degrees));
  for (int i = 0; i < 2; ++i) {
    // The first leaf goes to the left at 45% of the length, the second to the right at 85%, and
    // their angles of 40 and 320 degrees mirror each other.
    const float side = i ? 1.0f : -1.0f;
    Node& leaf =
        AddPart(branch, "Leaf", "leaf", {side * 12, length * (0.45f + 0.4f * i)}, {30, 45}, kWhite, -9).GetNode();
    leaf.SetLocalRotation(Euler(0, 0, i ? 320.0f : 40.0f));
  }
  // The twig is a child of the branch, so its angle adds to the branch's: on one at 50 degrees it
  // gets -35 and stands at 15, bent back towards the middle. A branch of 110 carries a twig of 66,
  // 77 units up. `levels` drops by one each time, which ends the recursion.
  if (levels > 1) AddBranch(branch, {0, length * 0.7f}, length * 0.6f, degrees > 0 ? -35.0f : 35.0f, levels - 1);
}

void BuildStatReward(Node& node) {
  auto& reward = node.Add<UIStatRewardAnim>();
  reward.decoAura = AddAura(node, 360);
  Node& tree = node.AddChild("Tree");
  tree.SetLocalPosition(0, -120);
  for (const float degrees : {-50.0f, 0.0f, 50.0f}) AddBranch(tree, {}, 110, degrees, 2);
  // Depth 8 puts the ribbon over the star at 2, while the branches and leaves at -10 and -9 stay
  // behind the items but in front of the aura.
  AddPart(tree, "Ribbon", "reward_ribbon", {}, {220, 66}, kWhite, 8);
  reward.decoLeaf = tree.Add<UIDecoReward>();
  AddPart(node, "Main", "star_big", {0, -10}, Vec2(150), kWhite, 2);
  AddItemsAndLandings(node, reward);
}

void BuildSmallAura(Node& node) {
  Node& aura = node.AddChild("Aura");
  for (int i = 0; i < 4; ++i) {
    Node& arm = aura.AddChild("Arm");
    arm.SetLocalRotation(Euler(0, 0, 90.0f * i));
    AddPart(arm, "Main", "aura_wing", {0, 60}, {50, 100}, WithAlpha(kit::kGold, 0.7f));
    // Each ray stands halfway between two arms, so long gold and short white beams alternate every
    // 45 degrees.
    Node& ray = aura.AddChild("Ray");
    ray.SetLocalRotation(Euler(0, 0, 90.0f * i + 45));
    AddPart(ray, "Beam", "aura_wing", {0, 45}, {24, 80}, WithAlpha(kWhite, 0.6f));
  }
  AddPart(aura, "Core", "glow", {}, Vec2(110), WithAlpha(kit::kGold, 0.8f));
  node.Add<UIDecoSmallAura>();
}

void BuildMirrorBall(Node& node) {
  Sprite& ball = AddPart(node, "Main", "mirror_ball", {}, Vec2(120));
  ball.SetMaterial(Material::Make("Hue"));
  node.Add<UIMirrorBallAnim>();
}

}  // namespace

// These go into a folder apart from Prefabs/Effect, and the effect test scene asks for them by
// these exact names.
void RegisterRewards() {
  Template::Register("Prefabs/Reward/GiftBox", BuildGiftBox);
  Template::Register("Prefabs/Reward/StatReward", BuildStatReward);
  Template::Register("Prefabs/Reward/SmallAura", BuildSmallAura);
  Template::Register("Prefabs/Reward/MirrorBall", BuildMirrorBall);
}
