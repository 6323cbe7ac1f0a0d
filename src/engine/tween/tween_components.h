// Tweens that sit on a node, as part of a layout or started with Begin(). They run while their node is active and they
// are enabled, and disable themselves at the end. A new one plays as soon as it wakes.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

class Panel;
class Widget;

class TweenComponent : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  // Shows the first value of the present direction; the delay passes anew.
  void ResetToBeginning();

  // From the very start, forward.
  void Restart();

  // Jumps to the last value and stops, without calling `on_finished`.
  void Finish();

  void OnEnable() override;
  void OnDisable() override;

  // For the main loop.
  static void UpdateAll();

  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  Style style = Style::Once;
  Action on_finished;
  // Seconds of play between the values shown, or 0 for a new one every frame (see Clock::IsNewBeat).
  double step = 0.0;

 protected:
  // Shows the value at that share of the way.
  virtual void Apply(float t) = 0;

  // Back to the settings of a new tween, for Begin().
  void Reuse(float seconds);

 private:
  void Play(bool forward);
  void Advance(float seconds);

  float factor_ = 0.0f;
  float waited_ = 0.0f;
  double shown_beat_ = -1.0;
  bool forward_ = true;
  bool listed_ = false;
};

// A tween between two values of something that `Kind` can read from and write to a node.
template <class Kind, class Value>
class TweenBetween : public TweenComponent {
 public:
  // Goes from the present value to `to`, in place of the node's running tween of this kind. The result can still be
  // changed (`from`, `ease`, `delay`, `on_finished`); it first shows in this frame's picture.
  static Kind& Begin(Node& node, float seconds, Value to) { return Begin(node, seconds, Kind::Read(node), to); }
  static Kind& Begin(Node& node, float seconds, Value from, Value to) {
    Kind& tween = node.GetOrAdd<Kind>();
    tween.from = from;
    tween.to = to;
    tween.Reuse(seconds);
    return tween;
  }

  Value from{};
  Value to{};

 protected:
  void Apply(float t) final { static_cast<Kind&>(*this).Put(glm::mix(from, to, t)); }

  // A kind may hide this with a quicker way to its own node.
  void Put(Value value) { Kind::Write(GetNode(), value); }
};

// The alpha of the node's widget or panel. A node that has neither gets an empty widget, which fades its children.
class TweenAlpha final : public TweenBetween<TweenAlpha, float> {
  friend TweenBetween;

 public:
  static float Read(Node& node);
  static void Write(Node& node, float alpha);

 private:
  // Hundreds fade at once, each every frame: what it fades is looked for among the node's components only when they
  // change.
  void Put(float alpha);

  Handle<Panel> panel_;
  Handle<Widget> widget_;
  size_t components_ = 0;  // on the node when they were found
};

// The colour of the node's widget.
class TweenColor final : public TweenBetween<TweenColor, Color> {
 public:
  static Color Read(Node& node);
  static void Write(Node& node, Color color);
};

class TweenPosition final : public TweenBetween<TweenPosition, Vec3> {
 public:
  static Vec3 Read(Node& node) { return node.LocalPosition(); }
  static void Write(Node& node, Vec3 position) { node.SetLocalPosition(position); }
};

class TweenScale final : public TweenBetween<TweenScale, Vec3> {
 public:
  static Vec3 Read(Node& node) { return node.LocalScale(); }
  static void Write(Node& node, Vec3 scale) { node.SetLocalScale(scale); }
};

// Local Euler angles, in degrees.
class TweenRotation final : public TweenBetween<TweenRotation, Vec3> {
 public:
  static Vec3 Read(Node& node) { return EulerAngles(node.LocalRotation()); }
  static void Write(Node& node, Vec3 degrees) { node.SetLocalRotation(Euler(degrees)); }
};

// Takes its node from the place, rotation and scale of one node to those of another, following both as they move.
class TweenTransform final : public TweenComponent {
 public:
  // Without `from`, it starts where the node is.
  static TweenTransform& Begin(Node& node, float seconds, Node* from, Node* to);

  Handle<Node> from;
  Handle<Node> to;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  static Pose PoseOf(const Node& node) { return {node.Position(), node.Rotation(), node.LocalScale()}; }
  void Apply(float t) override;

  std::optional<Pose> start_;
};
