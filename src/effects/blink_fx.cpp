/*
 * Runs a tween from one end of a range to the other and, when it completes, starts the opposite
 * one, so the pulse goes on until Stop cancels the current tween. Subclasses supply the range and
 * decide what the value is applied to.
 */
#include "effects/blink_fx.h"

#include "effects/base_vfx.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kTestBlinkTime = 5.0f;
constexpr float kTestPause = 1.0f;

}  // namespace

void BlinkFx::OnCreate() {
  sprtMain = GetNode().Get<Sprite>();
  // A copy of its own, so that brightness set here does not reach other sprites that share the
  // material.
  if (sprtMain && sprtMain->GetMaterial()) sprtMain->SetMaterial(sprtMain->GetMaterial()->Copy());
}

void BlinkFx::MinToMax() { Swing(Range().x, Range().y, Ease::OutCirc, &BlinkFx::MaxToMin); }

void BlinkFx::MaxToMin() { Swing(Range().y, Range().x, Ease::InCirc, &BlinkFx::MinToMax); }

void BlinkFx::Swing(float from, float to, Ease ease, void (BlinkFx::*next)()) {
  if (!sprtMain) return;
  ltBlink = Tween::Value(GetNode(), from, to, blinkTime, [this](float value) { Apply(std::abs(value)); });
  ltBlink->SetEase(ease).OnComplete([this, next] { (this->*next)(); });
}

void BlinkFx::Stop() {
  Tween::Cancel(ltBlink);
  if (sprtMain) Apply(0);
}

Routine BlinkFx::TestFx() {
  return PlayInTurns([this] { Play(); }, kTestBlinkTime, [this] { Stop(); }, kTestPause);
}

void BlinkFx::StartTestFx() {
  if (IsInEffectTestScene()) StartRoutine(TestFx(), "TestFx");
}

void UIBlinkAddFx::OnStart() {
  if (isTest) StartTestFx();
}

void UIBlinkAddFx::Play() {
  // A second tween would drive the alpha alongside the first, so a Play during a pulse is ignored.
  if (!ltBlink) MinToMax();
}

void UIBlinkAddFx::Apply(float value) { sprtMain->SetColor(WithAlpha(kWhite, value)); }

void UIBlinkBrightFx::OnStart() {
  if (isTest) StartTestFx();
}

void UIBlinkBrightFx::Apply(float value) {
  if (sprtMain->GetMaterial()) sprtMain->GetMaterial()->SetFloat("_Brightness_Fade_1", value);
}
