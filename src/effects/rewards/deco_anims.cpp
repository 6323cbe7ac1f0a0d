/*
 * Runs four reward decorations as tweens on child nodes. Their Play methods return at once, and
 * later steps hang on delays, on tween completions or, for the tree, on a coroutine, so a stop has
 * to reach steps that have not begun as well as those that run. Endless turns and the hue cycle
 * are kept in handles, while growth and the small aura's pulses are cancelled through their nodes.
 */
#include "effects/rewards/deco_anims.h"

#include "effects/base_vfx.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

namespace {

constexpr Vec3 kForward{0, 0, 1};
constexpr float kAuraGrowTime = 1.5f;
constexpr float kOddWings = 1.1f, kEvenWings = 0.9f;

constexpr float kSmallAuraDelay = 1, kSmallAuraGrowTime = 0.4f;
constexpr float kMainPulse = 0.8f, kBeamPulse = 0.7f, kMainStagger = 0.4f, kBeamStagger = 0.3f;
constexpr int kSmallAuraDepth = 22;
constexpr int kSmallAuraTurnEnd = 45;
constexpr float kSmallAuraTestRun = 20, kTestRest = 1;

constexpr float kLeafSwing = 0.05f, kLeafSwingTime = 0.7f;
constexpr int kLeafSwings = 2;
constexpr Vec3 kRibbonStart{0, 70, 0}, kRibbonEnd{0, 25, 0};
constexpr float kRibbonTime = 0.9f, kRibbonDelay = 0.6f;

constexpr float kHueTurn = 360, kHueTime = 1.5f, kMirrorTestRun = 5;

// Empties the member as it cancels, so a later test of the handle, as in UIDecoSmallAura::Stop,
// finds nothing playing.
void Cancel(Handle<Tween>& tween) { Tween::Cancel(std::exchange(tween, {}).Get()); }

// Goes by sprites, so a node of this name without a sprite is not found. The order of the result
// sets the order in which the parts begin to pulse.
std::vector<Handle<Node>> Named(const Node& root, std::string_view name) {
  std::vector<Handle<Node>> found;
  for (Sprite* sprite : root.GetAllInChildren<Sprite>(true)) {
    if (sprite->GetNode().Name() == name) found.emplace_back(sprite->GetNode());
  }
  return found;
}

}  // namespace

// UIDecoAura

void UIDecoAura::Rewind() {
  if (transform_OddWings) transform_OddWings->SetLocalScale(1.0f);
  if (transform_EvenWings) transform_EvenWings->SetLocalScale(1.0f);
  if (transform_Aura) transform_Aura->SetLocalScale(0.0f);
}

void UIDecoAura::Play(float delay) {
  Rewind();
  if (!transform_Aura) return;
  // The turn and the breathing of the wings wait for the scale-in: with a delay of 1.5 seconds
  // they begin 3 seconds after the call. Without an aura node the wings do not move either.
  Tween::Scale(*transform_Aura, 1, kAuraGrowTime).SetEase(Ease::OutElastic).SetDelay(delay).OnComplete([this] {
    animRotation = Tween::RotateAround(*transform_Aura, kForward, 360, lifeTime).SetRepeat(Tween::kForever);
    if (transform_OddWings) {
      animOddWings = Tween::Scale(*transform_OddWings, kOddWings, scaleTime).SetEase(Ease::Shake).SetRepeat(-1);
    }
    if (transform_EvenWings) {
      animEvenWings = Tween::Scale(*transform_EvenWings, kEvenWings, scaleTime).SetEase(Ease::Shake).SetRepeat(-1);
    }
  });
}

void UIDecoAura::Stop() {
  Rewind();
  Cancel(animRotation);
  Cancel(animOddWings);
  Cancel(animEvenWings);
  if (transform_Aura) Tween::Cancel(*transform_Aura);
}

// Tweens are cancelled node by node, hence the walk down the tree. Scales and positions stay where
// the tweens left them, so a caller that wants the starting look must rewind as well.
void UIDecoAura::StopTween(const Node& trs) {
  Tween::Cancel(trs);
  for (const Node* child : trs.Children()) StopTween(*child);
}

