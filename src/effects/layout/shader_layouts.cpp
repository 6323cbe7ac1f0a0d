/*
 * Registers, under each effect's name, a builder that turns a node into a textured overlay and
 * adds the component that animates it. RegisterShaderEffects holds the table of effects, and each
 * entry ends up in RegisterOverlays. That function makes one material per call and lets its
 * builders capture it, so the nodes they build draw with the same property values.
 */
#include "effects/layout/effect_parts.h"
#include "effects/shaders/shader_fx.h"
#include "effects/shaders/tweened_fx.h"

namespace {

constexpr Vec2 kCell(70);

struct Overlay {
  std::string_view shader;
  std::string_view texture;
  Color color;
  float span = 1;  // the property's value at the end of the effect
};

struct OverlayTemplate {
  std::string_view name;
  float degrees = 0;  // of the overlay's turn
};

// Every copy of these templates of one class shares one material: the one that the class's tween drives.
template <class Effect>
void RegisterOverlays(std::initializer_list<OverlayTemplate> templates, const Overlay& overlay,
                      std::function<void(Effect&)> tune = {}) {
  const std::shared_ptr<Material> material = Material::Make(overlay.shader);
  material->SetFloat("_Span", overlay.span);
  for (const OverlayTemplate& named : templates) {
    // The capture copies the overlay, the material pointer and `tune`, because the builder can run
    // after this function has returned. The shader and texture names are string views even in that
    // copy, so they must point at text that outlives the builders, as string literals do.
    RegisterEffect(named.name, [=, degrees = named.degrees](Node& node) {
      // The manager sets the root's rotation, so a turned overlay needs a node of its own.
      auto& widget = (degrees == 0 ? node : node.AddChild("Overlay")).Add<TextureWidget>();
      widget.GetNode().SetLocalRotation(Euler(0, 0, degrees));
      widget.SetTexture(Texture::Find(overlay.texture));
      widget.SetMaterial(material);
      widget.SetSize(kCell);
      widget.SetColor(overlay.color);
      widget.SetDepth(ToInt(E_IngameDepth::DolEffect));
      auto& effect = node.Add<Effect>();
      // The effect sits on the root even when a turned widget sits on the child, so it is handed
      // its widget here, before `tune` sees it.
      effect.textureMain = widget;
      if (tune) tune(effect);
    });
  }
}

template <class Effect>
void RegisterOverlay(std::string_view name, const Overlay& overlay, std::function<void(Effect&)> tune = {}) {
  RegisterOverlays<Effect>({{name}}, overlay, std::move(tune));
}

}  // namespace

void RegisterShaderEffects() {
  RegisterOverlays<UIMovingTileAnimFx>(
      {{"UIMovingDownFx", 0}, {"UIMovingRightFx", 90}, {"UIMovingUpFx", 180}, {"UIMovingLeftFx", 270}},
      {"Belt", "overlay_chevrons", kit::kTeal});
  RegisterOverlay<UISlideCycleFx>("UISlideCycleFx",
                                  {"Belt", "overlay_chevrons", kit::kTeal, UISlideCycleFx::kStyle.to});
  RegisterOverlay<UISlideDownFx>("UISlideDownFx",
                                 {"Flow", "overlay_chevrons", kit::kQuietText, UISlideDownFx::kStyle.to});
  // The list form is used for a single name because this overlay needs a turn. Its span is the
  // negated end value, while UIOpenHorzFx runs the same shader with a positive one.
  RegisterOverlays<UISlideCloseFx>({{"UISlideCloseFx", 90}},
                                   {"Doors", "overlay_cell", kit::kRim, -UISlideCloseFx::kStyle.to});
  RegisterOverlay<UIOpenHorzFx>("UIOpenHorzFx", {"Doors", "overlay_cell", kit::kRim, UIOpenHorzFx::kStyle.to});
  RegisterOverlay<UISlideFadeFx>("UISlideFadeFx", {"Fade", "overlay_cell", kit::kQuietText});
  RegisterOverlay<UISlideClipFx>("UISlideClipFx", {"", "overlay_chevrons", kit::kQuietText});
  RegisterOverlay<UIRecallOpenAnimFx>("UIRecallOpenAnimFx", {"Glint", "overlay_cell", Rgb(0xffe9c2)});

  RegisterOverlay<UIShinyFx>("UIShinyFx", {"Shine", "overlay_cell", kWhite});
  // The tuning runs once for each node built, not once at registration.
  RegisterOverlay<UIShaderAnimFx>("UIShaderAnimFx", {"Glint", "overlay_cell", kWhite},
                                  [](UIShaderAnimFx& effect) { effect.fieldName = "_Brightness_Fade_1"; });
  RegisterOverlay<UIShaderSineAnimFx>("UIShaderSineAnimFx", {"Pulse", "overlay_cell", WithAlpha(kWhite, 0.45f)});
  RegisterOverlay<UIShaderIdleFx>("UIShaderIdleFx", {"Pulse", "overlay_cell", WithAlpha(kit::kGold, 0.5f)});
  RegisterOverlay<UIShaderAloneFx>("UIShaderAloneFx", {"Pulse", "overlay_cell", WithAlpha(kit::kTeal, 0.5f)});
}
