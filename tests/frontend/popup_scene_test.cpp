/*
 * Opens, stacks and closes popups over a running endless game, and checks what the player sees and
 * can still touch. The fixture starts the game before each test, and the tests then act on the one
 * shared popup scene, either directly or through taps and the back key. Popups of one kind share a
 * template, and closed copies stay in store for the next opening, so a test that opens several in
 * turn closes them in between. The dimming test adds an offscreen window to measure real pixels,
 * and the last one measures each server message against its label.
 */
#include "core/net/error_code.h"
#include "core/state/my_player_prefs.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frontend/popups/notice_popups.h"
#include "ingame/popups/popup_pause.h"
#include "support/played_game.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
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
  // Each place in the stack adds 10 to the base depth, so the first popup lies at +10 and the
  // second at +20. Asking for the kind yields the lower of the two.
  EXPECT_EQ(lower->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 10);
  EXPECT_EQ(upper->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 20);
  EXPECT_EQ(Stack().GetActivePopup(E_Popup::NoticeOk), lower);

  // A close request from a popup that is not on top is ignored, so the count stays 2. Closing by
  // kind takes the upper copy, and the next opening brings that same object back instead of
  // building a third.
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

  // Closing from code, one popup or all of them, must leave the counter at 0.
  open();
  Stack().Close();
  open();
  Stack().CloseAll(false);
  EXPECT_EQ(closed, 0);

  // A tap on the window leaves it open. The tap beside it, the back key and the close button each
  // run the callback once, which makes 3.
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
  // A field that the base class lacks, so that the test can tell a copy with its values from a
  // newly built object of the same class.
  int shade = 0;
};

const Template kBareWindow("BareWindow", [](Node& node) { node.Add<Panel>(); });

TEST_F(Popups, ACopyThatLacksItsPopupTakesACopyOfTheTemplatesOwn) {
  // Starts at GameEnd_Score and moves up to the first kind that no listed popup uses, so the added
  // window cannot be mistaken for an existing one. Reaching Max would mean that none is free.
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
  // Init runs again after the list has grown, so that the stack takes in the new popup before it
  // is opened.
  Stack().Init();

  EXPECT_EQ(Stack().Open(kind), &added);
  // The original is still open, so a second window is built from the template, which holds a bare
  // panel. The popup has to be copied from the original with its fields: shade 7, the same kind
  // and no closing by a tap on the background.
  PopupBase* copy = Stack().Open(kind);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &added);
  EXPECT_NE(&copy->GetNode(), &window);
  const auto* same_class = dynamic_cast<const AddedWindow*>(copy);
  ASSERT_NE(same_class, nullptr);
  EXPECT_EQ(same_class->shade, 7);
  EXPECT_EQ(copy->PopupType, kind);
  EXPECT_FALSE(copy->IsBgClickedClose);
  // The copied popup must point to the panel of its own window. If it kept the original's pointer,
  // setting the copy's depth to +20 would move the wrong window.
  EXPECT_EQ(copy->panel_Main.Get(), copy->GetNode().Get<Panel>());
  EXPECT_EQ(copy->panel_Main->Depth(), GameValue::POPUP_DEPTH() + 20);
  EXPECT_EQ(Stack().LastPopup(), copy);
}

TEST_F(Popups, BlockWhatLiesUnderThem) {
  Stack().Open(E_Popup::ServerConnecting);
  driver->Step();
  EXPECT_THAT(driver->Buttons(), Not(Contains("OnClicked_Pause")));
  // The same point closes a NoticeOk, but this popup stays open.
  driver->TapAt({0, 600});
  EXPECT_THAT(driver->Popups(), ElementsAre("ServerConnecting"));
}

class DimmedPopups : public Popups {
 protected:
  // This body runs before the members are destroyed, so the renderer lets go of its context while
  // the window still exists.
  ~DimmedPopups() override { Renderer::ReleaseContext(); }

