/*
 * Keeps the free tweens in one list and moves them on in UpdateAll. A starter stores a function
 * that Advance calls once the delay is over; it reads the start value and returns the step that
 * writes each new value to the node. Cancelling and completing only expire a tween, and UpdateAll
 * erases it after its pass, so callbacks may start or cancel tweens while the list is being
 * walked.
 */
#include "engine/tween/tween.h"

#include "engine/base/clock.h"
#include "engine/base/lasting.h"

namespace {

// Rounding in the sum of the frame times must not cost a frame.
constexpr double kTolerance = 1e-4;

std::vector<std::unique_ptr<Tween>>& Tweens() { return Lasting<std::vector<std::unique_ptr<Tween>>>(); }

}  // namespace

Tween& Tween::Add(Node& node, float seconds, Prepare prepare) {
  // The list holds pointers, so the returned reference stays good when the list grows. It ends
  // when UpdateAll erases the tween.
  return *Tweens().emplace_back(new Tween(node, seconds, std::move(prepare)));
}

Tween& Tween::Vector(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float seconds) {
  return Add(node, seconds, [=](Node& target) -> Step {
    return [=, &target, from = (target.*get)()](float t) { (target.*set)(glm::mix(from, to, t)); };
  });
}

Tween& Tween::Axis(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to, float seconds) {
  return Add(node, seconds, [=](Node& target) -> Step {
    return [=, &target, from = (target.*get)()[axis]](float t) {
      // The whole vector is read anew at each step and only one axis replaced, so MoveLocalX and
      // MoveLocalY can run on one node together.
      Vec3 value = (target.*get)();
      value[axis] = std::lerp(from, to, t);
      (target.*set)(value);
    };
  });
}

Tween& Tween::Value(Node& node, float from, float to, float seconds, std::function<void(float)> apply) {
  return Add(node, seconds, [=](Node&) -> Step { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

Tween& Tween::Move(Node& node, Vec3 world_position, float seconds) {
  return Vector(node, &Node::Position, &Node::SetPosition, world_position, seconds);
}

Tween& Tween::MoveLocal(Node& node, Vec3 position, float seconds) {
  return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween& Tween::MoveLocalX(Node& node, float x, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween& Tween::MoveLocalY(Node& node, float y, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween& Tween::MoveAlong(Node& node, const BezierPath& world_path, float seconds) {
  // The path is copied into the function, so the caller's own may go. The node is only referred
  // to, which holds because Advance does not run for a tween whose node is gone.
  return Value(node, 0.0f, 1.0f, seconds, [=, &node](float t) { node.SetPosition(world_path.Point(t)); });
}

Tween& Tween::MoveLocalAlong(Node& node, const BezierPath& path, float seconds) {
  return Value(node, 0.0f, 1.0f, seconds, [=, &node](float t) { node.SetLocalPosition(path.Point(t)); });
}

Tween& Tween::Scale(Node& node, Vec3 scale, float seconds) {
  return Vector(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween& Tween::ScaleAxis(Node& node, int axis, float scale, float seconds) {
  return Axis(node, &Node::LocalScale, &Node::SetLocalScale, axis, scale, seconds);
}

Tween& Tween::RotateLocal(Node& node, Vec3 euler_degrees, float seconds) {
  return Add(node, seconds, [=](Node& target) -> Step {
    const Vec3 from = EulerAngles(target.LocalRotation());
    Vec3 turn = euler_degrees - from;
    // Brings each angle into -180 to 180: from 350 to 10 the difference of -340 becomes 20.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0f);
    return [=, &target](float t) { target.SetLocalRotation(Euler(from + turn * t)); };
  });
}

Tween& Tween::RotateAround(Node& node, Vec3 local_axis, float degrees, float seconds) {
  return Add(node, seconds, [=](Node& target) -> Step {
    return [=, &target, from = target.LocalRotation()](float t) {
      // Each step turns from the stored start, so rounding does not build up, and the angle itself
      // is scaled, so turns beyond 180 degrees go all the way. Multiplying on the right makes the
      // axis the node's own.
      target.SetLocalRotation(from * AngleAxis(degrees * t, local_axis));
    };
  });
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetBeat(double seconds) {
  beat_ = seconds;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // This replaces the time passed so far, so it belongs to the setting up, before the first
  // update.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::SetRepeat(int runs) {
  // A count of 0 still gives one run.
  runs_ = runs < 0 ? kForever : std::max(runs, 1);
  return *this;
}

Tween& Tween::SetPingPong(int trips) {
  ping_pong_ = true;
  // Three trips make six runs. kForever doubles to -2, which SetRepeat still takes as forever.
  return SetRepeat(2 * trips);
}

Tween& Tween::OnComplete(Action action) {
  on_complete_ = std::move(action);
  return *this;
}

void Tween::Cancel(Tween* tween) {
  if (tween) tween->Expire();
}

Tween::~Tween() {
  // The handle reads null once the node is destroyed, and then there is no count left to lower.
  if (Node* node = node_) --node->tweens_;
}

// A node counts its tweens, so that the many nodes that have none, as every stone that is cleared, look through none.
void Tween::Cancel(const Node& node) {
  if (node.tweens_ == 0) return;
  for (const auto& tween : Tweens()) {
    if (tween->node_ == &node) tween->Expire();
  }
}

void Tween::CancelAll() {
  for (const auto& tween : Tweens()) tween->Expire();
}

bool Tween::IsTweening(const Node& node) {
  // The count still includes tweens that are over but not yet erased, so it can rule tweening out
  // but not prove it.
  return node.tweens_ > 0 && std::any_of(Tweens().begin(), Tweens().end(),
                                         [&](auto& tween) { return !tween->IsOver() && tween->node_ == &node; });
}

// A tween started from a callback of this pass takes its first step in the next frame.
void Tween::UpdateAll() {
  auto& tweens = Tweens();
  // The count is fixed beforehand and the list is indexed, since a callback may add tweens and
  // make the list move its storage.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    if (tween.IsOver()) continue;
    try {
      tween.Advance(Clock::DeltaTime());
    } catch (...) {
      // An error ends this tween alone; the rest of the pass goes on.
      LogCaughtError("a tween");
      tween.Expire();
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  // Time left over from the delay is kept and counts towards the first step.
  if (elapsed_ < kTolerance) return;
  if (!step_) step_ = prepare_(*node_);

  // With 2 runs of 0.5 seconds, 0.75 seconds give progress 1.5, so run 1 at t = 0.5. On completion
  // progress is 2 but run stays 1, so t is exactly 1 and not the 0 of a third run.
  const bool complete = runs_ != kForever && elapsed_ + kTolerance >= static_cast<double>(seconds_) * runs_;
  const double progress = complete ? runs_ : elapsed_ / std::max<double>(seconds_, kTolerance);
  const double run = complete ? runs_ - 1 : std::floor(progress);
  const auto t = static_cast<float>(progress - run);
  if (complete || Clock::IsNewBeat(beat_, shown_beat_)) {
    // Odd runs of a ping-pong go backwards: t = 0.25 is eased as 0.75.
    step_(Eased(ease_, ping_pong_ && std::fmod(run, 2.0) == 1.0 ? 1.0f - t : t));
  }

  // The step may itself have cancelled the tween or destroyed the node, and then nothing is
  // reported as complete.
  if (!complete || IsOver()) return;
  // Expiring comes first, so the callback already sees the handle as null and can store a new
  // tween in it.
  Expire();
  if (on_complete_) on_complete_();
}
