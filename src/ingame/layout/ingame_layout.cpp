/*
 * Assembles the in-game scene as a tree of nodes and registers its builder by name, together with
 * builders for the tray blocks and the floating numbers. BuildScene creates the scene component
 * first, then hangs the parts under that component's node and stores references to them in its
 * fields. Builders that take the scene as well as the screen fill such fields themselves; the
 * others return their part for BuildScene to store.
 */
#include "ingame/layout/ingame_layout.h"

#include "board/layout/board_layout.h"
#include "board/player_board.h"
#include "core/types/vectors.h"
#include "engine/scene/template.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/hud/ui_block.h"
#include "ingame/ingame_scene.h"
#include "ingame/lifter.h"
#include "ingame/num_effect.h"
#include "theme/kit.h"

namespace {

constexpr Vec2 kBoardCenter{0, 76};
constexpr int kLifterPanelDepth = 5;
constexpr int kFingerPanelDepth = 20;
constexpr int kSkyDepth = -20;
// The carried block's stock of stones. A shape with more cells would show just its first six,
// since the lifter stops attaching when it has no free stone left.
constexpr int kMostCells = 6;
constexpr float kTrayMagnification = 2.0f;

const Template kStar("Star", [](Node& node) {
  auto& star = node.Add<Sprite>();
  star.SetSpriteName("twinkle");
  star.SetSize(Vec2(16));
  star.SetDepth(kSkyDepth);
});

void BuildBlock(Node& node, E_ShapeType shape) {
  auto& block = node.Add<UIBlock>();
  Node& center = node.AddChild("Center");
  center.SetLocalScale(kTrayMagnification);
  const Vec2 size(UIBlock::kStoneSize);
  for (const Vec3& cell : VT3::ShapeCells(shape)) {
    block.Sprites.push_back(kit::AddSprite(center, "Stone", "", Vec2(cell) * size, size));
  }
}

// FloatingNumber::OnCreate looks up the Label on its own node, so the label goes in before the
// number. Size 40, bold and outline are also what FloatingNumber::OnDisable restores; change both
// places together, or a reused number will look different from a new one.
template <class Number>
void BuildNumber(Node& node) {
  auto& label = node.Add<Label>();
  label.SetOverflow(Overflow::ResizeFreely);
  label.SetFontSize(40);
  label.SetFontStyle(FontStyle::Bold);
  label.SetEffect(LabelEffect::Outline);
  node.Add<Number>();
}

Lifter& BuildLifter(Node& screen) {
  Node& node = kit::AddPanel(screen, "Lifter", kLifterPanelDepth).GetNode();
  // The stones must be there before the Lifter is, because its OnCreate collects the node's
  // children once.
  for (int i = 0; i < kMostCells; ++i) kit::AddSprite(node, "Stone", "");
  return node.Add<Lifter>();
}

Sprite& BuildFinger(Node& screen) {
  Sprite& finger = kit::AddSprite(kit::AddPanel(screen, "Pointer", kFingerPanelDepth).GetNode(), "Finger", "FingerL1");
  finger.SetPivot(Pivot::Top);
  return finger;
}

// The board and the HUD share one panel, so that whatever flies from one to the other can lie above both.
void BuildScene(Node& root) {
  auto& scene = root.AddChild("IngameScene").Add<IngameScene>();
  Node& screen = scene.GetNode();
  scene.SceneUICamera = kit::MakeScreen(screen);

  kit::AddBackground(screen);
  scene.obj_ScoreBg = kit::AddGroup(screen, "ScoreBg");
  scene.obj_CollectBg = kit::AddGroup(screen, "CollectBg");
  scene.obj_StageBg = kit::AddGroup(screen, "StageBg");
  scene.tex_ExploreBg = kit::AddGroup(screen, "ExploreBg", {0, 230});
  scene.sprite_Star = &kStar;

  scene.Board = BuildBoard(screen, kBoardCenter);
  BuildModePanels(screen, scene);
  scene.panel_UseInfo = BuildControls(screen);
  scene.lifter = BuildLifter(screen);
  scene.panel_Effect = BuildBanners(screen);
  BuildMinimap(screen, scene);
  scene.fingerPointer = BuildFinger(screen);
}

}  // namespace

void RegisterIngame() {
  Scenes::Register("Ingame", BuildScene);
  Template::Register("Prefabs/Cache/NumEffect", BuildNumber<NumEffect>);
  Template::Register("Prefabs/Cache/NumEffectShake", BuildNumber<NumEffectShake>);
  for (int value = 0; value < ToInt(E_ShapeType::MAX); ++value) {
    const auto shape = static_cast<E_ShapeType>(value);
    // A shape without cells gets no template, so its block name stays unregistered.
    if (VT3::ShapeCells(shape).empty()) continue;
    Template::Register("Prefabs/Enum/Block_" + std::string(EnumName(shape)),
                       [shape](Node& node) { BuildBlock(node, shape); });
  }
}