  // Red, green and blue added up, at a point in layout units.
  static float Brightness(Vec2 point) {
    constexpr IVec2 kPicture = {450, 800};
    // Layout points have their origin in the middle and y pointing up, pixels start at the top
    // left: {0, 0} maps to (225, 400), and a larger y gives a smaller row. The point must lie
    // inside the screen, as its right edge would give column 450, one past the last.
    const Color color = Renderer::Capture(kPicture).At(static_cast<int>(kPicture.x * (0.5f + point.x / kScreenSize.x)),
                                                       static_cast<int>(kPicture.y * (0.5f - point.y / kScreenSize.y)));
    return color.r + color.g + color.b;
  }

  std::unique_ptr<Window> window = Window::OpenOffscreen();
};

// A window under another one is dimmed like the scene, and a touch on it only reaches the back layer.
TEST_F(DimmedPopups, TheBackLayerLiesUnderTheTopWindow) {
  // The point lies on the pause window but outside the notice above it, so it shows the dimming,
  // and a tap there closes the notice alone.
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

// Whole at the label's own size: no line hangs out of its box and no word is broken.
bool FitsUnshrunk(Label& label) {
  const TextFormat format{.font_size = static_cast<float>(label.FontSize()),
                          .max_width = label.Width(),
                          .markup = label.Markup(),
                          .bold = label.GetFontStyle() == FontStyle::Bold};
  const TextLayout layout = TextLayout::Of(label.Text(), format);
  // The last line's extra spacing holds no glyphs and is not counted: with a line height of 1.25
  // and size 40 that would be 10 units.
  return !layout.splits_word && layout.size.y - (TextLayout::kLineHeight - 1.0f) * format.font_size <= label.Height();
}

TEST_F(Popups, AServerNoticeShowsTheTextOfItsCodeWholeInEveryLanguage) {
  const auto show = [](int code, bool failed) -> Label& {
    failed ? Stack().OpenFailNotice("rank/record", code) : Stack().OpenErrorNotice("rank/record", code, {});
    return *static_cast<PopupNotice*>(Stack().GetActivePopup(E_Popup::Notice))->lable_Msg;
  };
  struct Case {
    E_Language language;
    int code;
    std::string text;
  };
  const Case cases[] = {
      {E_Language::Kor, ToInt(E_ErrorCode::User_Forbidden_Words), "사용할 수 없는 단어가 들어 있어요."},
      {E_Language::Jpn, ToInt(E_ErrorCode::User_Forbidden_Words), "使用できない言葉が含まれています。"},
      {E_Language::Eng, ToInt(E_ErrorCode::Item_Invalid_Type), "This kind of item cannot be used."},
  };
  for (const Case& test : cases) {
    MyPlayerPrefs::SetLanguage(test.language);
    for (const bool failed : {false, true}) {
      EXPECT_EQ(show(test.code, failed).Text(), test.text);
      // Asking for an active popup yields the lowest of its kind, so a notice left open would be
      // read again in place of the next one.
      Stack().CloseAll(false);
    }
  }

  for (int language = 0; language < ToInt(E_Language::Max); ++language) {
    MyPlayerPrefs::SetLanguage(static_cast<E_Language>(language));
    for (const EnumMember& code : EnumMembers<E_ErrorCode>()) {
      // Max marks the end of the enum and is no code with a text.
      if (code.value == ToInt(E_ErrorCode::Max)) continue;
      SCOPED_TRACE(testing::Message() << EnumName(static_cast<E_Language>(language)) << " " << code.name);
      Label& message = show(code.value, true);
      EXPECT_THAT(message.Text(), Not(IsEmpty()));
      EXPECT_EQ(message.Text(), TableManager::Instance().GetString(code.value));
      EXPECT_THAT(message.Text(), Not(HasSubstr(code.name)));
      EXPECT_TRUE(FitsUnshrunk(message)) << message.Text();
      Stack().CloseAll(false);
    }
  }
}

}  // namespace
