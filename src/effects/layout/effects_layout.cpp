#include "effects/layout/effects_layout.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"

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

constexpr int kLineChips = 24;
constexpr float kChipSize = 34;
constexpr int kLongestLine = 12;  // cells
constexpr int kOutLineMargin = 40;

// When the bar reaches a share of the line, from its middle out.
float Reached(float along, float length) { return 0.25f * std::abs(along) / (0.5f * length); }

// A bar of light shoots out from the middle of the line, then thins away inside its halo. Each of the line's stones
// flares up and shrinks as the bar reaches it, and leaves as sparks.
void BuildLineClear(Node& node) {
  const auto halo = AddShape(node, "OutLine", "fx_sweep_halo", {100, 108}, Rgb(0xffe9a8));
  const auto core = AddShape(node, "InnerFill", "fx_sweep_core", {100, 72}, kWhite, kEffectDepth + 1);
  std::vector<Handle<Sprite>> flares, chips;
  for (int i = 0; i < kLongestLine; ++i) {
    flares.push_back(AddShape(node, "Flare", "tile_white", {}, Rgb(0xffe08a), kEffectDepth + 2));
  }
  // The two kinds of spark lie in two atlases, so each has a layer of its own: sparks that took turns in one layer
  // would cost a draw call each, and a full board shoots hundreds of them.
  for (int i = 0; i < kLineChips; ++i) {
    const Color color = i % 3 == 0 ? kWhite : i % 3 == 1 ? kit::kGold : Rgb(0xffe9a8);
    const bool twinkle = i % 2 == 1;
    chips.push_back(AddShape(node, "Chip", twinkle ? "twinkle" : "fx_chip", {}, color, kEffectDepth + 3 + twinkle));
  }
  node.Add<AnimationPlayer>(0.5f, [=](float t) {
    const float reach = Lerp(0.25f, 1.0f, Phase(t, 0, 0.25f, Ease::OutCubic));
    core->GetNode().SetLocalScale({reach, 1 - Phase(t, 0.1f, 0.7f, Ease::OutQuad), 1});
    core->SetAlpha(0.85f * (1 - Phase(t, 0.3f, 0.7f)));
    halo->GetNode().SetLocalScale({reach, Lerp(0.85f, 1.15f, t), 1});
    halo->SetAlpha(1 - Phase(t, 0.2f, 1, Ease::OutQuad));
    const float length = halo->Width();
    const float pitch = static_cast<float>(std::max(GameManager::TileSize, 1));
    const int cells = std::clamp(static_cast<int>(std::lround((length - kOutLineMargin) / pitch)), 0, kLongestLine);
    for (int i = 0; i < kLongestLine; ++i) {
      const float along = (i - (cells - 1) * 0.5f) * pitch;
      const float start = Reached(along, length);
      const float fade = Phase(t, start, start + 0.6f, Ease::InQuad);
      flares[i]->SetSize(Vec2(i >= cells || t < start ? 0 : pitch * Lerp(0.95f, 0.2f, fade)));
      flares[i]->SetAlpha(0.8f * (1 - fade));
      flares[i]->GetNode().SetLocalPosition(along, 0);
    }
    for (int i = 0; i < kLineChips; ++i) {
      const float along = ((i + 0.5f) / kLineChips - 0.5f) * length;
      // Each spark leaves when the bar reaches it, and flies off to one side.
      const float start = Reached(along, length);
      const float flight = Phase(t, start, 1, Ease::OutCubic);
      const float side = (i % 2 ? 1.0f : -1.0f) * (0.6f + 0.4f * ((i * 7) % 5) / 4.0f);
      Node& chip = chips[i]->GetNode();
      chip.SetLocalPosition(along + 20 * side * flight, side * 90 * flight);
      chip.SetLocalRotation(Euler(0, 0, 40.0f * i + 240 * flight));
      chips[i]->SetSize(Vec2(t < start ? 0 : kChipSize * (1 - Phase(t, 0.55f, 1, Ease::InQuad))));
    }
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

// A stone that lands on the board lights up once, and a ring runs out from it.
void BuildLand(Node& node) {
  const auto flash = AddShape(node, "Flash", "tile_white", Vec2(72), kWhite, ToInt(E_IngameDepth::DolEffect));
  node.Add<AnimationPlayer>(0.3f, [=](float t) {
    flash->SetAlpha(0.7f * (1 - Phase(t, 0, 1, Ease::OutQuad)));
    flash->GetNode().SetLocalScale(Lerp(0.9f, 1.12f, Phase(t, 0, 1, Ease::OutCubic)));
  });
  AddRing(node, 70, 120, WithAlpha(kit::kQuietText, 0.8f), 0.35f);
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
  RegisterEffect("UIDolLandFx", BuildLand);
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
