/*
 * Sends a message across a strip made of one node and one label, with and without the tween that
 * moves the text. The end action belongs to the tween's finish, so it depends on a pass having
 * really played.
 */
#include "ingame/popups/panel_sys_msg.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "support/frames.h"

namespace {

class SysMsg : public testing::Test {
 protected:
  SysMsg() { strip.label_Msg = node.AddChild("Label_Msg").Add<Label>(); }

  Node& node = Node::Create();
  Panel_SysMsg& strip = node.Add<Panel_SysMsg>();
  int ends = 0;
};

TEST_F(SysMsg, APassCrossesOnceAndThenRunsTheEndAction) {
  auto& pass = strip.label_Msg->GetNode().Add<TweenPosition>();
  pass.duration = 1.0f;
  // The tween reports its end through this callback, which clears IsPlaying and runs the end
  // action.
  pass.on_finished = [this] { strip.OnFinished_TweenPos(); };
  strip.tp_Msg = pass;
  RunFrames();

  strip.SetTextColor(kWhite).SetMessage("Hello").SetEndAction([this] { ++ends; }).PlayTween();
  EXPECT_EQ(strip.label_Msg->Text(), "Hello");
  EXPECT_TRUE(strip.IsPlaying);
  RunSeconds(1.1);
  EXPECT_FALSE(strip.IsPlaying);
  EXPECT_EQ(ends, 1);
}

TEST_F(SysMsg, WithoutItsTweenAStripNeverPlays) {
  RunFrames();
  // With tp_Msg unset the pass does not start, and the end action is not run either.
  strip.SetMessage("Hello").SetEndAction([this] { ++ends; }).PlayTween();
  EXPECT_FALSE(strip.IsPlaying);
  RunSeconds(1);
  EXPECT_EQ(ends, 0);
}

}  // namespace
