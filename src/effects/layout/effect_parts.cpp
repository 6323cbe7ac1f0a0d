/*
 * Supplies the pieces that the effect builders share: sprites at the effect depth, two ready-made
 * clips, and registration by name. A clip creates its sprites at once and gives their handles to
 * an AnimationPlayer, whose callback works out each sprite's state from the clip's progress `t`
 * alone, mostly through Phase.
 */
#include "effects/layout/effect_parts.h"

#include "effects/animation_player.h"
#include "engine/scene/template.h"

// Stays at the start of the ease before `start` and at its end after `end`. Phase(0.7, 0.4, 1) is
// 0.5 when linear. The two bounds must differ, since their distance is the divisor.
float Phase(float t, float start, float end, Ease ease) { return Eased(ease, Clamp01((t - start) / (end - start))); }

Handle<Sprite> AddShape(Node& parent, std::string_view name, std::string_view picture, Vec2 size, Color color,
                        int depth) {
  Sprite& sprite = kit::AddSprite(parent, name, picture, {}, size, depth);
  sprite.SetColor(color);
  return sprite;
}

void AddScatter(Node& node, std::string_view picture, int count, float size, float reach, Color color, float seconds) {
  std::vector<Handle<Sprite>> bits;
  for (int i = 0; i < count; ++i) bits.push_back(AddShape(node, "Bit", picture, Vec2(size), color, kEffectDepth + 2));
  node.Add<AnimationPlayer>(seconds, [=](float t) {
    for (int i = 0; i < count; ++i) {
      // The golden angle spreads them evenly without a pattern that the eye would catch.
      const float angle = i * 2.4f + size;
      // Bits take turns at 60, 80 and 100% of `reach`, so they don't land on one circle. With a
      // reach of 60 that is 36, 48 and 60 units.
      const float distance = reach * (0.6f + 0.2f * (i % 3)) * Phase(t, 0, 1, Ease::OutCubic);
      Node& bit = bits[i]->GetNode();
      // The t * t term pulls the bits down ever faster, by 40% of `reach` at the end.
      bit.SetLocalPosition(std::cos(angle) * distance, std::sin(angle) * distance - 0.4f * reach * t * t);
      bit.SetLocalRotation(Euler(0, 0, angle * kRadToDeg + 200 * t));
      bit.SetLocalScale(1 - Phase(t, 0.3f, 1, Ease::InQuad));
    }
  });
}

void AddRing(Node& node, float from_size, float to_size, Color color, float seconds) {
  const auto ring = AddShape(node, "Ring", "ring", Vec2(from_size), color);
  node.Add<AnimationPlayer>(seconds, [=](float t) {
    // Changes the size rather than the scale. A `to_size` below `from_size` makes the ring close
    // in.
    ring->SetSize(Vec2(Lerp(from_size, to_size, Phase(t, 0, 1, Ease::OutCubic))));
    ring->SetAlpha(1 - Phase(t, 0.2f, 1));
  });
}

void RegisterEffect(std::string_view name, Builder build) {
  // The prefix is also the folder that the effect test scene lists.
  Template::Register("Prefabs/Effect/" + std::string(name), std::move(build));
}
