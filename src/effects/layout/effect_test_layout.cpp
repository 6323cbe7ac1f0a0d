/*
 * Lays out the developers' effect scene and registers it as XFX. From the top come the counters,
 * two shader samples, a grid with a copy of each template found in Prefabs/Effect, and a row of
 * rewards. The self-test switches go on first, and the EffectTestScene component on the screen
 * node clears them when it is destroyed. A newly registered effect joins the grid without a change
 * here.
 */
#include "effects/effect_test_scene.h"
#include "effects/layout/effect_parts.h"
#include "effects/shaders/shader_fx.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/counting_labels.h"
#include "ingame/hud/ui_round_gauge.h"
#include "ingame/hud/ui_tile_back.h"

namespace {

constexpr int kColumns = 6;
constexpr Vec2 kGridCorner{-350, 520};
// The step down is negative because y points up. Six columns run from -350 to 350, which centres
// the grid.
constexpr Vec2 kGridStep{140, -140};
constexpr float kFrameScale = 100;  // the frame counts in cells of 0.7

void AddCounters(Node& screen) {
  Node& score = screen.AddChild("Score");
  score.SetLocalPosition(-250, 700);
  kit::AddLabel(score, "Label", "0", {}, {.size = 48, .color = kit::kGold});
  score.Add<LabelScore>();

  Node& clock = screen.AddChild("Clock");
  clock.SetLocalPosition(0, 700);
  kit::AddLabel(clock, "Label", "", {}, {.size = 48});
  clock.Add<LabelTime>();

  Node& gauge = screen.AddChild("Gauge");
  gauge.SetLocalPosition(250, 700);
  AddShape(gauge, "Back", "ring", Vec2(110), WithAlpha(kit::kRim, 0.5f), 0);
  Sprite& fill = *AddShape(gauge, "Fill", "ring", Vec2(110), kit::kTeal, 1);
  // A radial fill shows only a part of the ring, and the dim ring behind it keeps the whole circle
  // visible. The gauge component gets this sprite to work on.
  fill.SetType(SpriteType::Filled);
  fill.SetFillDirection(FillDirection::Radial);
  gauge.Add<UIRoundGauge>().spriteGauge = fill;
}

// A shine that comes back every few seconds, and a property that swings to and fro.
void AddShaderToys(Node& screen) {
  // Makes the widget and its material and returns the node, so that each caller can add the
  // component that drives it. A height of 610 fits between the counters at 700 and the grid's
  // first row at 520.
  const auto toy = [&](std::string_view name, std::string_view shader, Vec2 place) -> Node& {
    Node& node = screen.AddChild(name);
    node.SetLocalPosition(place.x, place.y);
    auto& widget = node.Add<TextureWidget>();
    widget.SetTexture(Texture::Find("overlay_cell"));
    widget.SetMaterial(Material::Make(shader));
    widget.SetSize(Vec2(90));
    widget.SetColor(kit::kGold);
    return node;
  };
  toy("Shiny", "Shine", {-120, 610}).Add<UIShinyTexture>();
  auto& tester = toy("Tester", "Glint", {120, 610}).Add<_ShaderTester>();
  tester.variable = "_Brightness_Fade_1";
  tester.Speed = 1.5f;
  tester.Mul = 1.5f;
}

// The nine parts of a board's frame, behind the grid of effects.
void AddTileBack(Node& screen) {
  Node& frame = screen.AddChild("TileBack");
  frame.SetLocalPosition(0, 145);
  // The parts are sized in the frame's own small units, and this scale brings them up to the
  // screen's: a cell of 0.7 becomes 70 wide.
  frame.SetLocalScale(kFrameScale);
  const auto part = [&](std::string_view name, std::string_view picture, Color color) {
    AddShape(frame, name, picture, Vec2(UITileBack::cellSize), color, -40);
  };
  part("Center", "white", WithAlpha(kit::kCard, 0.6f));
  // All the parts are created at the frame's origin with the same size; nothing here moves them to
  // their sides.
  for (std::string_view edge : {"Top", "Bottom", "Right", "Left"}) part(edge, "white", WithAlpha(kit::kRim, 0.5f));
  for (std::string_view corner : {"RightTop", "RightBottom", "LeftTop", "LeftBottom"}) {
    part(corner, "circle", kit::kRim);
  }
  frame.Add<UITileBack>();
}

void AddCopy(Node& screen, const Template& source, Vec2 position, float scale) {
  Node& copy = source.Instantiate(&screen);
  copy.SetLocalPosition(position.x, position.y);
  copy.SetLocalScale(scale);
}

void BuildEffectTestScene(Node& root) {
  // Comes before any copy is made, so that a component which reads its switch as soon as it is
  // created already finds it on.
  EffectTestScene::SetSelfTests(true);
  Node& screen = root.AddChild("EffectTestScene");
  screen.Add<EffectTestScene>();
  kit::MakeScreen(screen);
  kit::AddBackground(screen);
  AddCounters(screen);
  AddTileBack(screen);
  AddShaderToys(screen);

  int index = 0;
  for (const Template* effect : Template::InFolder("Prefabs/Effect")) {
    // Whole-number division gives the row and the remainder the column. Index 8 is column 2 of row
    // 1, at (-350 + 280, 520 - 140) = (-70, 380).
    const Vec2 place = kGridCorner + kGridStep * Vec2(index % kColumns, index / kColumns);
    AddCopy(screen, *effect, place, 1);
    // The name goes under its effect. A box of 132 stays within the column step of 140, so
    // neighbouring names keep apart.
    kit::AddLabel(screen, "Name", effect->Name(), place + Vec2(0, -58),
                  {.size = 14, .color = kit::kQuietText, .box = {132, 0}});
    ++index;
  }

  const std::pair<std::string_view, Vec2> rewards[] = {
      {"GiftBox", {-300, -660}}, {"StatReward", {-40, -660}}, {"SmallAura", {190, -640}}, {"MirrorBall", {360, -640}}};
  // The rewards are looked up by name and the result is dereferenced at once, so RegisterRewards
  // must have run before this scene is built. They are shown at half size.
  for (const auto& [name, place] : rewards)
    AddCopy(screen, *Template::Find("Prefabs/Reward/" + std::string(name)), place, 0.5f);
}

}  // namespace

void RegisterEffectTestScene() { Scenes::Register("XFX", BuildEffectTestScene); }
