/*
 * Runs the counters of the round's display without a game: a score, a clock, a gauge and a tile
 * frame. Each test builds its widget on one fresh node, sets a goal, steps the frames itself and
 * reads what the child label or sprite then shows.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/counting_labels.h"
#include "ingame/hud/ui_round_gauge.h"
#include "ingame/hud/ui_tile_back.h"
#include "support/frames.h"

namespace {

class HudCounters : public testing::Test {
 protected:
  template <class Counter>
  Counter& WithLabel() {
    // The label goes in first, so that it is already a child when the counter is added.
    place.AddChild("Label").Add<Label>();
    return place.Add<Counter>();
  }

  const Label& Shown() const { return *place.GetInChildren<Label>(); }

  Node& place = Node::Create();
};

TEST_F(HudCounters, AScoreCountsTenAStepTowardsItsTargetAndStopsOnIt) {
  auto& score = WithLabel<LabelScore>();
  RunFrames();
  score.SetScore(1000);
  RunSeconds(1);
  // Ten points a step at about thirty steps a second make 300 after one second; the next three
  // seconds have room for the other 700.
  EXPECT_NEAR(score.ShownScore(), 300, 20);
  RunSeconds(3);
  EXPECT_EQ(Shown().Text(), "1000");

  // The target now lies 25 below, which is no multiple of ten, so the last step has to be cut
  // short to land on it.
  score.SetScore(975);
  RunSeconds(1);
  EXPECT_EQ(Shown().Text(), "975");
}

TEST_F(HudCounters, AScoreSpendsTheTicksOfALongFrameAndDoesNotJumpAtItsNextGain) {
  auto& score = WithLabel<LabelScore>();
  RunFrames();
  score.SetScore(20);
  Engine::Step(0.3);  // nine ticks come due, two of them count
  EXPECT_EQ(score.ShownScore(), 20);
  // If the seven ticks left over were kept, this gain would jump by 70 at once. They are spent, so
  // a single frame adds ten at most.
  score.AddScore(100);
  RunFrames();
  EXPECT_LE(score.ShownScore(), 30);
}

TEST_F(HudCounters, AClockReadsInTwoFields) {
  // The two largest units are shown and the rest is dropped. Exactly 3600 still reads as sixty
  // minutes; hours and minutes begin at 3601.
  const std::pair<int, std::string_view> cases[] = {
      {86400 + 3600 + 61, "01d01h"}, {3601, "01:00"}, {3600, "60:00"}, {59, "00:59"}, {0, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LabelTime::TwoFields(seconds), text) << seconds;
}

TEST_F(HudCounters, AClockCountsDownPausesAndCallsBackAtZero) {
  auto& clock = WithLabel<LabelTime>();
  int ends = 0;
  clock.callback = [&] { ++ends; };
  clock.SetForward(false);
  clock.SetTime(Clock::UtcMilliseconds(), 5);
  EXPECT_EQ(Shown().Text(), "00:05");
  RunSeconds(2);
  EXPECT_EQ(Shown().Text(), "00:03");
  // The two paused seconds do not count: five less two before the pause and one after it leaves
  // two.
  clock.Pause();
  RunSeconds(2);
  clock.Resume();
  RunSeconds(1);
  EXPECT_EQ(Shown().Text(), "00:02");
  RunSeconds(3);
  EXPECT_EQ(Shown().Text(), "00:00");
  EXPECT_GT(ends, 1) << "it calls back on every frame from then on";
}

TEST_F(HudCounters, AGaugeFillsInTimeAndJumpsToAGoalBehindIt) {
  auto& sprite = place.AddChild("Fill").Add<Sprite>();
  auto& gauge = place.Add<UIRoundGauge>();
  gauge.spriteGauge = sprite;
  // Values from 0 to 100 map onto fills from 0.1 to 0.9, so 50 gives 0.1 + 0.5 * 0.8 = 0.5.
  gauge.SetGaugeRange(0.1f, 0.9f, 100);
  int done = 0;
  gauge.SetValue(50, false, [&] { ++done; });
  RunFrames();
  EXPECT_GT(sprite.FillAmount(), 0.1f);
  EXPECT_LT(sprite.FillAmount(), 0.5f);
  RunSeconds(1);
  EXPECT_NEAR(sprite.FillAmount(), 0.5f, 0.001f);
  EXPECT_EQ(done, 1);

  // A quarter maps to 0.1 + 0.25 * 0.8 = 0.3, which is behind the present 0.5, so one frame is
  // enough to get there.
  gauge.SetPercentage(0.25f, false);
  RunFrames();
  EXPECT_NEAR(sprite.FillAmount(), 0.3f, 0.001f);
  gauge.SetPercentage(2, true);
  EXPECT_TRUE(gauge.GaugeIsFull());
}

TEST_F(HudCounters, AFrameOfOneCellCollapsesOntoItsCentre) {
  for (std::string_view name : {"Center", "Top", "Right", "LeftBottom"}) place.AddChild(name).Add<Sprite>();
  auto& frame = place.Add<UITileBack>();
  RunFrames();
  // Without a SetSize the frame spans nine cells of 0.7, and its top edge sits half of that above
  // the centre, at 3.15.
  EXPECT_EQ(place.FindChild("Top")->LocalPosition(), Vec3(0, 0.7f * 9 * 0.5f, 0));
  EXPECT_EQ(place.FindChild("Right")->LocalScale(), Vec3(1, 9, 1));
  frame.SetSize(1, 1);
  for (std::string_view name : {"Top", "Right", "LeftBottom"}) {
    EXPECT_EQ(place.FindChild(name)->LocalPosition(), Vec3()) << name;
  }
  EXPECT_EQ(place.FindChild("Center")->LocalScale(), Vec3(0, 0, 1));
}

}  // namespace
