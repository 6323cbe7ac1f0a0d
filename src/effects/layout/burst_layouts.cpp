/*
 * Builds the templates of the bursts and paint splashes and registers each under the name that the
 * effect manager plays. The simple bursts are rings of sprites with a burst component on the root.
 * The growing ones get a main glow plus smaller clips, which the builder stores in the component's
 * fields for it to play. Colours, sizes and counts are set here, while the movement belongs to the
 * components and to the AnimationPlayer clips.
 */
#include "effects/animation_player.h"
#include "effects/bursts/growing_bursts.h"
#include "effects/bursts/scatter_bursts.h"
#include "effects/layout/effect_parts.h"
#include "effects/sprite_anim_fx.h"

namespace {

constexpr Color kFire = Rgb(0xff9440);
constexpr Color kFlash = Rgb(0xfff3c4);
constexpr Color kIce = Rgb(0xa5e9ff);
constexpr Color kDust = Rgb(0xb7afd6);

// The bursts fly only about 32 units; this makes them clear the cell.
Node& AddEnlarged(Node& node, std::string_view name, float scale) {
  Node& group = node.AddChild(name);
  // The scale is put on a group, so it stretches the flight of the pieces as well as their size:
  // at 1.8, a flight of 32 units covers 57.6. Whatever hangs from the root directly, such as
  // SubBurst, keeps its own scale.
  group.SetLocalScale(scale);
  return group;
}

void AddSpokes(Node& parent, std::string_view name, std::string_view picture, int count, Color color) {
  // Only the rotation tells the spokes apart, as all of them start at the parent's origin. Six
  // spokes stand at 20, 80, 140, 200, 260 and 320 degrees.
  for (int i = 0; i < count; ++i) {
    AddShape(parent, name, picture, {}, color, 0)->GetNode().SetLocalRotation(Euler(0, 0, 20 + 360.0f * i / count));
  }
}

template <class Burst>
Builder Spokes(std::string_view picture, Color color, bool falls = false) {
  // The builder is kept and may run long after this call, so it captures by value. `picture` is
  // still only a view: its text has to outlive the registration, as the literals passed below do.
  return [=](Node& node) {
    AddSpokes(AddEnlarged(node, "Pieces", 1.8f), "Main", picture, 6, color);
    AddSpokes(node.AddChild("SubBurst"), "Sub", picture, 8, kWhite);
    node.Add<Burst>().bFall = falls;
  };
}

template <class Burst>
Builder Scatter(std::string_view picture, Color color) {
  return [=](Node& node) {
    AddSpokes(AddEnlarged(node, "Pieces", 1.7f), "Piece", picture, 8, color);
    node.Add<Burst>();
  };
}

// A fading ball of fire that sheds sparks, for another burst to play.
BaseVfx& AddFireball(Node& parent, float size, float seconds) {
  Node& node = parent.AddChild("Fireball");
  const auto glow = AddShape(node, "Glow", "glow", Vec2(2 * size), kFire);
  const auto core = AddShape(node, "Core", "fx_blast", Vec2(size), kWhite, kEffectDepth + 1);
  // The core springs to full size in the first 40% of the clip and fades over the rest, while the
  // glow fades from the start. At 0.55 seconds the turn comes after 0.22.
  node.Add<AnimationPlayer>(seconds, [=](float t) {
    glow->SetAlpha(1 - t);
    core->SetAlpha(1 - Phase(t, 0.4f, 1));
    core->GetNode().SetLocalScale(Lerp(0.4f, 1.0f, Phase(t, 0, 0.4f, Ease::OutBack)));
  });
  // The sparks run in a second AnimationPlayer on the same node. They get the same `seconds`, so
  // both clips end together.
  AddScatter(node, "twinkle", 4, 0.3f * size, 0.8f * size, kit::kGold, seconds);
  return node.Add<ClipFx>();
}

template <class Burst>
Burst& AddGrowing(Node& node, float size) {
  // Only `mainTex` is filled in here; the caller adds the smaller clips that its kind of burst
  // needs.
  auto& burst = node.Add<Burst>();
  burst.mainTex = AddShape(node, "Main", "glow", Vec2(size), kFlash);
  return burst;
}

void BuildBomb(Node& node) {
  AddShape(node, "Ring", "rays", Vec2(220), kit::kGold);
  AddShape(node, "Main", "fx_blast", Vec2(110), kWhite);
  node.Add<UIBurstBombFx>();
}

void BuildCube(Node& node) {
  auto& burst = AddGrowing<UIBurstBombCubeFx>(node, 380);
  burst.subs = {AddShape(node, "Sub", "outline", Vec2(228), kit::kGold),
                AddShape(node, "Sub", "ring", Vec2(190), kFire), AddShape(node, "Sub", "twinkle", Vec2(90), kFlash),
                AddShape(node, "Sub", "fx_blast", Vec2(170), kWhite)};
}

void BuildStar(Node& node, bool octagon) {
  auto& burst = AddGrowing<UIBurstBombXFx>(node, 380);
  burst.isOctagon = octagon;
  for (int i = 0; i < (octagon ? 8 : 4); ++i) {
    burst.subs[i] = AddFireball(node, 84, 0.55f);
    // The first four fireballs point at 0, 90, 180 and 270 degrees. The octagon's other four fall
    // between them: i = 4 gives 360 + 45, which is 45 degrees. Without the octagon, `subs` is
    // filled only up to index 3.
    burst.subs[i]->GetNode().SetLocalRotation(Euler(0, 0, 90 * i + (i < 4 ? 0 : 45)));
  }
}

void BuildCross(Node& node) {
  auto& burst = AddGrowing<UIBurstCrossFx>(node, 420);
  burst.subFx[0] = AddFireball(node, 100, 0.55f);
  // The ring gets a node of its own, so that it has its own ClipFx and can be played apart from
  // the fireball.
  Node& wave = node.AddChild("Wave");
  AddRing(wave, 40, 150, kit::kGold, 0.5f);
  burst.subFx[1] = wave.Add<ClipFx>();
}

void BuildLine(Node& node, bool vertical) {
  auto& burst = AddGrowing<UIBurstLineFx>(node, 130);
  // Replaces the square set by AddGrowing with a bar that is long in the direction of the line.
  // `isVertical` has to agree with it.
  burst.mainTex->SetSize(vertical ? Vec2(80, 420) : Vec2(420, 80));
  burst.isVertical = vertical;
  burst.sub1 = AddFireball(node, 96, 0.6f);
  burst.sub2 = AddFireball(node, 96, 0.6f);
}

template <class Effect>
Builder Splash(Color color) {
  return [=](Node& node) {
    const Color wash = WithAlpha(color, 0.7f);
    // The frame animation sits on the sprite's own node and the effect component on the root.
    // `FindName` is the part that the frame names share, without the number.
    auto& frames = AddShape(node, "Frames", "fx_splash_0", {}, wash)->GetNode().Add<SpriteChangeAnimation>();
    frames.FindName = "fx_splash_";
    frames.FPS = 16;
    frames.IngameDepth = E_IngameDepth::DolEffect;
    node.Add<Effect>();
  };
}

// Stars that fly well clear of the level label, around a ring of twinkles.
void BuildStars(Node& node) {
  AddSpokes(AddEnlarged(node, "Pieces", 2.4f), "Main", "fx_star", 6, kWhite);
  AddSpokes(node.AddChild("SubBurst"), "Sub", "fx_star", 8, kFlash);
  node.Add<UIBurstFx>();
}

// A soft light that rides along with a flying item and fades where it lands.
void BuildTrailGlow(Node& node) {
  const auto glow = AddShape(node, "Glow", "glow", Vec2(120), WithAlpha(kit::kGold, 0.8f));
  node.Add<AnimationPlayer>(0.9f, [=](float t) {
    // SetAlpha is given the whole value, so the 0.8 of the glow's colour is repeated here. The
    // light holds it for 60% of the clip, 0.54 seconds, and then fades to nothing.
    glow->SetAlpha(0.8f * (1 - Phase(t, 0.6f, 1)));
    glow->GetNode().SetLocalScale(Lerp(0.6f, 1.0f, Phase(t, 0, 0.3f, Ease::OutBack)));
  });
  AddScatter(node, "twinkle", 3, 24, 60, kFlash, 0.9f);
}

}  // namespace

