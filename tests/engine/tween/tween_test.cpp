/*
 * Checks easing curves, paths walked by length, free tweens and tween components by running frames
 * and comparing node values at known times. Free tweens go on while their node is hidden, whereas
 * components pause with it. Both kinds can be tied to a beat, so that they change on shared
 * frames.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_components.h"
#include "engine/ui/widget.h"
#include "support/frames.h"

namespace {

TEST(Ease, CurvesHitTheirKnownValues) {
  // Most values follow by hand: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and OutCirc at 0.2 is the
  // root of 1 - 0.8^2, which is 0.6. Punch and Shake end at 0, so they bring a value back to where
  // it started.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::InQuad, 0.5f, 0.25f}, {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutCirc, 0.2f, 0.6f}, {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::OutElastic, 1.0f, 1.0f},
      {Ease::Punch, 1.0f, 0.0f},   {Ease::Shake, 0.75f, -1.0f},        {Ease::Shake, 1.0f, 0.0f},
  };
  for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-4f) << static_cast<int>(ease);
}

TEST(BezierPath, IsWalkedByLength) {
  // With three points at zero the plain curve is 100 * t^3, only about 1.6 at a quarter. Walked by
  // length it must be at 25.
  const BezierPath path({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {100, 0, 0});
  EXPECT_NEAR(path.Point(0.25f).x, 25, 0.2f);
  EXPECT_EQ(path.Point(1).x, 100);
}

TEST(Tween, StartsAfterItsDelayAndGoesOnWhileInactive) {
  Node& node = Node::Create();
  int completions = 0;
  const Handle<Tween> tween = Tween::MoveLocalX(node, 30, 0.4f).SetDelay(0.2f).OnComplete([&] { ++completions; });
  node.Hide();
  RunSeconds(0.2);
  // The start is read when the delay ends, not when the tween is made: halfway from 10 to 30 is
  // 20, where a start from 0 would give 15.
  node.SetLocalPosition(10, 0);
  RunSeconds(0.2);
  EXPECT_NEAR(node.LocalPosition().x, 20, 1e-3f);
  RunSeconds(0.2);
  EXPECT_EQ(node.LocalPosition().x, 30);
  EXPECT_EQ(completions, 1);
  // A finished tween is gone, and handles to it turn null.
  EXPECT_FALSE(tween);
}

TEST(Tween, RepeatsFromTheStartOrPingPongs) {
  Node& repeating = Node::Create();
  Node& returning = Node::Create();
  // The count covers all runs, so 2 means twice in total: at 1.25 seconds the second run is at 25.
  // One ping-pong is a way there and back.
  Tween::MoveLocalX(repeating, 100, 1).SetRepeat(2);
  Tween::MoveLocalX(returning, 100, 1).SetPingPong(1);
  RunSeconds(1.25);
  EXPECT_NEAR(repeating.LocalPosition().x, 25, 1e-2f);
  EXPECT_NEAR(returning.LocalPosition().x, 75, 1e-2f);
  RunSeconds(1);
  EXPECT_EQ(repeating.LocalPosition().x, 100);
  EXPECT_EQ(returning.LocalPosition().x, 0);
}

TEST(Tween, NeverCompletesOnceCancelledOrDestroyed) {
  const std::function<void(Tween&, Node&)> ends[] = {
      [](Tween& tween, Node&) { Tween::Cancel(&tween); },
      [](Tween&, Node& node) { Tween::Cancel(node); },
      [](Tween&, Node&) { Tween::CancelAll(); },
      [](Tween&, Node& node) { node.Destroy(); },
  };
  for (const auto& end : ends) {
    Node& node = Node::Create();
    const Handle<Tween> tween = Tween::Scale(node, 2.0f, 0.2f).OnComplete([] { ADD_FAILURE(); });
    end(*tween, node);
    // Runs well past the tween's 0.2 seconds, so a completion that slipped through would be
    // reported.
    RunSeconds(0.5);
    EXPECT_FALSE(tween);
  }
}

TEST(Tween, ANodeWhoseTweensEndedCancelsItsNextOnes) {
  Node& node = Node::Create();
  Tween::Scale(node, 2.0f, 0.1f);
  Tween::MoveLocalX(node, 5.0f, 0.1f);
  RunSeconds(0.5);
  EXPECT_FALSE(Tween::IsTweening(node));

  // The node has had tweens before and they are over; a new one must be found by its node all the
  // same.
  Tween::Scale(node, 3.0f, 0.2f).OnComplete([] { ADD_FAILURE(); });
  EXPECT_TRUE(Tween::IsTweening(node));
  Tween::Cancel(node);
  RunSeconds(0.5);
  EXPECT_FALSE(Tween::IsTweening(node));
  // Cancelled before any frame ran, so the scale stays where the first tween left it.
  EXPECT_EQ(node.LocalScale().x, 2.0f);
}

TEST(TweenComponent, ANewOneReplacesTheRunningOneOfItsKind) {
  Node& node = Node::Create();
  TweenPosition::Begin(node, 1, {100, 0, 0}).on_finished = [] { ADD_FAILURE(); };
  TweenScale::Begin(node, 1, Vec3(3));
  RunSeconds(0.5);
  int finished = 0;
  // Starts from where the first one has got to, 50, so half a second later it is at 25. The scale
  // tween is of another kind and runs on undisturbed.
  TweenPosition::Begin(node, 1, {0, 0, 0}).on_finished = [&] { ++finished; };
  RunSeconds(0.5);
  EXPECT_NEAR(node.LocalPosition().x, 25, 1e-2f);
  EXPECT_EQ(node.LocalScale().x, 3);

  node.Hide();
  RunSeconds(1);
  // While the node is hidden the component stands still, and once shown it has half a second left.
  EXPECT_EQ(finished, 0);
  node.Show();
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
}

// A fade goes to the node's panel, or else to its widget, made for it if need be; a panel added later takes over.
TEST(TweenComponent, AFadeFollowsThePanelOrWidgetThatTheNodeHasNow) {
  Node& node = Node::Create();
  TweenAlpha::Begin(node, 1, 1.0f, 0.0f);
  RunSeconds(0.25);
  const Widget* made = node.Get<Widget>();
  ASSERT_TRUE(made);
  EXPECT_NEAR(made->Alpha(), 0.75f, 1e-2f);

  const Panel& panel = node.Add<Panel>();
  RunSeconds(0.25);
  EXPECT_NEAR(panel.Alpha(), 0.5f, 1e-2f);
  // The widget keeps the value it had when the panel took over; it is not set back to 1.
  EXPECT_NEAR(made->Alpha(), 0.75f, 1e-2f);
}

TEST(TweenComponent, PingPongsPlaysBackAndWaitsForItsDelayAnew) {
  Node& node = Node::Create();
  auto& tween = TweenPosition::Begin(node, 1, {0, 0, 0}, {100, 0, 0});
  int finished = 0;
  tween.on_finished = [&] { ++finished; };
  tween.style = TweenComponent::Style::PingPong;
  const auto x = [&] { return node.LocalPosition().x; };
  RunSeconds(1.5);
  EXPECT_NEAR(x(), 50, 1e-2f);
  RunSeconds(0.75);
  // After 2.25 seconds the tween is a quarter into its second way forward.
  EXPECT_NEAR(x(), 25, 1e-2f);

  tween.style = TweenComponent::Style::Once;
  RunSeconds(1);
  EXPECT_EQ(x(), 100);
  // The turns of the ping-pong did not count as finishing; only the end of the single run does,
  // and it also disables the component.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.Enabled());

  tween.PlayReverse();
  RunSeconds(0.25);
  EXPECT_NEAR(x(), 75, 1e-2f);
  RunSeconds(1);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(finished, 2);

  tween.delay = 0.5f;
  tween.Restart();
  RunSeconds(0.25);
  EXPECT_EQ(x(), 0);
  // In all 0.75 seconds have passed since the restart; 0.5 went to the delay, which leaves 0.25 of
  // progress.
  RunSeconds(0.5);
  EXPECT_NEAR(x(), 25, 1e-2f);
}

// Tweens on one beat, of any length and delay, a free one too, show new values only on the beat's shared frames, and
// still keep their pace.
TEST(TweenComponent, OnABeatChangesOnlyOnItsSharedFrames) {
  Node& a = Node::Create();
  Node& b = Node::Create();
  Node& c = Node::Create();
  auto& slow = TweenPosition::Begin(a, 2, {0, 0, 0}, {100, 0, 0});
  // Neither 1.3 nor the delay of 0.3 is a multiple of the 0.25 beat, so this tween turns and
  // starts between beats.
  auto& fast = TweenPosition::Begin(b, 1.3f, {0, 0, 0}, {100, 0, 0});
  fast.delay = 0.3f;
  for (TweenComponent* tween : {&slow, &fast}) {
    tween->step = 0.25;
    tween->style = TweenComponent::Style::PingPong;
  }
  Tween::MoveLocalX(c, 100, 0.7f).SetPingPong(Tween::kForever).SetBeat(0.25);
  RunFrames();
  int changed = 0;
  for (int frame = 0; frame < FramesIn(2); ++frame) {
    const Vec3 before[] = {a.LocalPosition(), b.LocalPosition(), c.LocalPosition()};
    RunFrames();
    const bool moved[] = {a.LocalPosition() != before[0], b.LocalPosition() != before[1],
                          c.LocalPosition() != before[2]};
    changed += moved[0];
    // The slow tween moves 12.5 on each beat and so marks the shared frames; the others may change
    // only when it does.
    EXPECT_TRUE(moved[0] || (!moved[1] && !moved[2])) << "frame " << frame;
  }
  // Eight beats in two seconds; the clock's rounding may put the first and the last on either side of the window.
  EXPECT_GE(changed, 8);
  EXPECT_LE(changed, 9);
  RunSeconds(1.0);
  EXPECT_NEAR(a.LocalPosition().x, 50, 12.5f + 1e-2f);  // at most one beat behind
}

}  // namespace
