/*
 * Stretches a sprite between two points, lets it flicker for a set time, then hands the object
 * back to its pool. PlayEffect places the ends, which sets the body's rotation and its length
 * along z, and Strike starts the visible part and the routine that times the end. The length in
 * Main's scale is shared state: Play reads it as the size to grow to, so placing comes first. A
 * shrink leaves that length at 0, which is why a reused instance is placed anew.
 */
#include "effects/beams/ui_lightning_anim_fx.h"

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/types/gbv.h"
#include "core/util/game_log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kStartFrames = 6;
constexpr int kLengthAxis = 2;
constexpr float kThickFrom = 4;  // cells
constexpr float kThickness = 1.5f;
constexpr float kWorldStretch = 1.34f;

}  // namespace

void UILightningAnimFx::OnCreate() {
  const Flip upright = Random::Int(0, 2) == 1 ? Flip::Vertically : Flip::Nothing;
  sprite->SetFlip(bFlipVertical ? static_cast<Flip>(Random::Int(0, ToInt(Flip::Both) + 1)) : upright);
  spChangeAnim->frame_index = Random::Int(0, kStartFrames);
  spChangeAnim->SetInfo();
  spChangeAnim->loop = b_Loop = true;
  scaleRate = GameManager::TileSize / sprite->Width();
}

UILightningAnimFx& UILightningAnimFx::SetTime(float gen_time, float life_time, float dest_time) {
  bGenFx = gen_time > 0;
  f_GenTime = std::max(0.0f, gen_time);
  bDestFx = dest_time > 0;
  f_DestTime = std::max(0.0f, std::min(life_time, dest_time));
  f_TotalLifeTime = life_time - f_DestTime;
  return *this;
}

// Placing

void UILightningAnimFx::SetEndPositions(int start_x, int start_y, int end_x, int end_y) {
  const std::optional<Vec3> start = TilePosition(start_x, start_y);
  const std::optional<Vec3> end = TilePosition(end_x, end_y);
  // If either cell has no position, the former placement stays.
  if (start && end) Span(*start, *end, glm::distance(Vec2(start_x, start_y), Vec2(end_x, end_y)));
}

void UILightningAnimFx::SetEndPositions(Vec3 start, Vec3 end) {
  Aim(start, end, {1, 1, kWorldStretch * glm::distance(Vec2(start), Vec2(end))});
}

void UILightningAnimFx::Span(Vec3 start, Vec3 end, float cells) {
  const float thickness = cells < kThickFrom ? 1.0f : kThickness;
  Aim(start, end, {thickness, thickness, cells * scaleRate});
}

void UILightningAnimFx::Aim(Vec3 start, Vec3 end, Vec3 scale) {
  GetNode().SetPosition(start);
  // Set after the root and in world terms, so that End lands right even if it hangs under the
  // root.
  End->SetPosition(end);
  Main->SetLocalScale(scale);
  Main->LookAt(end, {0, 0, -1});
}

// Playing

UILightningAnimFx& UILightningAnimFx::PlayEffect(int start_x, int start_y, int end_x, int end_y, Action callback) {
  FindBoard();
  SetEndPositions(start_x, start_y, end_x, end_y);
  return Strike(std::move(callback));
}

UILightningAnimFx& UILightningAnimFx::PlayEffect(Vec3 start, Vec3 end, Action callback) {
  FindBoard();
  Span(start, end, glm::distance(start, end) / GBV::cellDist);
  return Strike(std::move(callback));
}

UILightningAnimFx& UILightningAnimFx::Strike(Action callback) {
  Play();
  _EndCallBack = std::move(callback);
  StartRoutine(Coroutine_EffectPlay());
  return *this;
}

void UILightningAnimFx::Play() {
  BaseVfx::Play();
  const Vec3 scale = Main->LocalScale();
  if (bGenFx) {
    Main->SetLocalScale({scale.x, scale.y, 0});
    Tween::ScaleAxis(*Main, kLengthAxis, scale.z, f_GenTime);
  }
  // Lengths up to 0.5 swing by 4 degrees, and 2 / 0.5 meets that value without a jump; a length of
  // 4 swings by half a degree.
  if (bShaking) {
    // A long beam swings less, so that its tip stays near the target.
    const float degrees = (scale.z > 0.5f ? 2 / scale.z : 4) * (Random::Int(0, 2) == 1 ? -1 : 1);
    animRotation = Tween::RotateAround(*Main, {0, 1, 0}, degrees, 1).SetEase(Ease::Shake).SetRepeat(Tween::kForever);
  }
  if (mat) mat->SetFloat("_Brightness_Fade_1", Random::Float(0.2f, 0.8f));
  spChangeAnim->Play();
}

void UILightningAnimFx::Stop() {
  BaseVfx::Stop();
  // Undoes the right pivot of the shrink; a pooled instance would otherwise grow from the wrong
  // end.
  sprite->SetPivot(Pivot::Left);
  spChangeAnim->Pause();
  Tween::Cancel(animRotation);
}

Routine UILightningAnimFx::Coroutine_EffectPlay() {
  co_await Seconds(f_TotalLifeTime);
  if (bDestFx) {
    Tween::Cancel(animRotation);
    // The body now hangs from its far end, so shrinking draws its start towards the target.
    sprite->SetPivot(Pivot::Right);
    GetNode().SetPosition(End->Position());
    Tween::ScaleAxis(*Main, kLengthAxis, 0, f_DestTime);
    co_await Seconds(f_DestTime);
  }
  Stop();
  // The member is emptied before the call, so a pooled instance keeps no old callback. The object
  // goes back to the pool after the callback has run.
  Run(std::exchange(_EndCallBack, {}));
  ObjectPoolManager::Instance().Recycle(&GetNode());
}

void UILightningAnimFx::OnStart() {
  if (IsTestingInScene(isTest)) StartRoutine(TestFx(), "TestFx");
}

Routine UILightningAnimFx::TestFx() {
  constexpr Vec2 kFrom(7, 8), kTo(1, 2);
  constexpr float kLife = 0.8f;
  const auto place = [this](Vec2 cell) {
    const Vec3 local(Vec2(GBV::pos0X, GBV::pos0Y) + cell * static_cast<float>(GameManager::TileSize), 0);
    return GetNode().Parent() ? GetNode().Parent()->LocalToWorld(local) : local;
  };
  while (true) {
    GameLog::Log("<color=red>SetEndPositionsTest 7:8:1:2</color>");
    Span(place(kFrom), place(kTo), glm::distance(kFrom, kTo));
    SetTime(0.3f, kLife, 0).Strike({});
    co_await Seconds(5 * kLife);
  }
}