void RegisterBursts() {
  RegisterEffect("Sparkle", Spokes<UIBurstFx>("twinkle", kFlash));
  RegisterEffect("UIBurstStar", BuildStars);
  RegisterEffect("CommonTrailFx", BuildTrailGlow);
  RegisterEffect("UIBurstGimmickFx", Spokes<UIBurstFx>("twinkle", kit::kGold));
  RegisterEffect("UIBurstIceFx", Spokes<UIBurstFx>("fx_chip", kIce, true));
  RegisterEffect("UIBurstRockFx", Spokes<UIBurstDelayFx>("fx_chip", kDust, true));
  RegisterEffect("UIBurstCircleFx", Scatter<UIBurstCircleFx>("fx_star", kWhite));
  RegisterEffect("UIBurstPaintFx", Scatter<UIBurstPaintFx>("fx_splash_0", kit::kTeal));
  RegisterEffect("UIBurstBombFx", BuildBomb);
  RegisterEffect("UIBurstBombCubeFx", BuildCube);
  // One builder serves both stars, and one both lines; the lambdas fix the flag that tells them
  // apart.
  RegisterEffect("UIBurstBombXFx", [](Node& node) { BuildStar(node, false); });
  RegisterEffect("UIBurstBombOctagonFx", [](Node& node) { BuildStar(node, true); });
  RegisterEffect("UIBurstCrossFx", BuildCross);
  RegisterEffect("UIBurstRowFx", [](Node& node) { BuildLine(node, false); });
  RegisterEffect("UIBurstColumnFx", [](Node& node) { BuildLine(node, true); });

  RegisterEffect("UISpriteAnimFx", Splash<UISpriteAnimFx>(kWhite));
  RegisterEffect("UIRandRotateAnimFx", Splash<UIRandRotateAnimFx>(kDust));
  RegisterEffect("UIRandSpriteRepeatFx", Splash<UIRandSpriteRepeatFx>(kFire));
  RegisterEffect("UIRandSpriteRotateFx", Splash<UIRandSpriteRotateFx>(kit::kGreen));
}
