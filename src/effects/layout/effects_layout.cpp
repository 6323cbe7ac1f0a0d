#include "effects/layout/effects_layout.h"

#include "effects/animation_player.h"
#include "effects/layout/effect_parts.h"
#include "effects/sprite_anim_fx.h"
#include "effects/ui_lc_anim_fx.h"
#include "engine/scene/template.h"

namespace {

struct StoneColor {
  std::string_view name;
  Color color;
};

constexpr StoneColor kStoneColors[] = {
    {"violet", kit::kViolet}, {"teal", kit::kTeal},      {"green", kit::kGreen},  {"rose", kit::kRose},
    {"blue", Rgb(0x4690f5)},  {"orange", Rgb(0xff9440)}, {"lime", Rgb(0xb9dc3c)}, {"yellow", kit::kGold},
};

// A bar of light shoots out from the middle of the line, then thins away inside its halo.
void BuildLineClear(Node& node) {
  const auto halo = AddShape(node, "OutLine", "fx_sweep_halo", {100, 108}, Rgb(0xffe9a8));
  const auto core = AddShape(node, "InnerFill", "fx_sweep_core", {100, 72}, kWhite, kEffectDepth + 1);
  node.Add<AnimationPlayer>(0.5f, [=](float t) {
    const float reach = Lerp(0.25f, 1.0f, Phase(t, 0, 0.25f, Ease::OutCubic));
    core->GetNode().SetLocalScale({reach, 1 - Phase(t, 0.1f, 0.7f, Ease::OutQuad), 1});
    core->SetAlpha(0.85f * (1 - Phase(t, 0.3f, 0.7f)));
    halo->GetNode().SetLocalScale({reach, Lerp(0.85f, 1.15f, t), 1});
    halo->SetAlpha(1 - Phase(t, 0.2f, 1, Ease::OutQuad));
  });
  node.Add<UILCAnimFx>();
}

// The stone swells for a moment and breaks into chips of its colour.
void BuildStonePop(Node& node, const StoneColor& stone) {
  const std::string picture = "stone_" + std::string(stone.name);
  const auto body = AddShape(node, "Stone", picture, {}, kWhite, ToInt(E_IngameDepth::DolEffect));
  node.Add<AnimationPlayer>(0.3f, [=](float t) { body->GetNode().SetLocalScale(1 - Phase(t, 0, 1, Ease::InBack)); });
  AddScatter(node, "tile_white", 5, 22, 84, stone.color, 0.55f);
}

void BuildAppear(Node& node) {
  AddRing(node, 150, 50, kit::kQuietText, 0.4f);
  AddScatter(node, "twinkle", 4, 26, 56, kWhite, 0.45f);
}

}  // namespace

void RegisterEffects() {
  Template::Register("Prefabs/Cache/LineClear", BuildLineClear);
  for (const StoneColor& stone : kStoneColors) {
    RegisterEffect("Pop_" + std::string(stone.name), [&stone](Node& node) { BuildStonePop(node, stone); });
  }
  RegisterEffect("UIGenGimmickFx", BuildAppear);
  RegisterBursts();
  RegisterBeams();
  RegisterShaderEffects();
  RegisterRewards();
  RegisterEffectTestScene();
}

BaseVfx& AddPaintSplash(Node& tile, std::string_view name, Color color) {
  Node& node = tile.AddChild(name);
  node.Hide();
  auto& frames = AddShape(node, "Frames", "fx_splash_0", {}, color)->GetNode().Add<SpriteChangeAnimation>();
  frames.FindName = "fx_splash_";
  frames.FPS = 16;
  frames.IngameDepth = E_IngameDepth::TilePaint;
  return node.Add<UIRandSpriteAnimFx>();
}
