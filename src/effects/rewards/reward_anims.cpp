/*
 * Flies reward sprites from a source picture to their slots. The base class handles the items, and
 * the two derived classes decide what plays before the flight. Each Play runs a chain of tween
 * completions that leads to ShowGifts; Skip cancels that chain and puts the items straight on
 * their slots, and Stop does the same and then rewinds. The slots depend on the end positions and
 * on the reward count, so OnCreate reads the positions first, then sets the count, then rewinds.
 */
#include "effects/rewards/reward_anims.h"

#include <algorithm>
#include <string>

#include "effects/base_vfx.h"
#include "effects/rewards/deco_anims.h"
#include "engine/render/material.h"
#include "engine/tween/bezier_path.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

namespace {

// Which of "EndPos1" to "EndPos7" each item lands on, by the number of items.
constexpr int kLandings[RewardAnim::kMaxItems][RewardAnim::kMaxItems] = {
    {2}, {4, 5}, {1, 2, 3}, {4, 5, 6, 7}, {1, 2, 3, 6, 7}};

constexpr float kRiseTime = 0.2f, kRiseStagger = 0.2f, kFlightTime = 0.25f, kGrowTime = 0.4f;
constexpr float kFlightHeight = 50;
constexpr Vec3 kReadyLift{0, 23, 0}, kHighLift{0, 100, 0};

constexpr Vec3 kCapGround{-50, -110, 0};
constexpr Vec3 kOpenScale{1, 0.4f, 1};
constexpr Vec3 kSquash{0.9f, 1.1f, 1};
constexpr float kAuraDelay = 1.5f;
constexpr float kGlowPeak = 0.8f, kGlowTime = 1.2f, kSquashTime = 0.4f, kCapTime = 0.12f, kOpenTime = 0.06f;
constexpr std::array<int, RewardAnim::kMaxItems> kBoxDepths = {6, 5, 4, 3, 2};
// Above all the items while the box is closed, and below all of them once the cap is thrown, so
// the gifts pass in front of it.
constexpr int kCapDepth = 7, kCapThrownDepth = 1;

constexpr float kTreeDelay = 1, kPulseDelay = 1.5f;
constexpr std::array<int, RewardAnim::kMaxItems> kStatDepths = {1, 1, 1, 1, 1};

constexpr int kTestItems = 5;
constexpr float kTestRun = 5, kTestRest = 1;

Handle<Sprite> FirstSpriteUnder(const Node* node) { return node ? node->GetInChildren<Sprite>(true) : nullptr; }

}  // namespace

// RewardAnim

void RewardAnim::FindEndPositions() {
  for (size_t i = 0; i < endPos.size(); ++i) {
    // The names count from 1 and the array from 0. A missing node leaves its entry as it was, at
    // first zero.
    if (const Node* end = GetNode().FindChild("EndPos" + std::to_string(i + 1))) endPos[i] = end->LocalPosition();
  }
}

void RewardAnim::SetRewardCount(int cnt) {
  rewardCount = std::clamp(cnt, 1, kMaxItems);
  for (int i = 0; i < rewardCount; ++i) {
    // Rewind leaves the items at scale 0 and Play does not enlarge them, so they are visible while
    // rising only if the count is set between the two. Otherwise they first appear in Fly.
    if (items[i]) items[i]->GetNode().SetLocalScale(scaleInit);
    // For two items the row is {4, 5}, which picks endPos[3] and endPos[4].
    slots[i] = endPos[kLandings[rewardCount - 1][i] - 1];
  }
}

void RewardAnim::SetRewardItem(int idx, std::string_view itemName) {
  if (idx >= 0 && idx < kMaxItems && items[idx]) items[idx]->SetSpriteName(itemName);
}

void RewardAnim::RewindItems(const std::array<int, kMaxItems>& depths) {
  for (int i = 0; i < kMaxItems; ++i) {
    if (!items[i]) continue;
    Node& item = items[i]->GetNode();
    item.SetLocalScale(0.0f);
    item.SetLocalPosition(posReady);
    items[i]->SetDepth(depths[i]);
  }
}

