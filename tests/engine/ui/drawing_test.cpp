#include <SDL.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/block_picture.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kBlue = Rgb(0x0000ff);
constexpr IVec2 kSurface = {450, 800};

class Drawing : public testing::Test {
 protected:
  Drawing() { screen_.SetLocalScale(1 / kLayoutUnitsPerWorldUnit); }
  ~Drawing() override {
    Renderer::ReleaseContext();
#ifdef __SANITIZE_ADDRESS__
    // Now and not at exit: once the GL driver is unloaded, what it keeps for good would count as lost.
    __lsan_do_leak_check();
#endif
  }

  static Sprite& Box(Node& parent, Color color, Vec2 position = {}, int depth = 0) {
    auto& box = parent.AddChild("Box").Add<Sprite>();
    box.GetNode().SetLocalPosition(position.x, position.y);
    box.SetSpriteName("white");
    box.SetSize({200, 200});
    box.SetColor(color);
    box.SetDepth(depth);
    return box;
  }

  // Whether the picture has that colour at a screen point.
  static testing::AssertionResult Shows(Vec2 point, Color color) {
    const Color found = Renderer::Capture(kSurface).At((450 + point.x) / 2, (800 - point.y) / 2);
    if (glm::distance(Vec3(found), Vec3(color)) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.r << ' ' << found.g << ' ' << found.b;
  }

  std::unique_ptr<Window> window_ = Window::OpenOffscreen(kSurface);  // whose back buffer holds the whole surface
  Node& screen_ = Node::Create();
  Camera& camera_ = screen_.AddChild("Camera").Add<Camera>();
};

TEST_F(Drawing, PanelDepthComesBeforeWidgetDepth) {
  Box(screen_, kRed, {0, 300}, 9);
  Box(screen_, kBlue, {0, 300}, 1);
  EXPECT_TRUE(Shows({0, 300}, kRed));
  EXPECT_EQ(Renderer::FrameStatistics().draw_calls, 1);

  auto& panel = screen_.AddChild("Panel").Add<Panel>();
  panel.SetDepth(1);
  panel.SetClip(Rect{{0, 0}, {400, 400}});
  Box(panel.GetNode(), kWhite, {0, 300}, -5);
  EXPECT_TRUE(Shows({50, 300}, kWhite));
  EXPECT_TRUE(Shows({-50, 300}, kRed));
}

TEST_F(Drawing, EqualDepthsDrawInTheOrderOfTheTreeAndNegativeDepthsGoBelow) {
  Box(screen_, kRed, {0, -300}, 2);
  Box(screen_.AddChild("Later"), kWhite, {0, -300}, 2);
  Box(screen_, kBlue, {0, -300}, -3);
  EXPECT_TRUE(Shows({0, -300}, kWhite));
}

// Depths that lie bytes apart, to the ends of their range, sort as numbers, panel depth first and equal ones in the
// order of the tree.
TEST_F(Drawing, FarApartDepthsSortAsNumbers) {
  const auto top = [](std::initializer_list<std::pair<int, int>> depths) {
    Node& scene = Node::Create();
    scene.SetLocalScale(1 / kLayoutUnitsPerWorldUnit);
    scene.AddChild("Camera").Add<Camera>();
    const Color colors[] = {kRed, kBlue, kWhite, Rgb(0x00ff00)};
    int drawn = 0;
    for (const auto& [panel_depth, depth] : depths) {
      Node& layer = scene.AddChild("Layer");
      layer.Add<Panel>().SetDepth(panel_depth);
      Box(layer, colors[drawn++], {}, depth);
    }
    const Color found = Renderer::Capture(kSurface).At(kSurface.x / 2, kSurface.y / 2);
    scene.Destroy();
    World::EndFrame();
    for (int i = 0; i < drawn; ++i) {
      if (glm::distance(Vec3(found), Vec3(colors[i])) < 0.03f) return i;
    }
    return -1;
  };
  screen_.Hide();
  EXPECT_EQ(top({{0, 70000}, {0, -70000}, {0, 300}}), 0);
  EXPECT_EQ(top({{0, INT_MIN}, {0, INT_MAX}, {0, 0}}), 1);
  EXPECT_EQ(top({{0, 5000}, {0, -9}, {0, 5000}}), 2) << "equal ones in the order of the tree";
  EXPECT_EQ(top({{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {0, 0}}), 0) << "panel depth first";
  EXPECT_EQ(top({{-3, 100000}, {-3, -100000}, {-300000, INT_MAX}, {-3, 100000}}), 3);
}

TEST_F(Drawing, AlphaMultipliesDownTheTree) {
  auto& group = screen_.AddChild("Group").Add<Widget>();
  group.SetAlpha(0.5f);
  Box(group.GetNode(), WithAlpha(kWhite, 0.5f));
  EXPECT_TRUE(Shows({}, kWhite * 0.25f));
}

TEST_F(Drawing, FillsShowTheirShare) {
  Sprite& box = Box(screen_, kRed);
  box.SetType(SpriteType::Filled);
  box.SetFillAmount(0.3f);
  EXPECT_TRUE(Shows({80, 80}, kRed));
  EXPECT_TRUE(Shows({80, -80}, kBlack));
  box.SetInvert(true);
  EXPECT_TRUE(Shows({80, 80}, kBlack));
  EXPECT_TRUE(Shows({-80, 80}, kRed));
  box.SetFillDirection(FillDirection::Horizontal);
  EXPECT_TRUE(Shows({60, -80}, kRed));
  EXPECT_TRUE(Shows({20, -80}, kBlack));
}

TEST_F(Drawing, TextAndLinesLeaveInk) {
  auto& label = screen_.AddChild("Label").Add<Label>();
  label.SetOverflow(Overflow::ResizeFreely);
  label.SetFontSize(300);
  label.SetText("[ff0000]I");
  EXPECT_TRUE(Shows({}, kRed));
  EXPECT_TRUE(Shows({0, 140}, kBlack));

  auto& line = screen_.AddChild("Line").Add<LineRenderer>();
  line.points = {{-0.5f, 0.5f, 0}, {0, 0.5f, 0}, {0.5f, 0.5f, 0}};
  line.width = 0.05f;
  EXPECT_TRUE(Shows({200, 410}, kWhite));
  EXPECT_TRUE(Shows({200, 430}, kBlack));
}

TEST_F(Drawing, ImageEffectsWorkOnlyWhileEnabled) {
  Box(screen_, kRed, {0, 300});
  auto& grayscale = camera_.GetNode().Add<Grayscale>();
  EXPECT_TRUE(Shows({0, 300}, kWhite * 0.299f));
  grayscale.SetEnabled(false);
  EXPECT_TRUE(Shows({0, 300}, kRed));

  camera_.GetNode().Add<MotionBlur>();
  EXPECT_TRUE(Shows({0, 300}, kRed));
  EXPECT_FALSE(Shows({104, 300}, kBlack));
}

TEST_F(Drawing, APerspectiveCameraDrawsItsOwnPlaceIntoATexture) {
  Node& aside = screen_.AddChild("Aside");
  aside.SetLocalPosition(8000, 0);
  Box(aside, kRed, {0, 100});
  auto& eye = aside.AddChild("Eye").Add<Camera>();
  eye.GetNode().SetLocalPosition({0, 0, -400});
  eye.orthographic = false;
  eye.field_of_view = 90;
  eye.background = kBlue;
  eye.target = Texture::MakeRenderTarget({128, 128});

  auto& window = screen_.AddChild("Window").Add<TextureWidget>();
  window.SetTexture(eye.target);
  window.SetSize({400, 400});
  EXPECT_TRUE(Shows({0, 80}, kRed));
  EXPECT_TRUE(Shows({0, 120}, kBlue));
  EXPECT_TRUE(Shows({0, -50}, kBlue));
}

// What a camera draws into a texture changes the picture wherever that texture is shown, though nothing else moved.
TEST_F(Drawing, ATextureThatACameraDrawsIntoIsRedrawnWhereverItIsShown) {
  Node& aside = screen_.AddChild("Aside");
  aside.SetLocalPosition(8000, 0);
  Sprite& box = Box(aside, kRed);
  auto& eye = aside.AddChild("Eye").Add<Camera>();
  eye.half_height = 0.5f;
  eye.target = Texture::MakeRenderTarget({64, 64});
  auto& window = screen_.AddChild("Window").Add<TextureWidget>();
  window.SetTexture(eye.target);
  window.SetSize({400, 400});
  EXPECT_TRUE(Shows({0, 0}, kRed));
  box.SetColor(kBlue);
  EXPECT_TRUE(Shows({0, 0}, kBlue));
}

// A small change redraws a small part, and the kept picture then shows what a whole drawing shows.
TEST_F(Drawing, TheKeptPictureIsRedrawnWhereItChangedAsAWholeDrawingWouldBe) {
  Sprite& left = Box(screen_, kRed, {-200, 0});
  Sprite& right = Box(screen_, kBlue, {200, 300});
  Box(screen_, WithAlpha(kWhite, 0.5f), {100, 100}, 1);
  Renderer::Capture(kSurface);
  const auto redrawn_alike = [] {
    const Image kept = Renderer::Capture(kSurface);
    const float redrawn = Renderer::FrameStatistics().redrawn;
    EXPECT_EQ(kept.rgba, Renderer::CaptureWhole().rgba);
    return redrawn;
  };
  left.SetColor(kWhite);
  EXPECT_THAT(redrawn_alike(), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.1f)));
  right.GetNode().SetLocalPosition(0, 0);
  EXPECT_THAT(redrawn_alike(), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.2f)));
  right.Hide();
  EXPECT_THAT(redrawn_alike(), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.1f)));
  EXPECT_EQ(redrawn_alike(), 0.0f);
  camera_.GetNode().Add<Grayscale>();
  EXPECT_EQ(redrawn_alike(), 1.0f);
}

