// The kept picture, redrawn only where the drawing changed, against the same frames drawn whole: played sequences of
// the game must give the same pixels in every frame, kept in a picture of its own or in the window's back buffer.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "board/pieces/base_dol.h"
#include "board/table_block_container.h"
#include "driver/commands.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_input.h"
#include "frontend/lobby/cover_follow_page.h"
#include "frontend/lobby/lobby_scene.h"
#include "support/played_game.h"

namespace {

constexpr IVec2 kPicture = {360, 640};

// A game resumed with its skills charged, one line short of the next level.
constexpr const char* kNearlyLevelled =
    R"({"prevPlay":false,"isPlaying":true,"contCount":0,"playScore":40,"gameLevel":1,"levelPoint":11,)"
    R"("skillLeft":100000,"skillRight":100000,"drawblock":["I3","I3","I3"],"blockDir":[0,0,0],"allDols":[],)"
    R"("allGimmicks":[]})";

// Where the last frame is kept and redrawn.
enum class Kept { Picture, BackBuffer };

class Redraw : public PlayedGame, public testing::WithParamInterface<Kept> {
 protected:
  ~Redraw() override { Renderer::ReleaseContext(); }

  // Runs that many frames, comparing each.
  void Compare(int frames) {
    for (int i = 0; i < frames; ++i) {
      driver->Step();
      CompareFrame();
    }
  }

  void CompareFrame() {
    const Image kept = KeptFrame();
    const float redrawn = Renderer::FrameStatistics().redrawn;
    in_parts_ += redrawn > 0.0f && redrawn < 1.0f;
    const Image whole = WholeFrame();
    ++compared_;
    // A window keeps no alpha.
    const int channels = GetParam() == Kept::BackBuffer ? 3 : 4;
    int differ = 0;
    IVec2 first;
    for (int y = 0; y < kPicture.y; ++y) {
      for (int x = 0; x < kPicture.x; ++x) {
        const size_t at = (y * kPicture.x + x) * 4;
        if (std::equal(&kept.rgba[at], &kept.rgba[at] + channels, &whole.rgba[at])) continue;
        if (differ++ == 0) first = {x, y};
      }
    }
    if (differ > 0 && failures_++ < 3) {
      ADD_FAILURE() << fmt::format("frame {}: {} pixels differ, the first at {} {} from the top left", compared_,
                                   differ, first.x, first.y);
      kept.SavePng(fmt::format("redraw_kept_{}.png", compared_));
      whole.SavePng(fmt::format("redraw_whole_{}.png", compared_));
    }
  }

  // Taps the button as a player would, comparing the frame of the touch and the frame of the release.
  void Tap(std::string_view handler) {
    const std::vector<UiInput::Reachable> buttons = UiInput::ReachableButtons();
    const auto button = std::ranges::find(buttons, handler, &UiInput::Reachable::handler);
    ASSERT_NE(button, buttons.end()) << handler;
    driver->Down(button->point);
    CompareFrame();
    driver->Up();
    CompareFrame();
  }

  // Strokes the cells as a player draws, a frame each.
  void Stroke(std::initializer_list<IVec2> cells) {
    const RoundView round = RoundView::Require();
    driver->Down(round.CellPoint(*cells.begin()));
    CompareFrame();
    for (IVec2 cell : cells) {
      driver->Move(round.CellPoint(cell));
      CompareFrame();
    }
    driver->Up();
    CompareFrame();
  }

  // The frame as the renderer keeps it, redrawn where it changed.
  static Image KeptFrame() {
    if (GetParam() == Kept::Picture) return Renderer::Capture(kPicture);
    Renderer::Prepare(kPicture);
    Renderer::DrawInPlace();
    return Renderer::ReadInPlace();
  }

  // The same frame drawn whole. A window is drawn whole where it is, since the software GL blends a few pixels a step
  // apart in the window's format and in a picture's; the next frame is then redrawn over that whole drawing.
  static Image WholeFrame() {
    if (GetParam() == Kept::Picture) return Renderer::CaptureWhole();
    Settings::Set("redraw", "whole");
    Renderer::DrawInPlace();
    Settings::Set("redraw", "changed");
    return Renderer::ReadInPlace();
  }