void RewardAnim::ShowGifts() {
  for (int i = 0; i < rewardCount; ++i) {
    if (!items[i]) continue;
    Node& item = items[i]->GetNode();
    // Copied into the callback, so a count set during the rise does not redirect an item already
    // on its way.
    const Vec3 end = slots[i];
    // Item i starts 0.2 * i seconds late: the fifth sets off at 0.8, is at the top at 1.0 and
    // reaches its slot at 1.25. The callback goes through items[i] because a copying capture of
    // `item` would copy the node itself.
    Tween::MoveLocal(item, posHigh, kRiseTime).SetEase(Ease::OutQuad).SetDelay(i * kRiseStagger).OnComplete([=, this] {
      if (landed_depths_[i] > 0) items[i]->SetDepth(landed_depths_[i]);
      Fly(items[i]->GetNode(), end);
    });
  }
}

// Up over the source and down onto the slot.
void RewardAnim::Fly(Node& item, Vec3 end) {
  item.SetLocalScale(scaleHigh);
  const Vec3 start = posHigh;
  item.SetLocalPosition(start);
  // The first control point stays at x 0 and the second lies halfway across, both at height 50.
  // From x 0 to x 200 the second is at x 100.
  const BezierPath path(start, {0, kFlightHeight, 0}, {start.x + (end.x - start.x) * 0.5f, kFlightHeight, 0}, end);
  Tween::MoveLocalAlong(item, path, kFlightTime).SetEase(Ease::InQuad);
  // Lasts longer than the flight, so an item goes on growing for 0.15 seconds after it lands.
  Tween::Scale(item, scaleEnd, kGrowTime).SetEase(Ease::InQuad);
}

void RewardAnim::LandItems() {
  for (int i = 0; i < kMaxItems; ++i) {
    if (!items[i]) continue;
    Node& item = items[i]->GetNode();
    // Cancelled before the item is placed, or a running tween would move it off its slot again.
    // Items beyond the count are cancelled too, but not placed.
    Tween::Cancel(item);
    if (i >= rewardCount) continue;
    item.SetLocalPosition(slots[i]);
    item.SetLocalScale(scaleEnd);
  }
}