// A scene, and each kind of change to make to it, one after the other.
class Changes : public Drawing {
 protected:
  struct Change {
    const char* kind;
    std::function<void()> make;
  };

  Changes() {
    camera_.background = Rgb(0x203048, 0.8f);  // which each part is cleared to first
    label_.GetNode().SetLocalPosition(0, -300);
    label_.SetFontSize(60);
    label_.SetSize({300, 80});
    label_.SetText("12");
    picture_.GetNode().SetLocalPosition(-250, 450);
    picture_.SetTexture(Coverage(255));
  }

  static std::shared_ptr<Texture> Coverage(uint8_t value) {
    auto texture = Texture::MakeCoverage({2, 2});
    std::ranges::fill(texture->EditCoverage(), value);
    return texture;
  }

  std::vector<Change> Each() {
    return {
        {"recoloured", [this] { left_.SetColor(kWhite); }},
        {"moved", [this] { right_.GetNode().SetLocalPosition(0, 0); }},
        {"faded", [this] { over_.SetColor(WithAlpha(kWhite, 0.2f)); }},
        {"hidden", [this] { right_.Hide(); }},
        {"shown", [this] { right_.Show(); }},
        {"added",
         [this] {
           added_ = &Box(group_, kBlue, {-150, -150}, 2);
         }},
        {"removed",
         [this] {
           added_->GetNode().Destroy();
           World::EndFrame();
         }},
        {"re-textured", [this] { picture_.SetTexture(Coverage(128)); }},
        {"re-layered", [this] { over_.SetDepth(-1); }},
        {"a label's text", [this] { label_.SetText("345"); }},
        {"re-clipped",
         [this] {
           panel_.SetClip(Rect{{-400, -100}, {400, 800}});
         }},
    };
  }

