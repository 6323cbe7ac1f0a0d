/*
 * Builds the theme's screens and controls out of nodes and components. AddGroup() makes the named,
 * placed child beneath panels, sprites and labels, and the buttons, toggles, bars, inputs and
 * lists are composed from those. MakeTouchable() gives the interactive controls their collider and
 * component. Sizes are read while a piece is being built, so a plate gets its width before its
 * text, collider or filling is derived from it.
 */
#include "theme/kit.h"

#include <glm/common.hpp>

#include "engine/base/log.h"

namespace kit {
namespace {

constexpr float kSmallestTouch = 88.0f;
// Below the default screen panel depth of 0, so the background stays behind.
constexpr int kBackgroundPanelDepth = -100;

// The name completes a plate's sprite name, as in "button_small_" + "rose", and the colour is for
// the text on it. The enum value indexes the table, so a new Tone needs its row at the same place.
struct ToneLook {
  std::string_view name;
  Color text;
};

// In the order of Tone.
constexpr ToneLook kTones[] = {
    {"yellow", Rgb(0x4a3200)}, {"green", Rgb(0x0e3a18)}, {"violet", kWhite}, {"rose", kWhite}, {"quiet", kWhite},
};

// The button's face lies above its rim, so its text is lifted.
Button& AddTextButton(Sprite& plate, std::string_view text, int font_size, float width, Tone tone, Handler handler) {
  plate.SetWidth(width);
  // The text box leaves room for the plate's ends, in proportion to its height. A plate 420 wide
  // and 128 high with font size 54 gives a box of about 349.6 by 78.3.
  const Vec2 box(width - plate.Height() * 0.55f, font_size * 1.45f);
  const Color color = kTones[static_cast<int>(tone)].text;
  AddLabel(plate.GetNode(), "Label", text, {0, plate.Height() * 0.04f}, {font_size, color, box});
  return MakeButton(plate, std::move(handler));
}

std::string PlateName(std::string_view prefix, Tone tone) {
  return std::string(prefix).append(kTones[static_cast<int>(tone)].name);
}

template <class T>
T& MakeTouchable(Widget& widget) {
  Node& node = widget.GetNode();
  auto& collider = node.Add<Collider>();
  // Each side is raised on its own: a widget of 60 by 120 gets an area of 88 by 120, centred on
  // the widget's area and not on the node's origin. The size is read once, so a widget resized
  // later keeps this collider size.
  if (widget.Width() < kSmallestTouch || widget.Height() < kSmallestTouch) {
    collider.SetSize(glm::max(widget.Size(), kSmallestTouch), widget.Area().Center());
  }
  return node.Add<T>();
}

Toggle& AddToggle(Sprite& plate, std::string_view mark, Handler handler) {
  auto& toggle = MakeTouchable<Toggle>(plate);
  toggle.handler = std::move(handler);
  toggle.press_target = plate.GetNode();
  // The mark lies over the plate, at the default icon depth of 8 against the plate's 4. For a
  // switch the plate is the "off" picture and the mark the "on" one.
  toggle.on_mark = AddSprite(plate.GetNode(), "Mark", mark).GetNode();
  return toggle;
}

}  // namespace

Camera& MakeScreen(Node& node, int camera_order, int panel_depth) {
  node.SetLocalScale(1.0f / kLayoutUnitsPerWorldUnit);
  node.Add<Panel>().SetDepth(panel_depth);
  auto& camera = node.AddChild("Camera").Add<Camera>();
  camera.order = camera_order;
  return camera;
}

TextureWidget& AddBackground(Node& parent) {
  auto& sky = AddPanel(parent, "Background", kBackgroundPanelDepth).GetNode().Add<TextureWidget>();
  sky.SetTexture(Texture::Find("background"));
  sky.SetMaterial(Material::Opaque());
  sky.SetSize(kScreenSize);
  return sky;
}

Node& AddGroup(Node& parent, std::string_view name, Vec2 position) {
  Node& node = parent.AddChild(name);
  node.SetLocalPosition(position.x, position.y);
  return node;
}

Panel& AddPanel(Node& parent, std::string_view name, int depth, Vec2 position) {
  auto& panel = AddGroup(parent, name, position).Add<Panel>();
  panel.SetDepth(depth);
  return panel;
}

Sprite& AddSprite(Node& parent, std::string_view name, std::string_view sprite, Vec2 position, Vec2 size, int depth) {
  auto& widget = AddGroup(parent, name, position).Add<Sprite>();
  widget.SetSpriteName(sprite);
  // An empty name means no picture and is not reported. An unknown name is only logged, and the
  // widget is still built and returned.
  if (!sprite.empty() && !widget.GetAtlasSprite()) Log::Error("there is no sprite \"" + widget.SpriteName() + "\"");
  widget.SetType(SpriteType::Sliced);
  widget.SetDepth(depth);
  widget.SetNativeSize();
  // The native size stays only if both sides are zero; {200, 0} would set a height of 0. Callers
  // that want just another width pass {} and call SetWidth() afterwards.
  if (size != Vec2()) widget.SetSize(size);
  return widget;
}

Sprite& AddCard(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
  return AddSprite(parent, name, "card", position, size, kCardDepth);
}

Label& AddLabel(Node& parent, std::string_view name, std::string_view text, Vec2 position, const TextStyle& style) {
  auto& label = AddGroup(parent, name, position).Add<Label>();
  label.SetText(text);
  label.SetFontSize(style.size);
  label.SetColor(style.color);
  label.SetPivot(style.pivot);
  label.SetEffect(style.effect);
  label.SetDepth(style.depth);
  // The width alone decides whether the text shrinks, while a missing height becomes one line. A
  // title's box of {600, 0} at size 56 becomes 600 by 56 * kLineHeight, and the text shrinks to
  // fit.
  label.SetOverflow(style.box.x > 0.0f ? Overflow::Shrink : Overflow::ResizeFreely);
  label.SetSize({style.box.x, style.box.y > 0.0f ? style.box.y : style.size * TextLayout::kLineHeight});
  return label;
}

Label& AddTitle(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width) {
  return AddLabel(parent, name, text, position, {.size = 56, .box = {width, 0}, .effect = LabelEffect::Shadow});
}

Button& AddButton(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width, Tone tone,
                  Handler handler) {
  Sprite& plate = AddSprite(parent, name, PlateName("button_", tone), position, {}, kControlDepth);
  return AddTextButton(plate, text, 54, width, tone, std::move(handler));
}

Button& AddSmallButton(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width,
                       Tone tone, Handler handler) {
  Sprite& plate = AddSprite(parent, name, PlateName("button_small_", tone), position, {}, kControlDepth);
  return AddTextButton(plate, text, 38, width, tone, std::move(handler));
}

Button& AddIconButton(Node& parent, std::string_view name, std::string_view icon, Vec2 position, Handler handler,
                      std::string_view plate) {
  Sprite& sprite = AddSprite(parent, name, plate, position, {}, kControlDepth);
  AddSprite(sprite.GetNode(), "Icon", icon);
  return MakeButton(sprite, std::move(handler));
}

Button& MakeButton(Widget& widget, Handler handler) {
  auto& button = MakeTouchable<Button>(widget);
  button.handler = std::move(handler);
  button.tint_target = widget;
  // A backdrop must go on covering the screen while it is pressed.
  if (widget.Width() < kScreenSize.x) button.press_target = widget.GetNode();
  return button;
}

Label& AddPill(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width,
               std::string_view sprite) {
  Sprite& plate = AddSprite(parent, name, sprite, position, {}, kControlDepth);
  plate.SetWidth(width);
  // The text keeps 20 free on each side. A width of 40 or less leaves no box width, and AddLabel()
  // then lets the text run free instead of shrinking it.
  return AddLabel(plate.GetNode(), "Label", text, {}, {.size = 32, .box = {width - 40.0f, 0}});
}

Sprite& AddBar(Node& parent, std::string_view name, Vec2 position, float width) {
  Sprite& trough = AddSprite(parent, name, "bar", position, {}, kControlDepth);
  trough.SetWidth(width);
  // The trough has its final width by now, so the filling covers it exactly.
  Sprite& filling = AddSprite(trough.GetNode(), "Fill", "bar_fill", {}, trough.Size());
  // Replaces the sliced type that AddSprite() sets.
  filling.SetType(SpriteType::Filled);
  filling.SetFillDirection(FillDirection::Horizontal);
  return filling;
}

Toggle& AddSwitch(Node& parent, std::string_view name, Vec2 position, Handler handler) {
  return AddToggle(AddSprite(parent, name, "toggle_off", position, {}, kControlDepth), "toggle_on", std::move(handler));
}

Toggle& AddCheckBox(Node& parent, std::string_view name, Vec2 position, Handler handler) {
  return AddToggle(AddSprite(parent, name, "checkbox", position, {}, kControlDepth), "checkbox_mark",
                   std::move(handler));
}

TextInput& AddTextInput(Node& parent, std::string_view name, Vec2 position, float width) {
  Sprite& field = AddSprite(parent, name, "input", position, {width, 96.0f}, kControlDepth);
  TextStyle style{.size = 42, .box = {width - 64.0f, 0}, .pivot = Pivot::Left};
  // With a left pivot the text starts here. A field 500 wide has a box of 436 and starts at -218,
  // which is 32 inside its left edge at -250.
  const Vec2 left(-style.box.x / 2.0f, 0.0f);
  Label& label = AddLabel(field.GetNode(), "Label", "", left, style);
  // Changed after the label is made, so only the placeholder gets the faded colour.
  style.color = WithAlpha(kQuietText, 0.6f);

  auto& input = MakeTouchable<TextInput>(field);
  input.handler.name = name;
  input.label = label;
  input.placeholder = AddLabel(field.GetNode(), "Placeholder", "", left, style);
  return input;
}

ScrollView& AddScrollView(Node& parent, std::string_view name, Vec2 position, Vec2 size, int panel_depth,
                          ScrollView::Movement movement) {
  Panel& panel = AddPanel(parent, name, panel_depth, position);
  // Clip and collider cover the same rectangle around the node, so a drag can start wherever
  // content shows, even in a gap between items.
  panel.SetClip(Rect::Around({}, size));
  panel.GetNode().Add<Collider>().SetSize(size);
  auto& scroll = panel.GetNode().Add<ScrollView>();
  scroll.movement = movement;
  return scroll;
}

TextList& AddTextList(Node& parent, std::string_view name, Vec2 position, Vec2 size, int panel_depth) {
  ScrollView& scroll = AddScrollView(parent, name, position, size, panel_depth);
  auto& list = scroll.GetNode().Add<TextList>();
  list.scroll_view = scroll;
  // The label hangs from the top left corner of the view: a size of 600 by 400 puts it at (-300,
  // 200).
  list.label =
      AddLabel(scroll.GetNode(), "Label", "", Vec2(-size.x, size.y) / 2.0f, {30, kWhite, size, Pivot::TopLeft});
  // AddLabel() chose Shrink because the box has a width. The list needs full-sized text that grows
  // in height, so that there is something to scroll.
  list.label->SetOverflow(Overflow::ResizeHeight);
  return list;
}

}  // namespace kit