void RewardAnim::OnStart() {
  if (is_test_ && IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void RewardAnim::RewindAura() {
  if (!decoAura) return;
  decoAura->Stop();
  decoAura->Rewind();
}

Routine RewardAnim::TestFx() {
  const auto play = [this] {
    SetRewardCount(kTestItems);
    Play();
  };
  return PlayInTurns(
      play, kTestRun, [this] { Stop(); }, kTestRest);
}

// UIGiftBoxAnim

void UIGiftBoxAnim::OnCreate() {
  if (Node* main = GetNode().FindChild("Main")) {
    textureMain = main->Get<Widget>();
    // The gifts wait 23 above the box's origin and rise to 123. Without a "Main" node both heights
    // are measured from zero.
    posReady = main->LocalPosition() + kReadyLift;
  }
  posHigh = posReady + kHighLift;
  trsSapa = GetNode().FindChild("Sapa");
  if (trsSapa) {
    spriteOpen = FirstSpriteUnder(trsSapa->FindChild("Open"));
    spriteCap = FirstSpriteUnder(trsSapa->FindChild("Cap"));
  }
  // Remembered because Skip moves the cap to the ground, and Rewind needs the way back.
  if (spriteCap) posCap = spriteCap->GetNode().LocalPosition();
  FindEndPositions();
  SetRewardCount(rewardCount);
  Rewind();
}

void UIGiftBoxAnim::Rewind() {
  RewindItems(kBoxDepths);
  // The closed box and the opened one are separate nodes. One of them is always scaled to zero at
  // rewind, and Open swaps them.
  if (textureMain) textureMain->GetNode().SetLocalScale(1.0f);
  if (trsSapa) trsSapa->SetLocalScale(0.0f);
  if (spriteCap) {
    Node& cap = spriteCap->GetNode();
    cap.Show();
    cap.SetLocalPosition(posCap);
    cap.SetLocalScale(1.0f);
    cap.SetLocalRotation({});
    spriteCap->SetDepth(kCapDepth);
  }
  if (spriteOpen) {
    spriteOpen->GetNode().SetLocalScale(kOpenScale);
    spriteOpen->GetNode().Hide();
  }
}

// The box glows and shakes, squashes, and then opens.
void UIGiftBoxAnim::Play() {
  if (decoAura) decoAura->Play(kAuraDelay);
  if (!textureMain) return;
  Node& box = textureMain->GetNode();
  // The glow takes 1.2 seconds and the squash 0.4, so the box opens 1.6 seconds after Play, just
  // after the aura begins to grow at 1.5. Without a box the chain never starts and no gifts fly.
  Tween::Value(box, 0, kGlowPeak, kGlowTime,
               [this](float glow) {
                 if (textureMain->GetMaterial()) textureMain->GetMaterial()->SetFloat("Effect_Fade", std::abs(glow));
               })
      .SetEase(Ease::Shake)
      .OnComplete([this, &box] {
        Tween::Scale(box, kSquash, kSquashTime).SetEase(Ease::Shake).OnComplete([this] { Open(); });
      });
}

void UIGiftBoxAnim::Open() {
  textureMain->GetNode().SetLocalScale(0.0f);
  if (trsSapa) trsSapa->SetLocalScale(1.0f);
  // With no cap there is no tween whose completion could carry the chain on, so the next step is
  // called directly.
  if (!spriteCap) return ThrowCap();
  Tween::Scale(spriteCap->GetNode(), kOpenScale, kCapTime).SetEase(Ease::InCirc).OnComplete([this] { ThrowCap(); });
}

void UIGiftBoxAnim::ThrowCap() {
  if (spriteCap) spriteCap->SetDepth(kCapThrownDepth);
  ShowGifts();
  if (spriteCap) spriteCap->GetNode().Hide();
  if (!spriteOpen) return;
  spriteOpen->GetNode().Show();
  Tween::Scale(spriteOpen->GetNode(), 1, kOpenTime).SetEase(Ease::OutCirc);
}

void UIGiftBoxAnim::Skip() {
  // The glow and the squash both run on this node, so one cancel breaks the chain at either step.
  // The cap's cancel below does so for the step after them.
  if (textureMain) Tween::Cancel(textureMain->GetNode());
  if (spriteOpen) Tween::Cancel(spriteOpen->GetNode());
  if (spriteCap) {
    Tween::Cancel(spriteCap->GetNode());
    spriteCap->SetDepth(kCapThrownDepth);
    spriteCap->GetNode().SetLocalPosition(kCapGround);
  }
  LandItems();
}

void UIGiftBoxAnim::Stop() {
  // Skip leaves the items on their slots at full size, so Rewind has to come last.
  Skip();
  RewindAura();
  Rewind();
}

// UIStatRewardAnim

void UIStatRewardAnim::OnCreate() {
  if (Node* main = GetNode().FindChild("Main")) {
    sprtMain = main->Get<Sprite>();
    posReady = main->LocalPosition();
  }
  posHigh = posReady + kHighLift;
  FindEndPositions();
  SetRewardCount(rewardCount);
  Rewind();
}

void UIStatRewardAnim::Rewind() { RewindItems(kStatDepths); }

void UIStatRewardAnim::Play() {
  if (decoAura) decoAura->Play(0);
  if (decoLeaf) decoLeaf->Play(kTreeDelay);
  if (!sprtMain) return ShowGifts();
  // The aura starts at once, the tree after 1 second and the pulse after 1.5, so the items leave
  // at 1.9 seconds. Without a main sprite they leave immediately.
  Tween::Scale(sprtMain->GetNode(), kSquash, kSquashTime).SetEase(Ease::Shake).SetDelay(kPulseDelay).OnComplete([this] {
    ShowGifts();
  });
}

// Leaves the aura and the tree playing; Stop is what ends those.
void UIStatRewardAnim::Skip() {
  if (sprtMain) Tween::Cancel(sprtMain->GetNode());
  LandItems();
}

void UIStatRewardAnim::Stop() {
  Skip();
  RewindAura();
  if (decoLeaf) {
    decoLeaf->Stop();
    // Unlike the aura's Stop, the tree's only halts its tweens, so the shrinking has to be asked
    // for.
    decoLeaf->Rewind();
  }
  Rewind();
}