  Node& group_ = screen_.AddChild("Group");
  Panel& panel_ = group_.Add<Panel>();
  Sprite& left_ = Box(group_, kRed, {-200, 0});
  Sprite& right_ = Box(group_, kBlue, {200, 300});
  Sprite& over_ = Box(group_, WithAlpha(kWhite, 0.5f), {100, 100}, 1);
  Label& label_ = group_.AddChild("Label").Add<Label>();
  TextureWidget& picture_ = group_.AddChild("Picture").Add<TextureWidget>();
  Sprite* added_ = nullptr;
};

// Each kind of change redraws a part of the screen and leaves the kept picture as a whole drawing would be.
TEST_F(Changes, EachRedrawsItsPartOfTheKeptPictureAlike) {
  Renderer::Capture(kSurface);
  for (const auto& [kind, make] : Each()) {
    SCOPED_TRACE(kind);
    make();
    const Image kept = Renderer::Capture(kSurface);
    EXPECT_THAT(Renderer::FrameStatistics().redrawn, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    EXPECT_EQ(kept.rgba, Renderer::CaptureWhole().rgba);
  }
}

// The colours of a picture: a window's back buffer keeps no alpha.
std::vector<uint8_t> Opaque(Image image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image.rgba;
}

// A window that shows parts of its back buffer keeps the picture there, never swapped, and each kind of change redraws
// only its part of it, as a whole drawing would be.
TEST_F(Changes, EachRedrawsItsPartOfTheBackBufferAlike) {
  Renderer::Prepare(kSurface);
  const auto area = [](const std::vector<PixelRect>& parts) {
    int pixels = 0;
    for (const PixelRect& part : parts) pixels += part.Area();
    return static_cast<float>(pixels) / (kSurface.x * kSurface.y);
  };
  EXPECT_EQ(area(Renderer::DrawInPlace()), 1.0f) << "the first frame is drawn whole";
  for (const auto& [kind, make] : Each()) {
    SCOPED_TRACE(kind);
    make();
    Renderer::Prepare(kSurface);
    EXPECT_THAT(area(Renderer::DrawInPlace()), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    EXPECT_EQ(Opaque(Renderer::ReadInPlace()), Opaque(Renderer::CaptureWhole()));
  }
}

// A context that the system took away and SDL made anew holds none of the textures: all is sent and drawn again.
TEST_F(Drawing, ALostContextIsToldOnceAndEverythingIsDrawnAgain) {
  Sprite& box = Box(screen_, kRed);
  EXPECT_TRUE(Shows({0, 0}, kRed));
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  ASSERT_EQ(SDL_PushEvent(&reset), 1);
  window_->PollEvents();
  EXPECT_TRUE(window_->NeedsRedraw());
  ASSERT_TRUE(window_->TakeLostContext());
  EXPECT_FALSE(window_->TakeLostContext());

  Renderer::ReleaseContext();
  box.SetColor(kBlue);
  EXPECT_TRUE(Shows({0, 0}, kBlue));
  EXPECT_EQ(Renderer::FrameStatistics().redrawn, 1.0f);
  EXPECT_EQ(Renderer::Capture(kSurface).rgba, Renderer::CaptureWhole().rgba);
}

// Says where it would draw, and counts how often it is asked to.
class Counted final : public Drawable {
 public:
  std::optional<Rect> Reach() override { return reach; }
  void Draw(DrawList& /*list*/, const DrawState& /*state*/) override { ++drawn; }

  std::optional<Rect> reach;
  int drawn = 0;
};

// What no camera can see is not drawn at all; what any camera may see, or what cannot tell where it lies, is.
TEST_F(Drawing, OnlyWhatACameraMaySeeIsDrawn) {
  const auto counted = [this](Vec2 position, std::optional<Rect> reach) -> Counted& {
    Node& node = screen_.AddChild("Counted");
    node.SetLocalPosition(position.x, position.y);
    Counted& drawable = node.Add<Counted>();
    drawable.reach = reach;
    return drawable;
  };
  const Counted& beside = counted({1000, 0}, Rect::Around({}, {100, 100}));
  const Counted& reaching_in = counted({1000, 0}, Rect{{-600, -10}, {0, 10}});
  const Counted& on_screen = counted({0, 0}, Rect::Around({}, {100, 100}));
  const Counted& unsure = counted({1000, 0}, std::nullopt);
  auto& eye = screen_.AddChild("Eye").Add<Camera>();
  eye.GetNode().SetLocalPosition(30000, 0);
  eye.target = Texture::MakeRenderTarget({64, 64});
  const Counted& seen_aside = counted({30000, 0}, Rect::Around({}, {100, 100}));
  // Whatever lies below a clip beside the screen, as a scroll view's cells do, is cut away, wherever it says it lies.
  const auto clipped = [this](Vec2 clip_center) -> const Counted& {
    Node& panel = screen_.AddChild("Clipped");
    panel.Add<Panel>().SetClip(Rect::Around(clip_center, {100, 100}));
    return panel.AddChild("Below").Add<Counted>();
  };
  const Counted& clipped_beside = clipped({1000, 0});
  const Counted& clipped_on_screen = clipped({0, 0});

  Renderer::Prepare(kSurface);
  EXPECT_EQ(beside.drawn, 0);
  EXPECT_EQ(reaching_in.drawn, 1);
  EXPECT_EQ(on_screen.drawn, 1);
  EXPECT_EQ(unsure.drawn, 1);
  EXPECT_EQ(seen_aside.drawn, 1) << "a camera that draws into a texture sees it";
  EXPECT_EQ(clipped_beside.drawn, 0);
  EXPECT_EQ(clipped_on_screen.drawn, 1);
}

// A label reaches as far as its printed text: a line that hangs from beside the screen shows.
TEST_F(Drawing, ALabelIsDrawnWhereverItsTextReaches) {
  auto& label = screen_.AddChild("Label").Add<Label>();
  label.GetNode().SetLocalPosition(-700, 0);
  label.SetPivot(Pivot::Left);
  label.SetOverflow(Overflow::ResizeFreely);
  label.SetSize({100, 100});
  label.SetFontSize(80);
  label.SetText("WWWWWWWWWWWWWWWWWWWW");
  label.SetColor(kRed);
  const Image picture = Renderer::Capture(kSurface);
  int red = 0;
  for (size_t at = 0; at < picture.rgba.size(); at += 4) red += picture.rgba[at] > 128;
  EXPECT_GT(red, 0) << "the text that reaches onto the screen is drawn";
}

TEST_F(Drawing, OnlyAChangedFrameNeedsDrawing) {
  Sprite& box = Box(screen_, kRed);
  box.SetMaterial(Material::Make("Grayscale"));
  EXPECT_TRUE(Renderer::Prepare(kSurface));
  EXPECT_FALSE(Renderer::Prepare(kSurface));
  box.GetMaterial()->SetFloat("_Amount", 1);
  EXPECT_TRUE(Renderer::Prepare(kSurface));
  box.Hide();
  EXPECT_TRUE(Renderer::Prepare(kSurface));
  box.GetNode().SetLocalPosition(5, 5);
  EXPECT_FALSE(Renderer::Prepare(kSurface));
}

TEST_F(Drawing, TheWholeSettingDrawsEveryFrameWhole) {
  Box(screen_, kRed);
  Renderer::Prepare(kSurface);
  Renderer::DrawInPlace();
  Settings::Set("redraw", "whole");
  const bool changed = Renderer::Prepare(kSurface);
  const float redrawn = Renderer::FrameStatistics().redrawn;
  const std::vector<PixelRect> drawn = Renderer::DrawInPlace();
  Settings::Set("redraw", "changed");

  EXPECT_TRUE(changed) << "a frame that is the same as the last";
  EXPECT_EQ(redrawn, 1.0f);
  EXPECT_THAT(drawn, testing::ElementsAre(PixelRect{{0, 0}, kSurface}));
  EXPECT_FALSE(Renderer::Prepare(kSurface));
}

// Stripes two pixels wide, drawn at an eighth of their size, come from the smallest level: an even mix, not one colour.
TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  constexpr int kSide = 64;
  std::vector<uint8_t> stripes;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) stripes.insert(stripes.end(), {x % 4 < 2 ? uint8_t{255} : uint8_t{0}, 0, 0, 255});
  }
  const std::string path = (std::filesystem::temp_directory_path() / "drawing_test_stripes.png").string();
  ASSERT_TRUE((Image{{kSide, kSide}, stripes}.SavePng(path)));

  auto& picture = screen_.AddChild("Picture").Add<TextureWidget>();
  picture.SetTexture(Texture::FromFile(path));
  picture.SetSize(Vec2(kSide / 4));  // eight pixels of the surface, which is half the layout
  EXPECT_TRUE(Shows({0, 0}, Rgb(0x800000)));
  EXPECT_TRUE(Shows({4, -4}, Rgb(0x800000)));
  std::filesystem::remove(path);
}

