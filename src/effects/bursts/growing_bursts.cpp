/*
 * Shows bursts by growing pictures from scale 0 and playing child effects around them. Init hides
 * the pictures, Play starts their tweens, and Stop cancels these and hides the pictures again;
 * overrides of these steps run the base version first. For the ranged bursts, SetRange works out
 * the sizes and offsets that Play later reads, so a new range has to be set before Play.
 */
#include "effects/bursts/growing_bursts.h"

#include "core/game_manager.h"
#include "effects/bursts/burst_parts.h"
#include "effects/ingame_depth.h"
#include "engine/ui/widget.h"

namespace {

constexpr int kTestTileSize = 70;
constexpr float kCornerFlightTime = 0.3f;
constexpr float kLineOvershoot = 1.1f;

struct Growth {
  float seconds;
  float delay;
  Ease ease;
};

// Delay plus duration must stay within the cube's life of 1.8 seconds: the rows end at 0.6, 0.82,
// 1.25 and 1.8. Rows are matched to the four subs by index.
constexpr Growth kCubeGrowths[] = {
    {0.6f, 0.0f, Ease::OutCirc}, {0.72f, 0.1f, Ease::OutQuad}, {0.9f, 0.35f, Ease::OutBack}, {1.5f, 0.3f, Ease::Punch}};

void Prepare(Widget& picture) {
  picture.SetDepth(ToInt(E_IngameDepth::DolEffect));
  picture.GetNode().SetLocalScale(0.0f);
}

void Halt(const BaseVfx* child) {
  if (child) Tween::Cancel(child->GetNode());
}

}  // namespace

GrowingBurstFx::GrowingBurstFx(float life_time) : lifeTime(life_time) { f_LifeTime = life_time + kAfterTweens; }

void GrowingBurstFx::Init() {
  BaseVfx::Init();
  Prepare(*mainTex);
}

void GrowingBurstFx::Play() {
  BaseVfx::Play();
  Flash(mainTex->GetNode(), 0, scaleTex, lifeTime, Ease::Punch);
}

void GrowingBurstFx::Stop() {
  BaseVfx::Stop();
  Extinguish(&mainTex->GetNode());
}

void GrowingBurstFx::StartTest(bool is_test, float interval, Action prepare) {
  if (!is_test || !IsInEffectTestScene()) return;
  // Comes before the test starts, because a SetRange in `prepare` may take the tile size into its
  // offset.
  GameManager::TileSize = kTestTileSize;
  StartTestFx(interval, prepare);
}

void GrowingBurstFx::Launch(BaseVfx* child, Vec3 target, float seconds, Ease ease) {
  if (!child) return;
  child->GetNode().SetLocalPosition(Vec3());
  Tween::MoveLocal(child->GetNode(), target, seconds).SetEase(ease);
  child->Play();
}

// UIBurstBombCubeFx

void UIBurstBombCubeFx::Init() {
  GrowingBurstFx::Init();
  for (const Handle<Widget>& sub : subs) Prepare(*sub);
}

void UIBurstBombCubeFx::Play() {
  GrowingBurstFx::Play();
  for (size_t i = 0; i < subs.size(); ++i) {
    const Growth& growth = kCubeGrowths[i];
    Flash(subs[i]->GetNode(), 0, scaleTex, growth.seconds, growth.ease).SetDelay(growth.delay);
  }
}

void UIBurstBombCubeFx::Stop() {
  GrowingBurstFx::Stop();
  for (const Handle<Widget>& sub : subs) Extinguish(&sub->GetNode());
}

// UIBurstBombXFx

void UIBurstBombXFx::Play() {
  GrowingBurstFx::Play();
  // Without isOctagon the first four entries fly, so the directions of the plain form belong in
  // entries 0 to 3.
  for (size_t i = 0; i < (isOctagon ? subs.size() : subs.size() / 2); ++i) {
    if (!subs[i]) continue;
    // The child's own up axis gives the direction: one turned 90 degrees about z goes a tile to
    // the left.
    const Vec3 target = subs[i]->GetNode().Rotation() * Vec3(0, GameManager::TileSize, 0);
    Launch(subs[i], target, kCornerFlightTime, Ease::OutCirc);
  }
}

void UIBurstBombXFx::Stop() {
  GrowingBurstFx::Stop();
  for (const BaseVfx* sub : subs) Halt(sub);
}

// The ranged bursts

void RangedBurstFx::Init() {
  GrowingBurstFx::Init();
  SetRange(1);
}

void RangedBurstFx::SetParam(int param) {
  BaseVfx::SetParam(param);
  SetRange(param);
}

void RangedBurstFx::StartRangeTest(bool is_test) {
  StartTest(is_test, kTestInterval, [this] { SetRange(2); });
}

void UIBurstCrossFx::SetRange(int move_range) {
  scaleSub = Vec3(move_range + 1);
  scaleTex = scaleSub * 0.5f;
}

void UIBurstCrossFx::Play() {
  GrowingBurstFx::Play();
  for (BaseVfx* sub : subFx) {
    if (!sub) continue;
    sub->GetNode().SetLocalScale(scaleSub);
    sub->Play();
  }
}

void UIBurstLineFx::SetRange(int move_range) {
  scaleTex = Vec3(move_range * 0.5f);
  // Uses the tile size of this moment, not that at Play. Range 2 with tiles of 70 gives 2 * 70 *
  // 1.1 = 154 each way.
  offset1 = (isVertical ? Vec3(0, 1, 0) : Vec3(1, 0, 0)) * (move_range * GameManager::TileSize * kLineOvershoot);
}

void UIBurstLineFx::Play() {
  GrowingBurstFx::Play();
  Launch(sub1, offset1, lifeTime, Ease::OutExpo);
  Launch(sub2, -offset1, lifeTime, Ease::OutExpo);
}

void UIBurstLineFx::Stop() {
  GrowingBurstFx::Stop();
  Halt(sub1);
  Halt(sub2);
}
