/*
 * Builds the templates of two kinds of beam, a plasma line and a lightning bolt, under
 * Prefabs/Cache. Both make a Main and an End child and hand them to the beam component, together
 * with what it draws: a line renderer and a list of materials, or a sprite that changes its
 * frames.
 */
#include "core/util/helper.h"
#include "effects/beams/line_beams.h"
#include "effects/beams/ui_lightning_anim_fx.h"
#include "effects/layout/effect_parts.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"

namespace {

constexpr int kPlasmaFrames = 3;

void BuildPlasma(Node& node, Color color) {
  auto& beam = node.Add<UIDrawSpriteFx>();
  beam.Main = node.AddChild("Main");
  beam.End = node.AddChild("End");
  beam.lineRend = node.Add<LineRenderer>();
  beam.lineRend->width = 90;
  beam.lineRend->color = color;
  beam.lineRend->SetDepth(kEffectDepth);
  // Frames 0 to 2 take plasma_0 to plasma_2, each in a material of its own, so a place in `mats`
  // is also the number of its frame.
  for (int frame = 0; frame < kPlasmaFrames; ++frame) {
    beam.mats.push_back(Material::Make({}, Blend::Additive));
    beam.mats.back()->texture = Texture::Find(Helper::GetAppendString("plasma_{0}", frame));
  }

  // The beam is gone before it takes effect; its head marks the place until then.
  AddShape(*beam.End, "Glow", "glow", Vec2(170), color);
  AddShape(*beam.End, "Head", "twinkle", Vec2(64), kWhite, kEffectDepth + 1);
}

void BuildLightning(Node& node) {
  auto& beam = node.Add<UILightningAnimFx>();
  beam.Main = node.AddChild("Main");
  beam.End = node.AddChild("End");
  beam.sprite = AddShape(*beam.Main, "Bolt", "fx_bolt_0", {}, kWhite);
  // With its pivot on the left edge, the bolt starts at Main and grows one way only when it gets
  // wider.
  beam.sprite->SetPivot(Pivot::Left);

  // Takes the sprite's x, y and z axes to the body's z, x and y.
  beam.sprite->GetNode().SetLocalRotation(AngleAxis(-120, Normalized(Vec3(1))));
  beam.spChangeAnim = beam.sprite->GetNode().Add<SpriteChangeAnimation>();
  beam.spChangeAnim->FindName = "fx_bolt_";
  beam.spChangeAnim->FPS = 20;
  beam.spChangeAnim->IngameDepth = E_IngameDepth::RandGen;
}

}  // namespace

void RegisterBeams() {
  Template::Register("Prefabs/Cache/Lightning", BuildLightning);
  // The plasmas differ only in colour. The lambda supplies it, since a builder is given just the
  // node.
  Template::Register("Prefabs/Cache/Plasma", [](Node& node) { BuildPlasma(node, Rgb(0x7fe8ff)); });
  Template::Register("Prefabs/Cache/BadPlasma", [](Node& node) { BuildPlasma(node, Rgb(0xff6a8c)); });
}
