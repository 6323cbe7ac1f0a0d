#include "effects/layout/effects_layout.h"

#include "effects/animation_player.h"
#include "effects/sprite_anim_fx.h"
#include "effects/ui_lc_anim_fx.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "theme/kit.h"

namespace {

// Over the stones and their capsules, under the floating numbers.
constexpr int kEffectDepth = 110;

struct StoneColor {
  std::string_view name;
  Color color;
};

constexpr StoneColor kStoneColors[] = {
    {"violet", kit::kViolet}, {"teal", kit::kTeal},      {"green", kit::kGreen},  {"rose", kit::kRose},
    {"blue", Rgb(0x4690f5)},  {"orange", Rgb(0xff9440)}, {"lime", Rgb(0xb9dc3c)}, {"yellow", kit::kGold},
};

// How far the clip has come between two shares of its length.
float Phase(float t, float start, float end, Ease ease = Ease::Linear) {
  return Eased(ease, Clamp01((t - start) / (end - start)));
}

Handle<Sprite> AddShape(Node& parent, std::string_view name, std::string_view picture, Vec2 size, Color color,
                        int depth = kEffectDepth) {
  Sprite& sprite = kit::AddSprite(parent, name, picture, {}, size, depth);
  sprite.SetColor(color);
  return sprite;
}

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

// Bits that fly outwards from the middle, spinning and shrinking.
void AddScatter(Node& node, std::string_view picture, int count, float size, float reach, Color color, float seconds) {
  std::vector<Handle<Sprite>> bits;
  for (int i = 0; i < count; ++i) bits.push_back(AddShape(node, "Bit", picture, Vec2(size), color, kEffectDepth + 2));
  node.Add<AnimationPlayer>(seconds, [=](float t) {
    for (int i = 0; i < count; ++i) {
      // The golden angle spreads them evenly without a pattern that the eye would catch.
      const float angle = i * 2.4f + size;
      const float distance = reach * (0.6f + 0.2f * (i % 3)) * Phase(t, 0, 1, Ease::OutCubic);
      Node& bit = bits[i]->GetNode();
      bit.SetLocalPosition(std::cos(angle) * distance, std::sin(angle) * distance - 0.4f * reach * t * t);
      bit.SetLocalRotation(Euler(0, 0, angle * kRadToDeg + 200 * t));
      bit.SetLocalScale(1 - Phase(t, 0.3f, 1, Ease::InQuad));
    }
  });
}

void AddRing(Node& node, float from_size, float to_size, Color color, float seconds) {
  const auto ring = AddShape(node, "Ring", "ring", Vec2(from_size), color);
  node.Add<AnimationPlayer>(seconds, [=](float t) {
    ring->SetSize(Vec2(Lerp(from_size, to_size, Phase(t, 0, 1, Ease::OutCubic))));
    ring->SetAlpha(1 - Phase(t, 0.2f, 1));
  });
}

// The stone swells for a moment and breaks into chips of its colour.
void BuildStonePop(Node& node, const StoneColor& stone) {
  const std::string picture = "stone_" + std::string(stone.name);
  const auto body = AddShape(node, "Stone", picture, {}, kWhite, ToInt(E_IngameDepth::DolEffect));
  node.Add<AnimationPlayer>(0.3f, [=](float t) { body->GetNode().SetLocalScale(1 - Phase(t, 0, 1, Ease::InBack)); });
  AddScatter(node, "tile_white", 5, 22, 84, stone.color, 0.55f);
}

void BuildBurst(Node& node, Color color) {
  AddRing(node, 40, 150, color, 0.4f);
  AddScatter(node, "twinkle", 7, 34, 90, color, 0.55f);
}

void BuildAppear(Node& node) {
  AddRing(node, 150, 50, kit::kQuietText, 0.4f);
  AddScatter(node, "twinkle", 4, 26, 56, kWhite, 0.45f);
}

void RegisterEffect(std::string_view name, Builder build) {
  Template::Register("Prefabs/Effect/" + std::string(name), std::move(build));
}

}  // namespace

void RegisterEffects() {
  Template::Register("Prefabs/Cache/LineClear", BuildLineClear);
  for (const StoneColor& stone : kStoneColors) {
    RegisterEffect("Pop_" + std::string(stone.name), [&stone](Node& node) { BuildStonePop(node, stone); });
  }
  RegisterEffect("Sparkle", [](Node& node) { BuildBurst(node, kWhite); });
  RegisterEffect("UIBurstGimmickFx", [](Node& node) { BuildBurst(node, kit::kGold); });
  RegisterEffect("UIGenGimmickFx", BuildAppear);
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
