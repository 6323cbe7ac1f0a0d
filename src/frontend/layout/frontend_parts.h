// The pieces that several of the front end's screens share.
#pragma once

#include "frontend/press_hint.h"
#include "theme/kit.h"

namespace kit {

// Makes a label show the string table's text for the key that it holds.
Label& Localised(Label& label);
Button& Localised(Button& button);

// The stones and, under them, the game's name.
Node& AddGameLogo(Node& parent, Vec2 position);
// Darkens the whole screen and takes its touches.
Sprite& AddShade(Node& parent, float alpha = 0.8f);
// A pointing hand whose fingertip is at `position`.
Sprite& AddFinger(Node& parent, std::string_view name, Vec2 position);
PressHintSprites AddPressHint(Node& parent, Vec2 position);
// A round plate with an icon, for the top edge of a card.
Sprite& AddBadge(Node& parent, std::string_view icon, Vec2 position);
// A popup's window, 720 wide, with a badge on its top edge.
Node& AddBadgedWindow(Node& node, std::string_view icon, float height);
// For a name that a player or a server has chosen.
Label& AddNameLabel(Node& parent, std::string_view name, Vec2 position, const TextStyle& style);

}  // namespace kit
