/*
 * Writes float properties of widgets' materials as time passes. The frame-stepped effects gather
 * frame time in `delta`; once it covers a frame period they write the current frame's value, then
 * let NextFrameIndex move on and tell whether the runs are done, which ends the effect. Recall
 * effects share `playCount`, so that the first one played does the writing. The shiny component
 * instead loops a routine that starts a tween.
 */
#include "effects/shaders/shader_fx.h"

#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace {

constexpr std::string_view kBrightness = "_Brightness_Fade_1";
constexpr float kRecallTestPause = 2.5f;
constexpr float kLongestCatchUp = 1.0f;  // seconds of frames that a reveal steps through after a hitch
constexpr float kShineTime = 2.2f;
constexpr float kShineLead = 1.5f;
constexpr float kShineRest = 0.5f;
constexpr int kShineDepthRise = 2000;

}  // namespace

void SteppedFx::Play() {
  BaseVfx::Play();
  frameIdx = repeatIdx = 0;
}

// The whole part counts the finished runs and the fraction is the place in the current one: with
// 15 frames, the fifteenth call wraps `frameIdx` to 0 and returns 1.0.
float SteppedFx::NextFrameIndex() {
  if (++frameIdx >= totalFrame) {
    frameIdx = 0;
    ++repeatIdx;
  }
  return Shading() + repeatIdx;
}

// UIRecallOpenAnimFx

void UIRecallOpenAnimFx::OnStart() {
  if (IsTestingInScene(isTest)) StartTestFx(kRecallTestPause);
}

void UIRecallOpenAnimFx::Play() {
  SteppedFx::Play();
  if (playCount++ == 0) mainTile = true;
}

void UIRecallOpenAnimFx::Stop() {
  BaseVfx::Stop();
  SetFloat(kBrightness, 0);
  mainTile = false;
  playCount = 0;
}

// A main tile that left in mid-play would keep every later one from taking over.
void UIRecallOpenAnimFx::OnDisable() {
  if (mainTile) Stop();
}

void UIRecallOpenAnimFx::OnUpdate() {
  if (!isActive || !mainTile) return;
  delta += std::min(kLongestCatchUp, Clock::DeltaTime());
  while (delta > Rate()) {
    delta -= Rate();
    SetFloat(kBrightness, Shading());
    // With one repeat of 15 frames, the fifteenth step returns 1.0, which is not above 1, so a
    // sixteenth step writes the 0 of the wrapped frame before the effect ends.
    if (NextFrameIndex() > repeatCount && repeatCount > 0) return FinishAndRecycle();
  }
}

// UIShaderAnimFx

void UIShaderAnimFx::OnCreate() {
  f_LifeTime = Rate() * (totalFrame + 1);
  if (fieldName.empty() || !textureMain) return LogBadTemplate(GetNode());
  CopyMaterial();
}

void UIShaderAnimFx::OnUpdate() {
  if (!isActive || fieldName.empty() || !textureMain) return;
  delta += Clock::DeltaTime();
  // Takes at most one step an update; what is left after a hitch stays in `delta` for the next
  // updates.
  if (delta < Rate()) return;
  delta -= Rate();
  GameLog::Log(Helper::GetAppendString("<color=red>Frame Index: {0}</color>", frameIdx));
  SetFloat(fieldName, Value());
  if (NextFrameIndex() >= repeatCount && repeatCount > 0) FinishAndRecycle();
}

float UIShaderAnimFx::Value() const {
  if (!returnToZero) return Shading();
  // With 15 frames the value climbs to 14/15 at frame 7, holds it at frame 8 and falls to 2/15 at
  // frame 14.
  const bool rising = frameIdx <= totalFrame / 2;
  const float value = 2 * (rising ? Shading() : 1 - Shading());
  GameLog::Log(Helper::GetAppendString("<color=red>{0}</color> {1}", rising ? "Inc" : "Dec", value));
  return value;
}

// UIShaderSineAnimFx

void UIShaderSineAnimFx::OnCreate() {
  f_LifeTime = cycleTime * repeatCount + 0.0001f;
  CopyMaterial();
}

void UIShaderSineAnimFx::Play() {
  BaseVfx::Play();
  GameLog::Log("<color=red>Play </color>");
  SetFloat(fieldName, static_cast<float>(Clock::GameTime()));
  PlayTime = 0;
}

void UIShaderSineAnimFx::Stop() {
  BaseVfx::Stop();
  GameLog::Log("<color=red>Stop </color>");
}

void UIShaderSineAnimFx::OnUpdate() {
  if (isActive && (PlayTime += Clock::DeltaTime()) > f_LifeTime) Stop();
}

// The holders

void UIShaderIdleFx::OnCreate() {
  f_LifeTime = lifeTime;
  if (textureMain) textureMain->SetDepth(ToInt(E_IngameDepth::DolEffect));
}

void UIShaderAloneFx::OnCreate() {
  f_LifeTime = 0.8f;
  textureMain = GetNode().Get<Widget>();
  CopyMaterial();
}

// The components

void UIShinyTexture::OnCreate() {
  textureMain = GetNode().Get<Widget>();
  if (!textureMain) return LogBadTemplate(GetNode());
  textureMain->SetDepth(textureMain->Depth() + kShineDepthRise);
}

void UIShinyTexture::Play() {
  if (animDest) return;
  const auto shine = [this](float position) { SetMaterialFloat(textureMain, "_ShinyFX_Pos_1", position); };
  animDest = Tween::Value(GetNode(), -0.5f, 1, kShineTime, shine).SetEase(Ease::OutCubic).SetRepeat(repeatCount);
}

Routine UIShinyTexture::PlayShiny() {
  while (true) {
    co_await Seconds(kShineLead);
    Play();
    // Outlasts the tween, as Play does nothing while `animDest` still holds one. By default a
    // round takes 1.5 + 2 * 2.2 + 0.5 = 6.4 s.
    co_await Seconds(kShineTime * repeatCount + kShineRest);
  }
}

void _ShaderTester::OnUpdate() {
  SetMaterialFloat(GetNode().Get<Widget>(), variable, std::abs(std::sin(Clock::GameTime() * Speed)) * Mul);
}
