/*
 * Plays the reward, decoration and burst animations in simulated time and compares node positions
 * and scales at chosen moments. The fixture registers the templates, instantiates one under a
 * common parent and reads the targets from the template's own EndPos children, so the tests hold
 * no copy of the layout. The waits add up from the start of a play and sit just before or after a
 * step is due, so a changed duration in an animation has to be followed here.
 */
#include <gtest/gtest.h>

#include "effects/bursts/scatter_bursts.h"
#include "effects/effect_test_scene.h"
#include "effects/layout/effects_layout.h"
#include "effects/rewards/deco_anims.h"
#include "effects/rewards/reward_anims.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/counting_labels.h"
#include "support/frames.h"

namespace {

class Rewards : public testing::Test {
 protected:
  Rewards() { RegisterEffects(); }

  // The name must be that of a registered template with a Reward on its root, as both lookups are
  // dereferenced at once.
  template <class Reward>
  Reward& Make(std::string_view name) {
    Node& copy = Template::Find("Prefabs/Reward/" + std::string(name))->Instantiate(&place);
    return *copy.Get<Reward>();
  }

  static Vec3 EndPos(const RewardAnim& reward, int number) {
    return reward.GetNode().FindChild("EndPos" + std::to_string(number))->LocalPosition();
  }

  static Vec3 At(const RewardAnim& reward, int item) { return reward.items[item]->GetNode().LocalPosition(); }

