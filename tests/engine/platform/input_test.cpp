/*
 * Feeds raw touches, keys and text to the input and checks what the following frames report, then
 * checks the mapping between window pixels and layout coordinates. Feeding only queues: a frame
 * has to run before a touch or a text shows up. A finger goes through at most one phase per frame,
 * so quick gestures take several frames to play out.
 */
#include "engine/platform/input.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/platform/letterbox.h"
#include "support/frames.h"

namespace {

// Runs a frame and tells its touches as finger, phase and x.
std::string NextTouches() {
  // Indexed by the phase's number, so the order must match that of the enum.
  constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
  RunFrames();
  std::string all;
  for (const Touch& touch : Input::Touches()) {
    all += fmt::format("[{} {} {:g}]", touch.finger_id, kPhases[static_cast<int>(touch.phase)], touch.position.x);
  }
  return all;
}

TEST(InputTest, GesturesInsideOneFrameAreSpreadOverTheNext) {
  Input::FeedTouchDown(0, {1, 0});
  Input::FeedTouchMove(0, {2, 0});
  Input::FeedTouchMove(0, {5, 0});
  Input::FeedTouchUp(0);
  Input::FeedTouchDown(0, {9, 0});

  EXPECT_EQ(NextTouches(), "[0 began 1]");
  // Both moves merge into one that ends at the last position, with a delta of 5 - 1 = 4. The lift
  // and the next press each wait for a frame of their own.
  EXPECT_EQ(NextTouches(), "[0 moved 5]");
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(4, 0));
  EXPECT_EQ(NextTouches(), "[0 ended 5]");
  EXPECT_EQ(NextTouches(), "[0 began 9]");
  EXPECT_EQ(NextTouches(), "[0 still 9]");
}

TEST(InputTest, FingersKeepTheirOrderAndHoveringIsNoTouch) {
  // Finger 3 is not down yet, so neither its move nor its lift makes a touch.
  Input::FeedTouchMove(3, {8, 0});
  Input::FeedTouchUp(3);
  Input::FeedTouchDown(7, {1, 0});
  EXPECT_EQ(NextTouches(), "[7 began 1]");
  Input::FeedTouchDown(3, {2, 0});
  Input::FeedTouchUp(7);
  EXPECT_EQ(NextTouches(), "[7 ended 1][3 began 2]");
  EXPECT_EQ(NextTouches(), "[3 still 2]");
}

TEST(InputTest, LosingFocusCancelsTouchesAndStopsGameTimeOnly) {
  Input::FeedTouchDown(0, {1, 0});
  RunFrames();
  const double game_time = Clock::GameTime();
  const double real_time = Clock::RealTime();

  Engine::SetFocus(false);
  RunSeconds(2.0);
  EXPECT_EQ(Clock::GameTime(), game_time);
  EXPECT_NEAR(Clock::RealTime(), real_time + 2.0, 1e-6);

  Engine::SetFocus(true);
  // The cancel is reported in the first frame after focus returns, and the touch is gone in the
  // next.
  EXPECT_EQ(NextTouches(), "[0 canceled 1]");
  EXPECT_EQ(NextTouches(), "");
}

TEST(InputTest, KeysAndTextLastOneFrame) {
  // Comes before text input is started and is dropped.
  Input::FeedText({.text = "unheard"});
  Input::StartTextInput();
  Input::FeedComposition("ㅂ");
  Input::FeedText({.text = "별"});
  Input::FeedBackKey();
  RunFrames();
  ASSERT_EQ(Input::TextEvents().size(), 1u);
  EXPECT_EQ(Input::TextEvents()[0].text, "별");
  // The committed text has replaced the unfinished syllable.
  EXPECT_EQ(Input::Composition(), "");
  EXPECT_TRUE(Input::BackKeyReleased());

  RunFrames();
  EXPECT_TRUE(Input::TextEvents().empty());
  EXPECT_FALSE(Input::BackKeyReleased());
}

TEST(LetterboxTest, ScreenSitsInTheMiddleOfAnyWindow) {
  // The layout is 900 by 1600 with its origin in the middle and y upwards. A height of 800 gives a
  // scale of 0.5 and a picture 450 wide, so the side bars are (1000 - 450) / 2 = 275 and pixel
  // (275, 0) is the top left corner.
  EXPECT_EQ(Letterbox({1000, 800}).ToLayout({275, 0}), Vec2(-450, 800));
  EXPECT_EQ(Letterbox({450, 1000}).ToLayout({450, 900}), Vec2(450, -800));
  EXPECT_EQ(Letterbox({450, 1000}).ToWindow({450, -800}), Vec2(450, 900));
}

}  // namespace
