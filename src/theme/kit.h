// The pieces that layouts are made of. Each function adds a named child to `parent`, at a position in layout units, and
// returns its main component. Pictures lie at low depths and texts above them all, so that a panel takes few draw
// calls; whatever must cover texts gets a panel of its own.
#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/collider.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "theme/palette.h"

namespace kit {

// Depths within a panel.
inline constexpr int kCardDepth = 0;
inline constexpr int kControlDepth = 4;
inline constexpr int kIconDepth = 8;
inline constexpr int kTextDepth = 20;

// Makes `node` the top of a screen: its children are in layout units, and it gets a panel and a child "Camera".
Camera& MakeScreen(Node& node, int camera_order = 0, int panel_depth = 0);

// The night sky, in a panel of its own behind everything.
TextureWidget& AddBackground(Node& parent);

Node& AddGroup(Node& parent, std::string_view name, Vec2 position = {});
Panel& AddPanel(Node& parent, std::string_view name, int depth, Vec2 position = {});

// A size of zero is the sprite's own. Sprites with borders are sliced.
Sprite& AddSprite(Node& parent, std::string_view name, std::string_view sprite, Vec2 position = {}, Vec2 size = {},
                  int depth = kIconDepth);
Sprite& AddCard(Node& parent, std::string_view name, Vec2 position, Vec2 size);

struct TextStyle {
  int size = 36;
  Color color = kWhite;
  Vec2 box;  // the text shrinks to fit it; without a width it is free, without a height it has one line
  Pivot pivot = Pivot::Center;
  LabelEffect effect = LabelEffect::None;
  int depth = kTextDepth;
};

// `text` is shown as it is: a key stays a key until its component localises the label.
Label& AddLabel(Node& parent, std::string_view name, std::string_view text, Vec2 position, const TextStyle& style = {});
Label& AddTitle(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width = 600.0f);

enum class Tone { Yellow, Green, Violet, Rose, Quiet };

// A glossy button, 128 high or else 96; its text is the child "Label". For example:
//   AddButton(card, "Button_Ok", "UI_Ok", {0, -200}, 420, Tone::Green, HANDLER(popup, OnClicked_Ok));
Button& AddButton(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width, Tone tone,
                  Handler handler);
Button& AddSmallButton(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width,
                       Tone tone, Handler handler);

// Its picture is the child "Icon".
Button& AddIconButton(Node& parent, std::string_view name, std::string_view icon, Vec2 position, Handler handler,
                      std::string_view plate = "button_square");

// Makes any widget a button. Its touch area is at least 88 each way.
Button& MakeButton(Widget& widget, Handler handler);

// A small coloured plate; its text is the child "Label".
Label& AddPill(Node& parent, std::string_view name, std::string_view text, Vec2 position, float width,
               std::string_view sprite = "pill_violet");

// A trough; the result is its filling, whose SetFillAmount() shows the progress.
Sprite& AddBar(Node& parent, std::string_view name, Vec2 position, float width);

Toggle& AddSwitch(Node& parent, std::string_view name, Vec2 position, Handler handler);
Toggle& AddCheckBox(Node& parent, std::string_view name, Vec2 position, Handler handler);
TextInput& AddTextInput(Node& parent, std::string_view name, Vec2 position, float width);

// A clipping panel that can be dragged anywhere; the content goes below its node.
ScrollView& AddScrollView(Node& parent, std::string_view name, Vec2 position, Vec2 size, int panel_depth,
                          ScrollView::Movement movement = ScrollView::Movement::Vertical);
TextList& AddTextList(Node& parent, std::string_view name, Vec2 position, Vec2 size, int panel_depth);

}  // namespace kit
