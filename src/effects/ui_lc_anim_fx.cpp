/*
 * Stretches, turns and places a sweep over a run of tiles, then plays its clip for the life time.
 * Init collects the sprites and the player, so it has to come before sizing and playing. Size and
 * direction are kept in `innerCount` and `isVertical`, from which the short SetPosition works out
 * the middle.
 */
#include "effects/ui_lc_anim_fx.h"

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/types/gbv.h"
#include "core/types/vectors.h"
#include "effects/animation_player.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kDefaultLifeTime = 0.701f;
constexpr float kAfterClip = 0.001f;
constexpr int kOutLineMargin = 40;
constexpr int kInnerFillMargin = 12;

}  // namespace

UILCAnimFx::UILCAnimFx() {
  f_LifeTime = kDefaultLifeTime;
  GBV::CalcPivotZero();
}

void UILCAnimFx::Init() {
  BaseVfx::Init();
  const std::vector<Sprite*> found = GetNode().GetAllInChildren<Sprite>();
  sprites.assign(found.begin(), found.end());
  anim = GetNode().GetInChildren<AnimationPlayer>();
  // Lets the clip reach its end before the life time is over. Without a player the constructor's
  // default stays.
  if (anim) f_LifeTime = anim->Length() + kAfterClip;
}

void UILCAnimFx::OnStart() {
  if (!isTest) return;
  SetPosition(0, 0, GBV::boardCountX, false);
  StartScaledTestFx(true);
}

void UILCAnimFx::Play() {
  BaseVfx::Play();
  if (anim) anim->Play();
}

void UILCAnimFx::Stop() {
  BaseVfx::Stop();
  if (anim) anim->Stop();
}

void UILCAnimFx::SetPosition(int x, int y, int size, bool vertical) {
  // Size and direction go first, because the position is computed from them.
  SetSize(size);
  SetVertical(vertical);
  SetPosition(x, y);
}

void UILCAnimFx::SetPosition(int x, int y) { GetNode().SetLocalPosition(MiddleOf(x, y, innerCount, isVertical)); }

Vec3 UILCAnimFx::MiddleOf(int x, int y, int inner_count, bool vertical) {
  // Half the steps between the first and last tile lead to the middle: nine tiles from x = 0 make
  // 8 steps, so the middle is at x = 4.
  const Vec2 middle = Vec2(x, y) + (vertical ? VT2::Up : VT2::Right) * (inner_count * 0.5f);
  return Vec3(Vec2(GBV::pos0X, GBV::pos0Y) + middle * static_cast<float>(GameManager::TileSize), 0);
}

void UILCAnimFx::SetVertical(bool vertical) {
  isVertical = vertical;
  GetNode().SetRotation(vertical ? QTN::Right : Quat());
}

void UILCAnimFx::SetSize(int size) {
  innerCount = size - 1;
  const int length = size * GameManager::TileSize;
  for (Sprite* sprite : sprites) {
    const std::string& name = sprite->GetNode().Name();
    // Sprites are told apart by their nodes' names, so renaming one in the template gives it width
    // 0.
    sprite->SetWidth(name == "OutLine" ? length + kOutLineMargin : name == "InnerFill" ? length + kInnerFillMargin : 0);
  }
}

Routine UILCAnimFx::Coroutine_EffectPlay() {
  // The routine is not the sweep's own, and may outlast it.
  const Handle<Node> sweep = GetNode();
  Play();
  co_await Seconds(f_LifeTime);
  if (sweep) ObjectPoolManager::Instance().Recycle(sweep);
}
