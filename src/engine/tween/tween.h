// Free tweens: fire, perhaps keep a handle, and forget.
//
//   turning_ = Tween::RotateAround(node, {0, 0, 1}, -90, 0.1f).SetEase(Ease::OutQuad).OnComplete([this] { ... });
//
// A tween goes on while its node is inactive and ends, without completing, when the node is destroyed. It starts from
// where the node is when its delay is over. Its handle reads as null from the moment it completes or is cancelled.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/bezier_path.h"
#include "engine/tween/ease.h"

class Tween final : public Object {
 public:
  static constexpr int kForever = -1;

  ~Tween() override;

  // Starting; all are linear until told otherwise.
  static Tween& Value(Node& node, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween& Move(Node& node, Vec3 world_position, float seconds);
  static Tween& MoveLocal(Node& node, Vec3 position, float seconds);
  static Tween& MoveLocalX(Node& node, float x, float seconds);
  static Tween& MoveLocalY(Node& node, float y, float seconds);
  static Tween& MoveAlong(Node& node, const BezierPath& world_path, float seconds);
  static Tween& MoveLocalAlong(Node& node, const BezierPath& path, float seconds);
  static Tween& Scale(Node& node, Vec3 scale, float seconds);
  static Tween& Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
  static Tween& ScaleAxis(Node& node, int axis, float scale, float seconds);  // 0, 1, 2 for x, y, z
  static Tween& RotateLocal(Node& node, Vec3 euler_degrees, float seconds);   // each angle the short way round
  static Tween& RotateAround(Node& node, Vec3 local_axis, float degrees, float seconds);

  // Setting up
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetRepeat(int runs);     // runs in all, or kForever; each starts from the start again
  Tween& SetPingPong(int trips);  // trips there and back, or kForever
  Tween& OnComplete(Action action);
  // Shows a new value only once a beat of that many seconds of play (see Clock::IsNewBeat); the last one always.
  Tween& SetBeat(double seconds);

  // Cancelling leaves the node where it is and calls nothing.
  static void Cancel(Tween* tween);
  static void Cancel(const Node& node);
  static void CancelAll();
  static bool IsTweening(const Node& node);

  // For the main loop.
  static void UpdateAll();

 private:
  // Applies a share of the way. It is made when the delay is over, and so knows where the way starts.
  using Step = std::function<void(float)>;
  using Prepare = std::function<Step(Node&)>;

  Tween(Node& node, float seconds, Prepare prepare) : node_(node), seconds_(seconds), prepare_(std::move(prepare)) {
    ++node.tweens_;
  }

  static Tween& Add(Node& node, float seconds, Prepare prepare);
  static Tween& Axis(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to, float seconds);
  static Tween& Vector(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float seconds);

  bool IsOver() const { return !IsAlive(Identity()) || !node_; }
  void Advance(float seconds);

  Handle<Node> node_;
  float seconds_;
  Prepare prepare_;
  Step step_;
  Action on_complete_;
  Ease ease_ = Ease::Linear;
  double elapsed_ = 0.0;  // below 0 during the delay
  int runs_ = 1;
  bool ping_pong_ = false;
  double beat_ = 0.0;
  double shown_beat_ = -1.0;
};
