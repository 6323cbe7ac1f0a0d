/*
 * Drives the widgets of the kit the way a finger would: touches and text are fed to Input, frames
 * are run so that the widgets react, and then their state and a click counter are read. Each test
 * gets a new screen node and a counter at zero, and the handler from Counting is what ties a
 * widget to that counter. Positions are measured from the middle of the screen, so a tap at {}
 * hits a widget placed at {}. The last test needs no touches: it fills a screen and captures it
 * through an offscreen window.
 */
#include "theme/kit.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/grid.h"
#include "support/frames.h"

namespace {

class Kit : public testing::Test {
 protected:
  Kit() { kit::MakeScreen(screen_); }

  // Presses at `from`, moves in eleven steps of a frame each (0, 0.1 and so on up to 1.0 of the
  // way), then releases. The frame after the release lets the widgets handle it before the caller
  // checks anything.
  static void Swipe(Vec2 from, Vec2 to) {
    Input::FeedTouchDown(0, from);
    for (int step = 0; step <= 10; ++step) {
      Input::FeedTouchMove(0, Lerp(from, to, step / 10.0f));
      RunFrames();
    }
    Input::FeedTouchUp(0);
    RunFrames();
  }
  static void Tap(Vec2 point) { Swipe(point, point); }

  Handler Counting() {
    return {"OnClicked_Count", [this] { ++clicks_; }};
  }

  Node& screen_ = Node::Create();
  int clicks_ = 0;
};

TEST_F(Kit, AButtonAnswersOnlyATapThatReachesIt) {
  Button& button = kit::AddButton(screen_, "Button", "Go", {}, 300, kit::Tone::Green, Counting());
  Tap({});
  EXPECT_EQ(clicks_, 1);
  // Whatever the press did to the button's size has to be undone once the tap is over.
  EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));

  // The count is read again only at the end, so this release away from the button, the tap while
  // it is disabled and the tap under the layer must all add nothing to it.
  Swipe({}, {0, 300});
  button.SetEnabled(false);
  Tap({});
  // Enabled again, so that only the layer can be what stops the last tap.
  button.SetEnabled(true);
  EXPECT_EQ(UiInput::ReachableButtons().size(), 1u);

  Node& layer = Node::Create();
  layer.SetLocalPosition(20, 0);
  kit::MakeScreen(layer, 1);
  layer.Add<Collider>().SetSize(kScreenSize);
  Tap({});
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(UiInput::ReachableButtons().empty());
}

TEST_F(Kit, OneToggleOfAGroupIsOn) {
  Toggle& left = kit::AddCheckBox(screen_, "Left", {-100, 0}, {});
  Toggle& right = kit::AddCheckBox(screen_, "Right", {100, 0}, Counting());
  left.group = right.group = 1;
  // The taps go left, right, right. The second turns the right one on and the left one off, and
  // calls the handler; the third finds the right one already on, leaves it so and calls nothing,
  // hence one click.
  for (const float x : {-100.0f, 100.0f, 100.0f}) Tap({x, 0});
  EXPECT_FALSE(left.Value());
  EXPECT_TRUE(right.Value());
  EXPECT_EQ(clicks_, 1);
}