  Node& place = Node::Create();
};

TEST_F(Rewards, ACountOutOfRangeIsTakenAsOneOrFive) {
  auto& reward = Make<UIGiftBoxAnim>("GiftBox");
  reward.SetRewardCount(0);
  EXPECT_EQ(reward.RewardCount(), 1);
  // The places depend on the count: a single item goes to EndPos2, two go to EndPos4 and EndPos5,
  // and the last of five goes to EndPos7.
  EXPECT_EQ(reward.Slot(0), EndPos(reward, 2));
  reward.SetRewardCount(9);
  EXPECT_EQ(reward.RewardCount(), 5);
  EXPECT_EQ(reward.Slot(4), EndPos(reward, 7));
}

TEST_F(Rewards, ItemsLeaveOneAfterAnotherForTheirSlots) {
  auto& reward = Make<UIStatRewardAnim>("StatReward");
  reward.SetRewardCount(3);
  reward.Play();
  // The picture pulses from 1.5 s to 1.9 s; item 0 rises for 0.2 s and flies for 0.25 s.
  RunSeconds(1.9 + 0.45 + 0.05);
  // At 2.4 s item 0 has landed, being due at 1.9 + 0.45 = 2.35 s. The others follow about 0.2 s
  // apart, so item 1 is checked at 2.6 s and item 2 at 2.8 s.
  EXPECT_EQ(At(reward, 0), EndPos(reward, 1));
  EXPECT_NE(At(reward, 1), EndPos(reward, 2));
  RunSeconds(0.2);
  EXPECT_EQ(At(reward, 1), EndPos(reward, 2));
  EXPECT_NE(At(reward, 2), EndPos(reward, 3));
  RunSeconds(0.2);
  EXPECT_EQ(At(reward, 2), EndPos(reward, 3));
  RunSeconds(0.2);  // it grows for longer than it flies
  EXPECT_NEAR(reward.items[2]->GetNode().LocalScale().x, 1.3f, 0.01f);
  // Item 3 is beyond the count of three and stays at scale zero.
  EXPECT_EQ(reward.items[3]->GetNode().LocalScale(), Vec3(0));
}

TEST_F(Rewards, ASkipBeforeTheBoxOpensLandsTheItemsAndOpensNothing) {
  auto& box = Make<UIGiftBoxAnim>("GiftBox");
  box.SetRewardCount(2);
  box.Play();
  RunSeconds(0.5);
  box.Skip();
  // Long enough for the opening to have run if the skip had left any of it pending; the closed box
  // and the lid at its place show that it did not.
  RunSeconds(3);
  EXPECT_EQ(box.GetNode().FindChild("Main")->LocalScale(), Vec3(1));
  EXPECT_EQ(box.GetNode().FindChild("Sapa")->LocalScale(), Vec3(0));
  EXPECT_EQ(box.GetNode().FindChild("Sapa/Cap/Lid")->LocalPosition(), Vec3(-50, -110, 0));
  EXPECT_EQ(At(box, 0), EndPos(box, 4));
  EXPECT_EQ(At(box, 1), EndPos(box, 5));
}

TEST_F(Rewards, ABoxOpensAndAStopRewindsItForAReplay) {
  auto& box = Make<UIGiftBoxAnim>("GiftBox");
  box.Play();
  // 1.82 s in all, by when the closed picture has shrunk away and the opened one is at full size.
  RunSeconds(1.2 + 0.4 + 0.12 + 0.1);
  EXPECT_EQ(box.GetNode().FindChild("Main")->LocalScale(), Vec3(0));
  EXPECT_EQ(box.GetNode().FindChild("Sapa")->LocalScale(), Vec3(1));
  EXPECT_TRUE(box.GetNode().FindChild("Sapa/Open/Box")->IsActive());
  RunSeconds(1);
  EXPECT_EQ(At(box, 0), EndPos(box, 2));

  box.Stop();
  // The stop takes effect at once: no frame runs between it and these checks.
  EXPECT_EQ(box.GetNode().FindChild("Main")->LocalScale(), Vec3(1));
  EXPECT_EQ(box.items[0]->GetNode().LocalScale(), Vec3(0));
  EXPECT_TRUE(box.GetNode().FindChild("Sapa/Cap/Lid")->IsActive());
}

TEST_F(Rewards, ATreeOfThreeLevelsReachesFullHeightInThreeBranchTimes) {
  Node& tree = place.AddChild("Tree");
  Node* branch = &tree;
  // Ends with branch at the deepest of three nested nodes, while FindChild("Branch") below finds
  // the topmost.
  for (int level = 0; level < 3; ++level) branch = &branch->AddChild("Branch");
  Node& leaf = branch->AddChild("Leaf");
  auto& deco = tree.Add<UIDecoReward>();
  RunFrames();
  EXPECT_FLOAT_EQ(UIDecoReward::GetTweenTime(*tree.FindChild("Branch")), 0.3f);

  deco.Play(0.5f);
  // With a delay of 0.5 s and a tween time of 0.3 s the deepest branch is due at 0.8 s: still
  // short at 0.7 s, full at 0.825 s.
  RunSeconds(0.5 + 0.2);
  EXPECT_LT(branch->LocalScale().y, 1);
  RunSeconds(0.125);
  EXPECT_EQ(branch->LocalScale(), Vec3(1));
  RunSeconds(1.3);
  EXPECT_NEAR(leaf.LocalScale().x, 1, 0.01f);
}

TEST_F(Rewards, ASmallAuraStoppedBeforeItHasGrownStopsPulsingToo) {
  auto& aura = Make<UIDecoSmallAura>("SmallAura");
  RunFrames();
  aura.Play();
  RunSeconds(0.5);
  aura.Stop();
  // Waits on after the stop, so that a pulse set to begin later would show up as a running tween.
  RunSeconds(1.5);
  const Node& root = aura.GetNode();
  EXPECT_EQ(root.FindChild("Aura")->LocalScale(), Vec3(0)) << "it never grew";
  for (const Sprite* sprite : root.GetAllInChildren<Sprite>(true)) {
    EXPECT_FALSE(Tween::IsTweening(sprite->GetNode())) << sprite->GetNode().Name();
  }
}

TEST_F(Rewards, TheEffectSceneReplaysItsCopiesUntilItGoes) {
  Scenes::Load("XFX");
  RunSeconds(4);
  EXPECT_TRUE(UIBurstFx::isTest);
  const Node& scene = Scenes::ActiveRoot();
  EXPECT_GT(scene.GetInChildren<LabelScore>()->ShownScore(), 0);
  const auto bursts = scene.GetAllInChildren<UIBurstFx>();
  ASSERT_FALSE(bursts.empty());
  EXPECT_TRUE(std::ranges::any_of(bursts, [](const UIBurstFx* burst) { return burst->GetNode().LocalScale().x > 0; }));
  EXPECT_EQ(scene.GetInChildren<UIGiftBoxAnim>()->GetNode().FindChild("Sapa")->LocalScale(), Vec3(1)) << "it opened";

  Scenes::Register("Empty", [](Node&) {});
  Scenes::Load("Empty");
  // The flags are static and outlive the scene: leaving it clears the one of UIBurstFx, while that
  // of UIBurstDelayFx stays set.
  RunFrames(2);
  EXPECT_FALSE(UIBurstFx::isTest);
  EXPECT_TRUE(UIBurstDelayFx::isTest);
}

}  // namespace
