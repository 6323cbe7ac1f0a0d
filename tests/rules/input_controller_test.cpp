// The static touch reader, which reads the same touches as the input components.
#include "rules/input/input_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "support/frames.h"

namespace {

TEST(InputController, ATouchIsOneClickAtItsEnd) {
  Input::FeedTouchDown(0, {10, 20});
  RunFrames();
  EXPECT_TRUE(InputController::IsTouchBegan());
  EXPECT_FALSE(InputController::IsClicked());
  EXPECT_EQ(InputController::GetTouchPosition(), Vec2(10, 20));

  Input::FeedTouchMove(0, {14, 17});
  RunFrames();
  EXPECT_TRUE(InputController::IsTouchMoved());
  EXPECT_EQ(InputController::GetDragDelta(), Vec2(4, -3));
  EXPECT_FALSE(InputController::IsClicked());

  Input::FeedTouchUp(0);
  RunFrames();
  EXPECT_TRUE(InputController::IsTouchEnded());
  EXPECT_TRUE(InputController::IsClicked());
  EXPECT_FALSE(InputController::IsClicked());  // the flag is spent

  RunFrames();
  EXPECT_FALSE(InputController::IsTouchAny());
  EXPECT_EQ(InputController::GetTouchPosition(), Vec2(14, 17));  // where it was last seen
  EXPECT_EQ(InputController::GetDragDelta(), Vec2());
  EXPECT_EQ(InputController::Pick(), nullptr);  // no camera
}

}  // namespace
