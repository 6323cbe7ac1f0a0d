/*
 * Creates a label under its own node and rewrites its text on every update from a running average
 * of the frame time.
 */
#include "core/util/fps_display.h"

#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace {

constexpr float kSmoothing = 0.1f;
constexpr Vec2 kFromCorner = {-200.0f, 20.0f};
constexpr Vec2 kSize = {100.0f, 20.0f};
constexpr int kFontSize = 20;

}  // namespace

void FPSDisplay::OnCreate() {
  label_ = GetNode().AddChild("FPS").Add<Label>();
  label_->GetNode().SetLocalPosition(kScreenSize.x / 2 + kFromCorner.x, -kScreenSize.y / 2 + kFromCorner.y);
  label_->SetPivot(Pivot::TopLeft);
  label_->SetSize(kSize);
  label_->SetOverflow(Overflow::ResizeFreely);
  label_->SetFontSize(kFontSize);
  label_->SetColor(Rgb(0x0000ff));
}

void FPSDisplay::OnUpdate() {
  // Closes a tenth of the gap each frame: starting at 0, frames of 20 ms give 2 ms, then 3.8 ms,
  // so the first readings are too low.
  deltaTime += (Clock::DeltaTime() - deltaTime) * kSmoothing;
  label_->SetText(Helper::GetAppendString("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}
