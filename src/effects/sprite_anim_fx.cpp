/*
 * Plays a child's frame animation as an effect, and takes the effect's life time and looping from
 * it. OnCreate sets the animation up and hands its sprite to the subclass's Prepare, which picks
 * the depth, flip or turn for that instance. Without an animation Prepare is not called, and Play
 * and Stop do just the base's part.
 */
#include "effects/sprite_anim_fx.h"

#include "core/types/vectors.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kLastFrameTime = 0.01f;
constexpr float kRepeatTestPause = 0.5f;

bool CoinFlip() { return Random::Int(0, 2) == 1; }
Flip AnyFlip() { return static_cast<Flip>(Random::Int(0, ToInt(Flip::Both) + 1)); }

}  // namespace

void FrameAnimFx::OnCreate() {
  anim = GetNode().GetInChildren<SpriteChangeAnimation>();
  if (!anim) return;
  anim->SetInfo();
  // Has to come before Prepare, which may shorten the life time it finds here.
  f_LifeTime = anim->GetLifeTime();
  b_Loop = anim->IsLoop;
  Prepare(anim->GetSprite());
}

void FrameAnimFx::Play() {
  BaseVfx::Play();
  if (anim) anim->ResetToBeginning();
}

void FrameAnimFx::Stop() {
  BaseVfx::Stop();
  if (!anim) return;
  anim->ResetToBeginning();
  anim->Pause();
}

void UISpriteAnimFx::Prepare(Sprite& sprite) { sprite.SetDepth(ToInt(E_IngameDepth::DolEffect)); }

void UISpriteAnimFx::OnStart() { StartScaledTestFx(isTest); }

void UIRandRotateAnimFx::Prepare(Sprite& sprite) { sprite.SetFlip(CoinFlip() ? Flip::Vertically : Flip::Nothing); }

void UIRandRotateAnimFx::Play() {
  // Turns the effect's own node, while Prepare flips the sprite, so the two variations add up.
  GetNode().SetLocalRotation(Euler(0, 0, Random::Int(180, 360)));
  FrameAnimFx::Play();
}

void UIRandRotateAnimFx::OnStart() {
  if (IsTestingInScene(isTest)) StartTestFx();
}

void UIRandSpriteAnimFx::Prepare(Sprite& sprite) {
  sprite.GetNode().SetLocalRotation(CoinFlip() ? QTN::Left : Quat());
  sprite.SetFlip(AnyFlip());
  // Cuts the last frame's time to 0.01 s: ten frames at 30 a second last 0.333 s, and the effect
  // 0.31 s.
  f_LifeTime += kLastFrameTime - 1.0f / anim->FPS;
}

void UIRandSpriteAnimFx::OnStart() {
  if (IsTestingInScene(isTest)) StartTestFx();
}

void UIRandSpriteRepeatFx::Play() {
  FrameAnimFx::Play();
  if (!anim || fadeRate <= 0 || fadeRate >= 1) return;
  const auto set_alpha = [this](float alpha) { anim->GetSprite().SetAlpha(alpha); };
  set_alpha(1);
  // An earlier play's fade would go on lowering the alpha that was just set back to 1. The new one
  // waits for `fadeRate` of the life time and fills the rest: of 1 s, 0.8 s opaque and 0.2 s
  // fading.
  Tween::Cancel(fade_);
  fade_ = Tween::Value(GetNode(), 1, 0, f_LifeTime * (1 - fadeRate), set_alpha).SetDelay(f_LifeTime * fadeRate);
}

void UIRandSpriteRepeatFx::OnStart() {
  if (IsTestingInScene(isTest)) StartRoutine(TestFx(), "TestFx");
}

Routine UIRandSpriteRepeatFx::TestFx() {
  while (true) {
    co_await Seconds(kRepeatTestPause);
    Play();
    co_await Seconds(f_LifeTime);
  }
}

void UIRandSpriteRotateFx::Prepare(Sprite& sprite) {
  sprite.GetNode().SetLocalRotation(Euler(0, 0, Random::Float(0, 120)));
  sprite.SetFlip(AnyFlip());
}

void UIRandSpriteRotateFx::OnStart() {
  if (IsTestingInScene(isTest)) StartTestFx();
}
