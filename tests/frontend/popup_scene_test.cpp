#include "data/game_value.h"
#include "engine/scene/template.h"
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

// A window whose popup was added beside its template, so that a new copy of the template lacks it.
class AddedWindow final : public PopupBase {
 public:
  int shade = 0;
};

const Template kBareWindow("BareWindow", [](Node& node) { node.Add<Panel>(); });

TEST_F(Popups, ACopyThatLacksItsPopupTakesACopyOfTheTemplatesOwn) {
  E_Popup kind = E_Popup::GameEnd_Score;
  while (std::ranges::any_of(Stack().list_Popup, [&](const PopupBase* popup) { return popup->PopupType == kind; })) {
    kind = static_cast<E_Popup>(ToInt(kind) + 1);
  }
  ASSERT_NE(kind, E_Popup::Max);
  Node& window = Stack().tr_Center->AddChild(kBareWindow);
  auto& added = window.Add<AddedWindow>();
  added.PopupType = kind;
  added.IsBgClickedClose = false;
  added.shade = 7;
  Stack().list_Popup.push_back(&added);
  Stack().Init();

  EXPECT_EQ(Stack().Open(kind), &added);
  PopupBase* copy = Stack().Open(kind);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &added);
  EXPECT_NE(&copy->GetNode(), &window);
  const auto* same_class = dynamic_cast<const AddedWindow*>(copy);
  ASSERT_NE(same_class, nullptr);
  EXPECT_EQ(same_class->shade, 7);
  EXPECT_EQ(copy->PopupType, kind);
  EXPECT_FALSE(copy->IsBgClickedClose);
  EXPECT_EQ(copy->panel_Main.Get(), copy->GetNode().Get<Panel>());
  EXPECT_EQ(copy->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 20);
  EXPECT_EQ(Stack().LastPopup(), copy);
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