// UIDecoSmallAura

void UIDecoSmallAura::OnCreate() {
  trsAura = GetNode().FindChild("Aura");
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>(true)) {
    sprite->SetDepth(kSmallAuraDepth);
    Node& node = sprite->GetNode();
    // The random turn is added to the rotation that the scene gave the sprite and is drawn once,
    // at creation. Rewind does not touch it.
    node.SetLocalRotation(node.LocalRotation() * Euler(0, 0, Random::Int(0, kSmallAuraTurnEnd)));
  }
  mainSprites = Named(GetNode(), "Main");
  beamSprites = Named(GetNode(), "Beam");
  // Comes last because it resets the nodes that the lines above have just collected.
  Rewind();
}

void UIDecoSmallAura::OnStart() {
  if (isTest && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void UIDecoSmallAura::Rewind() {
  for (const auto* group : {&mainSprites, &beamSprites}) {
    for (const Handle<Node>& sprite : *group) sprite->SetLocalScale(1.0f);
  }
  if (trsAura) trsAura->SetLocalScale(0.0f);
}

void UIDecoSmallAura::Play() {
  Rewind();
  if (trsAura) {
    Tween::Scale(*trsAura, 1, kSmallAuraGrowTime).SetDelay(kSmallAuraDelay).OnComplete([this] {
      animRotation = Tween::RotateAround(*trsAura, kForward, 360, lifeTime).SetRepeat(Tween::kForever);
    });
  }
  const auto pulse = [](Node& sprite, float to, float delay) {
    Tween::Scale(sprite, to, scaleTime).SetEase(Ease::Shake).SetDelay(delay).SetRepeat(Tween::kForever);
  };
  // Neighbours start 7 * 0.4 = 2.8 seconds apart, so three main sprites begin at 0, 2.8 and 5.6
  // seconds.
  for (size_t i = 0; i < mainSprites.size(); ++i) pulse(*mainSprites[i], kMainPulse, scaleTime * i * kMainStagger);
  for (size_t j = 0; j < beamSprites.size(); ++j) {
    // The beams count on from the number of main sprites: after three of those, the first two
    // beams begin at 0.9 and 1.2 seconds.
    pulse(*beamSprites[j], kBeamPulse, kBeamStagger * (mainSprites.size() + j));
  }
}

// A stop before the aura has grown also keeps it from starting to turn, and ends the pulses that have already begun:
// with no turn to cancel, no later stop would reach them.
void UIDecoSmallAura::Stop() {
  // Has to be read before the cancel below, which ends the very tween it asks about.
  const bool growing = trsAura && Tween::IsTweening(*trsAura);
  if (trsAura) Tween::Cancel(*trsAura);
  if (!animRotation && !growing) return;
  Cancel(animRotation);
  for (const auto* group : {&mainSprites, &beamSprites}) {
    for (const Handle<Node>& sprite : *group) Tween::Cancel(*sprite);
  }
}

Routine UIDecoSmallAura::TestFx() {
  return PlayInTurns([this] { Play(); }, kSmallAuraTestRun, [this] { Stop(); }, kTestRest);
}

// UIDecoReward

void UIDecoReward::OnCreate() {
  // Collects only the branches directly under the root. GrowChildren finds the deeper ones as
  // their parents finish.
  for (Node* child : GetNode().Children()) {
    if (child->Name() == "Branch") branches.emplace_back(child);
  }
  ribbon = GetNode().FindChild("Ribbon");
  if (!branches.empty()) Rewind();
}

void UIDecoReward::Rewind() {
  // Takes itself as a parameter because a lambda cannot name itself in its own body. It shrinks
  // all descendants of a branch, and GrowChildren brings back only children named "Leaf" or
  // "Branch", so a node of another name placed there stays invisible.
  const auto shrink = [](Node& node, const auto& self) -> void {
    node.SetLocalScale(0.0f);
    for (Node* child : node.Children()) self(*child, self);
  };
  for (const Handle<Node>& branch : branches) shrink(*branch, shrink);
  if (ribbon) ribbon->SetLocalScale(0.0f);
}

void UIDecoReward::Play(float fDelayTime) {
  Rewind();
  // A Grow still waiting out its delay would otherwise start the tree a second time.
  StopRoutine("Grow");
  StartRoutine(Grow(fDelayTime), "Grow");
}

Routine UIDecoReward::Grow(float delay) {
  co_await Seconds(delay);
  for (const Handle<Node>& branch : branches) {
    Node& node = *branch;
    // The capture refers to the node itself and not to the loop's handle, so it stays valid after
    // the loop for as long as the node lives.
    Tween::Scale(node, 1, branchTime).OnComplete([&node] { GrowChildren(node); });
  }
  if (ribbon) {
    // The ribbon drops from 70 to 25 while it grows, and settles 0.6 + 0.9 = 1.5 seconds after the
    // branches start.
    ribbon->SetLocalPosition(kRibbonStart);
    Tween::MoveLocal(*ribbon, kRibbonEnd, kRibbonTime).SetEase(Ease::OutBack).SetDelay(kRibbonDelay);
    Tween::Scale(*ribbon, 1, kRibbonTime).SetEase(Ease::OutBack).SetDelay(kRibbonDelay);
  }
}

void UIDecoReward::GrowChildren(Node& branch) {
  for (Node* child : branch.Children()) {
    if (child->Name() == "Leaf") {
      // The swing is proportional to the leaf's own tilt: a leaf at 40 degrees swings by 2, and an
      // upright one not at all.
      const float angle = EulerAngles(child->LocalRotation()).z;
      Tween::RotateAround(*child, kForward, kLeafSwing * angle, kLeafSwingTime)
          .SetEase(Ease::Shake)
          .SetRepeat(kLeafSwings);
      Tween::Scale(*child, 1, leafTime).SetEase(Ease::OutBack).SetDelay(leafDelayTime);
    } else if (child->Name() == "Branch") {
      // Only the y axis is tweened, so x and z must be at full size beforehand or the branch would
      // stay flat. Its own children start once it has reached full height, which makes the tree
      // grow level by level.
      child->SetLocalScale({1, 0, 1});
      Tween::ScaleAxis(*child, 1, 1, branchTime).OnComplete([child] { GrowChildren(*child); });
    }
  }
}

void UIDecoReward::Stop() {
  // The routine goes first: one still in its delay has no tweens to cancel yet and would start
  // them after the stop.
  StopRoutine("Grow");
  UIDecoAura::StopTween(GetNode());
}

float UIDecoReward::GetTweenTime(const Node& trs) {
  int depth = 0;
  // Follows a single branch per level and leaves out the time of the leaves. Two nested levels
  // give 0.1 * (1 + 2) = 0.3 seconds.
  for (const Node* branch = trs.FindChild("Branch"); branch; branch = branch->FindChild("Branch")) ++depth;
  return branchTime * (1 + depth);
}

// UIMirrorBallAnim

void UIMirrorBallAnim::OnCreate() {
  if (const Node* main = GetNode().FindChild("Main")) sprtMain = main->Get<Sprite>();
}

void UIMirrorBallAnim::OnStart() {
  if (isTest && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void UIMirrorBallAnim::Play() {
  if (!sprtMain) return;
  // Ends a cycle already running, so that two tweens do not write the same hue in turn.
  Cancel(hueCycle);
  hueCycle = Tween::Value(sprtMain->GetNode(), 0, kHueTurn, kHueTime, [this](float hue) {
               if (sprtMain->GetMaterial()) sprtMain->GetMaterial()->SetFloat("_ColorHSV_Hue_1", std::abs(hue));
             }).SetRepeat(Tween::kForever);
}

// The ball keeps the hue it had reached, since nothing here sets it back.
void UIMirrorBallAnim::Stop() { Cancel(hueCycle); }

Routine UIMirrorBallAnim::TestFx() {
  return PlayInTurns([this] { Play(); }, kMirrorTestRun, [this] { Skip(); }, kTestRest);
}