TEST_F(Kit, AnInputCountsCharactersAndStopsAtATouchElsewhere) {
  TextInput& input = kit::AddTextInput(screen_, "Name", {}, 400);
  input.character_limit = 3;
  Tap({});
  // The limit of 3 drops the fourth syllable and the backspace takes the third, which leaves two.
  // A limit on bytes would fail here, as each syllable takes three in UTF-8.
  Input::FeedText({TextEvent::Kind::Text, "가나다라"});
  Input::FeedText({TextEvent::Kind::Backspace});
  RunFrames();
  Tap({0, 500});
  EXPECT_EQ(input.label->Text(), "가나");
  EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(Kit, ASwipeTurnsThePageAndPressesNothing) {
  Node& view = kit::AddScrollView(screen_, "Pages", {}, {600, 400}, 1, ScrollView::Movement::Horizontal).GetNode();
  Node& pages = view.AddChild("Grid");
  pages.Add<Grid>().cell_size = {600, 400};
  auto& centering = pages.Add<CenterOnChild>();
  bool settled = false;
  centering.on_finished = [&] { settled = true; };
  for (int i = 0; i < 3; ++i) kit::AddButton(pages, "Page", "Go", {}, 500, kit::Tone::Quiet, Counting());

  // Starts on the first page's button, which is 500 wide and so reaches 250 to each side, and
  // drags by 300, half a page.
  Swipe({200, 0}, {-100, 0});
  RunSeconds(2);
  EXPECT_TRUE(settled);
  EXPECT_EQ(centering.CenteredObject(), &pages.Child(1));
  EXPECT_NEAR(pages.Child(1).Position().x, 0, 1e-4f);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(Kit, AListSpringsBackFromItsEnds) {
  TextList& list = kit::AddTextList(screen_, "List", {}, {600, 400}, 1);
  for (int i = 0; i < 12; ++i) list.Add("line");
  // Drags 750 units, far past the end. The view is 400 high, so its edges lie at 200 and -200: the
  // bottom of the text must come back to -200, and ScrollToTop must put its top at 200.
  Swipe({0, -150}, {0, 600});
  RunSeconds(2);
  EXPECT_NEAR(list.label->GetNode().LocalPosition().y - list.label->Height(), -200, 0.1f);
  list.ScrollToTop();
  EXPECT_NEAR(list.label->GetNode().LocalPosition().y, 200, 0.1f);
}

// The picture is left in the working folder to be looked at.
TEST_F(Kit, DrawsInFourScriptsWithFewCalls) {
  using kit::Tone;
  kit::AddBackground(screen_);
  kit::AddSprite(screen_, "Logo", "logo_mark", {0, 620});
  kit::AddCard(screen_, "Card", {0, 60}, {740, 780});
  kit::AddPill(screen_, "Pill", "Season 26.12-4", {0, 450}, 320);
  kit::AddTitle(screen_, "Title", "Velthorn", {0, 350});
  kit::AddLabel(screen_, "Score", "5,634", {0, 235}, {110, kit::kGold, {}, Pivot::Center, LabelEffect::Outline});
  kit::AddLabel(
      screen_, "Text",
      "Déplacez un bloc sur le plateau.\n블록을 보드로 옮기세요.\nブロックを盤面に置こう。\n把方块拖到棋盘上。",
      {0, 70}, {34, kit::kQuietText, {640, 190}});
  kit::AddBar(screen_, "Bar", {0, -65}, 600).SetFillAmount(0.6f);
  kit::AddTextInput(screen_, "Input", {0, -150}, 600).SetValue("Mirae");
  kit::AddSwitch(screen_, "Switch", {-200, -260}, {}).SetValue(true);
  kit::AddCheckBox(screen_, "Check", {0, -260}, {}).SetValue(true);
  kit::AddIconButton(screen_, "Pause", "icon_pause", {200, -260}, {});
  kit::AddSmallButton(screen_, "Retry", "다시 하기", {-180, -430}, 320, Tone::Violet, {});
  kit::AddSmallButton(screen_, "Continue", "つづける", {180, -430}, 320, Tone::Green, {});
  kit::AddButton(screen_, "Play", "PLAY", {0, -600}, 520, Tone::Yellow, {});

  const auto window = Window::OpenOffscreen();
  EXPECT_TRUE(Renderer::Capture({720, 1280}).SavePng("kit.png"));
  EXPECT_EQ(Renderer::FrameStatistics().draw_calls, 3);
  EXPECT_EQ(Log::ErrorCount(), 0);
  // Called while `window` still exists, since that is destroyed only when the test returns.
  Renderer::ReleaseContext();
}

}  // namespace
