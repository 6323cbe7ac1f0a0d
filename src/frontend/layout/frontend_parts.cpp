/*
 * Supplies small building blocks that the front end's screens put together, each adding its nodes
 * under a given parent and returning the part that a caller may go on to change. Positions are
 * relative to that parent.
 */
#include "frontend/layout/frontend_parts.h"

#include "data/string_l10n.h"
#include "ingame/popups/layout/popup_frame.h"

namespace kit {
namespace {

constexpr int kHintDepth = kTextDepth + 10;
// Subtracted from the wanted place, so a finger aimed at (0, 0) has its picture's middle at (14,
// -56).
constexpr Vec2 kFingertip = {-14.0f, 56.0f};  // from the middle of the picture

}  // namespace

Label& Localised(Label& label) {
  label.GetNode().Add<StringL10N>();
  return label;
}

Button& Localised(Button& button) {
  // The button must already have a label below it, as the result of the search is used unchecked.
  Localised(*button.GetNode().GetInChildren<Label>(true));
  return button;
}

Node& AddGameLogo(Node& parent, Vec2 position) {
  Node& logo = AddGroup(parent, "GameLogo", position);
  AddSprite(logo, "Mark", "logo_mark", {0, 90});
  AddLabel(logo, "Name", "Velthorn", {0, -100}, {.size = 128, .effect = LabelEffect::Shadow});
  return logo;
}

Sprite& AddShade(Node& parent, float alpha) {
  // One depth below the cards, so that a card on the same panel stays bright above the shade.
  Sprite& shade = AddSprite(parent, "Shade", "white", {}, kScreenSize, kCardDepth - 1);
  shade.SetColor(WithAlpha(kNight, alpha));
  shade.GetNode().Add<Collider>();
  return shade;
}

Sprite& AddFinger(Node& parent, std::string_view name, Vec2 position) {
  return AddSprite(parent, name, "finger", position - kFingertip, {}, kHintDepth + 1);
}

PressHintSprites AddPressHint(Node& parent, Vec2 position) {
  return {AddFinger(parent, "Hint_0", position + Vec2(18, -26)), AddFinger(parent, "Hint_1", position),
          AddSprite(parent, "Hint_2", "ring", position, {64, 64}, kHintDepth)};
}

Sprite& AddBadge(Node& parent, std::string_view icon, Vec2 position) {
  Sprite& badge = AddSprite(parent, "Badge", "badge", position, {132, 132}, kControlDepth);
  AddSprite(badge.GetNode(), "Icon", icon, {}, {72, 72}).SetColor(kGold);
  return badge;
}

Node& AddBadgedWindow(Node& node, std::string_view icon, float height) {
  constexpr float kWidth = 720.0f;
  Node& window = AddWindow(node, {kWidth, height});
  // The badge is centred on the top edge, so half of its 132 units reach into the window; contents
  // should start at least 66 below the edge.
  AddBadge(window, icon, {0, height / 2});
  return window;
}

Label& AddNameLabel(Node& parent, std::string_view name, Vec2 position, const TextStyle& style) {
  Label& label = AddLabel(parent, name, "", position, style);
  // With markup off, a name that happens to contain formatting codes is shown as it was typed.
  label.SetMarkup(false);
  return label;
}

}  // namespace kit
