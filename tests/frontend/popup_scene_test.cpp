#include "data/game_value.h"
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

TEST_F(Popups, SystemMessagesTakeTurns) {
  Stack().SetMsg("first");
  Stack().SetMsg("second");
  driver->Wait(3);
  EXPECT_THAT(driver->Labels(), Contains("first"));
  driver->Wait(6);
  EXPECT_THAT(driver->Labels(), Contains("second"));
}

}  // namespace