TEST_F(Drawing, APictureFirstDrawnSmallShowsItsFinestPixelsOnceDrawnLarge) {
  constexpr int kSide = 64;
  std::vector<uint8_t> stripes;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) stripes.insert(stripes.end(), {x % 2 == 0 ? uint8_t{255} : uint8_t{0}, 0, 0, 255});
  }
  const std::string path = (std::filesystem::temp_directory_path() / "drawing_test_fine_stripes.png").string();
  ASSERT_TRUE((Image{{kSide, kSide}, stripes}.SavePng(path)));

  auto& picture = screen_.AddChild("Picture").Add<TextureWidget>();
  picture.SetTexture(Texture::FromFile(path));
  picture.SetSize(Vec2(kSide / 4));
  EXPECT_TRUE(Shows({0, 0}, Rgb(0x800000)));
  picture.SetSize(Vec2(kSide * 2));  // a pixel of the surface for each of the picture's
  EXPECT_TRUE(Shows({0, 0}, kRed));
  EXPECT_TRUE(Shows({2, 0}, kBlack));
  std::filesystem::remove(path);
}

// The picture's own pixels are blue. Its blocks, bottom row first, are clear below and red above.
TEST_F(Drawing, APictureWithBlocksBesideItIsDrawnFromThemTheRightWayUp) {
  constexpr int kSide = 64;
  std::vector<uint8_t> blue;
  for (int i = 0; i < kSide * kSide; ++i) blue.insert(blue.end(), {0, 0, 255, 255});
  const std::string path = (std::filesystem::temp_directory_path() / "drawing_test_blocks.png").string();
  ASSERT_TRUE((Image{{kSide, kSide}, blue}.SavePng(path)));

  const BlockPicture::Header header{.width = kSide, .height = kSide, .levels = Texture::kLevels};
  std::ofstream file(BlockPicture::PathBeside(path), std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  // Alpha ends and codes, then colour ends and codes: every pixel takes the first of each.
  const uint8_t clear[16] = {};
  const uint8_t red[16] = {255, 255, 0, 0, 0, 0, 0, 0, 0x00, 0xf8, 0x00, 0xf8};
  for (int side = kSide; side > kSide >> Texture::kLevels; side /= 2) {
    for (int row = 0; row < side / 4; ++row) {
      for (int column = 0; column < side / 4; ++column) {
        file.write(reinterpret_cast<const char*>(row < side / 8 ? clear : red), 16);
      }
    }
  }
  file.close();

  auto& picture = screen_.AddChild("Picture").Add<TextureWidget>();
  picture.SetTexture(Texture::FromFile(path));
  picture.SetSize(Vec2(kSide * 2));  // a pixel of the surface for each of the picture's
  EXPECT_TRUE(Shows({0, 40}, kRed));
  EXPECT_TRUE(Shows({0, -40}, kBlack));
  std::filesystem::remove(path);
  std::filesystem::remove(BlockPicture::PathBeside(path));
}

}  // namespace
