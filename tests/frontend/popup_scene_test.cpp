#include "data/game_value.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/widget.h"
#include "ingame/popups/popup_pause.h"
#include "support/played_game.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class Popups : public PlayedGame {
 protected:
  void SetUp() override { StartEndless(); }
  static PopupScene& Stack() { return PopupScene::Instance(); }
};

TEST_F(Popups, OfOneKindStackAsCopiesAndAreReused) {
  PopupBase* lower = Stack().Open(E_Popup::NoticeOk);
  PopupBase* upper = Stack().Open(E_Popup::NoticeOk);
  ASSERT_NE(lower, upper);
  EXPECT_EQ(lower->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 10);
  EXPECT_EQ(upper->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 20);
  EXPECT_EQ(Stack().GetActivePopup(E_Popup::NoticeOk), lower);

  lower->OnClicked_Close();
  EXPECT_EQ(Stack().PopupCount(), 2);
  Stack().Close(E_Popup::NoticeOk);
  EXPECT_EQ(Stack().LastPopup(), lower);
  EXPECT_EQ(Stack().Open(E_Popup::NoticeOk), upper);

  EXPECT_EQ(Stack().Open(E_Popup::Max), nullptr);
  EXPECT_THROW(Stack().Open<PopupPause>(E_Popup::NoticeOk), std::bad_cast);
}

TEST_F(Popups, RunTheirCallbackOnlyWhenThePlayerClosesThem) {
  int closed = 0;
  const auto open = [&] {
    Stack().OpenNoticeOk("Hello", [&] { ++closed; });
    driver->Step();
  };

  open();
  Stack().Close();
  open();
  Stack().CloseAll(false);
  EXPECT_EQ(closed, 0);

  open();
  driver->TapAt({0, 50});  // on the window
  EXPECT_EQ(closed, 0);
  driver->TapAt({0, 600});
  open();
  driver->Back();
  open();
  driver->Tap("OnClicked_Close");
  EXPECT_EQ(closed, 3);
  EXPECT_FALSE(Stack().IsActiveBlocking());
}

TEST_F(Popups, BlockWhatLiesUnderThem) {
  Stack().Open(E_Popup::ServerConnecting);
  driver->Step();
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_Pause")));
  driver->TapAt({0, 600});
  EXPECT_THAT(driver->Popups(), ElementsAre("ServerConnecting"));
}

class DimmedPopups : public Popups {
 protected:
  ~DimmedPopups() override { Renderer::ReleaseContext(); }

  // Red, green and blue added up, at a point in layout units.
  static float Brightness(Vec2 point) {
    constexpr IVec2 kPicture = {450, 800};
    const Color color = Renderer::Capture(kPicture).At(static_cast<int>(kPicture.x * (0.5f + point.x / kScreenSize.x)),
                                                       static_cast<int>(kPicture.y * (0.5f - point.y / kScreenSize.y)));
    return color.r + color.g + color.b;
  }

  std::unique_ptr<Window> window = Window::OpenOffscreen();
};

// A window under another one is dimmed like the scene, and a touch on it only reaches the back layer.
TEST_F(DimmedPopups, TheBackLayerLiesUnderTheTopWindow) {
  constexpr Vec2 kOnThePauseWindowOnly{-300, 300};
  Stack().Open(E_Popup::Pause);
  driver->Wait(1);
  const float undimmed = Brightness(kOnThePauseWindowOnly);
  EXPECT_THAT(driver->Buttons(), Contains("OnClicked_Home"));

  Stack().OpenNoticeOk("Hello", {});
  driver->Wait(1);
  EXPECT_LT(Brightness(kOnThePauseWindowOnly), 0.6f * undimmed);
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_Home")));
  driver->TapAt(kOnThePauseWindowOnly);
  EXPECT_THAT(driver->Popups(), ElementsAre("Pause"));
  EXPECT_NEAR(Brightness(kOnThePauseWindowOnly), undimmed, 0.05f);
}

TEST_F(Popups, SystemMessagesTakeTurns) {
  Stack().SetMsg("first");
  Stack().SetMsg("second");
  driver->Wait(3);
  EXPECT_THAT(driver->Labels(), Contains("first"));
  driver->Wait(6);
  EXPECT_THAT(driver->Labels(), Contains("second"));
}

}  // namespace
