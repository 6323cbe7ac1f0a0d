// The stroke minimap: a window in the upper left corner, and far off to the side the grid that its camera sees.
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "ingame/draw_board.h"
#include "ingame/ingame_scene.h"
#include "ingame/layout/ingame_layout.h"
#include "theme/kit.h"

namespace {

constexpr int kMinimapPanelDepth = 6;       // above the board and the carried block
constexpr Vec2 kWindowPosition{-320, 658};  // over the badge in the upper left corner, where the HUD has no button
constexpr float kWindowSize = 180;
constexpr float kViewSize = 152;
constexpr float kPixelsPerUnit = 1.5f;
constexpr Vec2 kGridPosition{40 * kLayoutUnitsPerWorldUnit, 0};  // where no other camera looks
constexpr float kUnitSize = 64;

const Template kDrawUnit("Unit", [](Node& node) {
  auto& stone = node.Add<Sprite>();
  stone.SetSpriteName("stone_teal");
  stone.SetSize(Vec2(kUnitSize));
});

DrawBoard& BuildGrid(Node& screen) {
  Node& node = kit::AddPanel(screen, "DrawBoard", 0, kGridPosition).GetNode();
  auto& grid = node.Add<DrawBoard>();
  grid.obj_Unit = &kDrawUnit;
  auto& camera = node.AddChild("Camera").Add<Camera>();
  camera.orthographic = false;
  camera.target = Texture::MakeRenderTarget(IVec2(kViewSize * kPixelsPerUnit));
  camera.background = DrawBoard::DefaultColor;
  grid.RenderTargetCamera = camera;
  return grid;
}

}  // namespace

void BuildMinimap(Node& screen, IngameScene& scene) {
  Node& holder = kit::AddPanel(screen, "Minimap", kMinimapPanelDepth, kWindowPosition).GetNode();
  Node& window = kit::AddGroup(holder, "Window");
  kit::AddCard(window, "Frame", {}, Vec2(kWindowSize));
  scene.DrawBoard = BuildGrid(screen);

  auto& view = window.AddChild("View").Add<TextureWidget>();
  view.SetTexture(scene.DrawBoard->RenderTargetCamera->target);
  view.SetSize(Vec2(kViewSize));
  view.SetDepth(kit::kControlDepth);
  scene.obj_Minimap = window;
  scene.obj_DrawFailed = kit::AddSprite(window, "Failed", "icon_close", {}, Vec2(96)).GetNode();
  window.Hide();
  scene.SetBlockDrawView();
}