  std::unique_ptr<Window> window_ = Window::OpenOffscreen(kPicture);  // whose back buffer holds the whole picture
  int compared_ = 0;
  int in_parts_ = 0;
  int failures_ = 0;
};

// Drawn with the stroke input, whose minimap is a camera that draws into a texture.
TEST_P(Redraw, AGameWithClearsEffectsTrailsPopupsAndALevelUp) {
  StartEndless({{"IsInputDraw", "1"}, {"savedPlayString", kNearlyLevelled}});
  Compare(20);
  LayStones([](POS cell) { return cell.y == 0 && cell.x >= 3; });
  Compare(4);
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  Compare(100);
  EXPECT_EQ(Board().gameLevel, 2) << "the clear levels up";

  EXPECT_THAT(RunCommand(*driver, "effect Sparkle"), testing::StartsWith(R"({"ok":true)"));
  Compare(30);
  EXPECT_THAT(RunCommand(*driver, "popup NoticeOk"), testing::StartsWith(R"({"ok":true)"));
  Compare(20);
  PopupScene::Instance().CloseAll(false);
  Compare(20);

  // A column clears, under the pause popup.
  const int rows = Board().TotalLineClearCount;
  LayStones([](POS cell) { return cell.x == 5 && cell.y >= 1; });
  for (int slot = 0; slot < 3; ++slot) TableBlockContainer::ChangeCurrentBlock("D1", slot, E_Direction::Down);
  Compare(4);
  Stroke({{5, 0}});
  Compare(2);
  EXPECT_THAT(RunCommand(*driver, "popup Pause"), testing::StartsWith(R"({"ok":true)"));
  Compare(50);
  PopupScene::Instance().CloseAll(false);
  Compare(20);
  EXPECT_EQ(Board().TotalLineClearCount, rows) << "a column is no row";
  EXPECT_FALSE(Board().HasDol(5, 5)) << "the column cleared";

  // A stone flies across the board with its trail.
  LayStones([](POS cell) { return (cell.x == 0 && cell.y == 8) || (cell.x == 8 && cell.y == 0); });
  Compare(2);
  Node& stone = Board().GetDol(0, 8)->GetNode();
  const Vec3 start = stone.Position();
  IngameScene::Instance().PlayEffectTrailToPos(&stone, Board().GetDol(8, 0)->GetNode().Position(), "CommonTrailFx",
                                               0.2f, {});
  Compare(40);
  EXPECT_NE(stone.Position(), start) << "the stone flew";
  // Or the comparison shows nothing.
  EXPECT_GT(in_parts_, compared_ / 2) << "frames redrawn in parts, of " << compared_;
}

TEST_P(Redraw, TheLobbysCarouselAndTheChangeToARound) {
  Boot();
  const CoverFollowPage& carousel = *LobbyScene::Instance().page_CoverFollow;
  Compare(10);
  Tap("OnClicked_HometoCollection");
  Compare(40);
  EXPECT_EQ(carousel.GetCurrentPageEnum(), E_LobbyPage::Page_Collect) << "the carousel turned";
  Tap("OnClicked_CollectiontoHome");
  Compare(40);
  EXPECT_EQ(carousel.GetCurrentPageEnum(), E_LobbyPage::Page_Home) << "the carousel turned back";
  // A turning page covers most of the screen, so most of these frames are drawn whole or not at all.
  EXPECT_GT(in_parts_, 10) << "frames of the lobby redrawn in parts, of " << compared_;
  Tap("OnClicked_ScorePlay");
  Compare(80);
  EXPECT_TRUE(IsIn(e_SceneType::Ingame) && IngameScene::Instance().IsStarted()) << "the round began";
}

INSTANTIATE_TEST_SUITE_P(Kept, Redraw, testing::Values(Kept::Picture, Kept::BackBuffer),
                         [](const testing::TestParamInfo<Kept>& kept) {
                           return kept.param == Kept::Picture ? "InAPicture" : "InTheBackBuffer";
                         });

}  // namespace
