/*
 * Runs the tweens that are components. Enabling one puts it in a shared list, and UpdateAll
 * advances the active ones and drops the rest. The state of each is a factor between 0 and 1,
 * which moves up or down with the direction and is eased and handed to the kind's Apply.
 */
#include "engine/tween/tween_components.h"

#include "engine/base/clock.h"
#include "engine/base/lasting.h"
#include "engine/ui/widget.h"

namespace {

// Rounding in the sum of the steps must not cost a frame.
constexpr float kTolerance = 1e-4f;

// Handles let a component be destroyed without leaving the list; UpdateAll drops those that read
// null.
std::vector<Handle<TweenComponent>>& Running() { return Lasting<std::vector<Handle<TweenComponent>>>(); }

}  // namespace

// The factor stays as it is, so reversing halfway turns back from there.
void TweenComponent::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
  factor_ = forward_ ? 0.0f : 1.0f;
  waited_ = 0.0f;
  Apply(Eased(ease, factor_));
}

void TweenComponent::Restart() {
  // The direction must be set first, as ResetToBeginning chooses its end by it.
  PlayForward();
  ResetToBeginning();
}

void TweenComponent::Finish() {
  if (!Enabled()) return;
  factor_ = forward_ ? 1.0f : 0.0f;
  Apply(Eased(ease, factor_));
  SetEnabled(false);
}

void TweenComponent::Reuse(float seconds) {
  duration = seconds;
  delay = 0.0f;
  ease = Ease::Linear;
  style = Style::Once;
  on_finished = nullptr;
  step = 0.0;
  factor_ = 0.0f;
  waited_ = 0.0f;
  PlayForward();
}

void TweenComponent::OnEnable() {
  // A component switched off and on again between two updates is still listed, and must not be
  // listed twice, or it would run at double speed.
  if (!std::exchange(listed_, true)) Running().push_back(this);
}

// The factor is kept: enabled again, the tween waits out its delay and goes on from where it
// stopped.
void TweenComponent::OnDisable() { waited_ = 0.0f; }

void TweenComponent::UpdateAll() {
  auto& running = Running();
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    TweenComponent* tween = running[i];
    if (tween && tween->IsActiveAndEnabled()) Guarded("a tween", [=] { tween->Advance(Clock::DeltaTime()); });
  }
  // The test also stores its result in the flag, so flag and list agree and a later OnEnable can
  // list the component again.
  std::erase_if(running,
                [](TweenComponent* tween) { return !tween || !(tween->listed_ = tween->IsActiveAndEnabled()); });
}

void TweenComponent::Advance(float seconds) {
  // The part of this frame that the delay uses up. With 0.01 seconds of delay left, a frame of
  // 0.02 moves the factor by the other 0.01.
  const float waiting = std::clamp(delay - waited_, 0.0f, seconds);
  waited_ += waiting;
  // The value is shown during the delay too, so the node already stands at its start.
  if (waiting == seconds) {
    if (Clock::IsNewBeat(step, shown_beat_)) Apply(Eased(ease, factor_));
    return;
  }

  factor_ += (forward_ ? 1.0f : -1.0f) * (seconds - waiting) / std::max(duration, kTolerance);
  const bool at_end = forward_ ? factor_ >= 1.0f - kTolerance : factor_ <= kTolerance;
  if (at_end && style == Style::Once) {
    // Finish disables the component before the callback runs, so the callback can start it again.
    Finish();
    return Run(on_finished);
  }
  // The overshoot carries over, which keeps the pace even: 1.05 goes on at 0.05.
  if (at_end && style == Style::Loop) factor_ = Clamp01(factor_ + (forward_ ? -1.0f : 1.0f));
  if (at_end && style == Style::PingPong) {
    // The overshoot is reflected at the end: 1.05 becomes 0.95 on the way back.
    factor_ = Clamp01(forward_ ? 2.0f - factor_ : -factor_);
    forward_ = !forward_;
  }
  if (Clock::IsNewBeat(step, shown_beat_)) Apply(Eased(ease, factor_));
}

float TweenAlpha::Read(Node& node) {
  const Panel* panel = node.Get<Panel>();
  return panel ? panel->Alpha() : node.GetOrAdd<Widget>().Alpha();
}

void TweenAlpha::Write(Node& node, float alpha) {
  if (Panel* panel = node.Get<Panel>()) return panel->SetAlpha(alpha);
  node.GetOrAdd<Widget>().SetAlpha(alpha);
}

void TweenAlpha::Put(float alpha) {
  // Looked for the first time, and again whenever the node's components changed: a panel added later takes over.
  if (components_ != GetNode().Components().size() || (!panel_ && !widget_)) {
    panel_ = GetNode().Get<Panel>();
    widget_ = panel_ ? nullptr : &GetNode().GetOrAdd<Widget>();
    // Counted last, because GetOrAdd may just have added a widget.
    components_ = GetNode().Components().size();
  }
  if (Panel* panel = panel_) return panel->SetAlpha(alpha);
  widget_->SetAlpha(alpha);
}

Color TweenColor::Read(Node& node) { return node.GetOrAdd<Widget>().GetColor(); }
void TweenColor::Write(Node& node, Color color) { node.GetOrAdd<Widget>().SetColor(color); }

TweenTransform& TweenTransform::Begin(Node& node, float seconds, Node* from, Node* to) {
  auto& tween = node.GetOrAdd<TweenTransform>();
  tween.from = from;
  tween.to = to;
  // A reused component must forget its earlier start; Apply records a new one when it first runs.
  tween.start_.reset();
  tween.Reuse(seconds);
  return tween;
}

void TweenTransform::Apply(float t) {
  // Without a target the node stays put, but the time runs on and `on_finished` is still called.
  if (!to) return;
  Node& node = GetNode();
  // Recorded even when `from` is set, to start from should that node go away.
  if (!start_) start_ = PoseOf(node);
  const Pose start = from ? PoseOf(*from) : *start_;
  const Pose end = PoseOf(*to);
  node.SetPosition(glm::mix(start.position, end.position, t));
  node.SetRotation(Slerp(start.rotation, end.rotation, t));
  node.SetLocalScale(glm::mix(start.scale, end.scale, t));
}
