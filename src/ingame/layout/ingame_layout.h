// What the in-game scene looks like. From top to bottom: the mode's panel, the board, the tray and the skill buttons.
#pragma once

class IngameScene;
class Node;
class Panel_Ingame_Effect;
class UIIngame_Panel_UseInfo;

// Registers the scene "Ingame", and the templates of tray blocks and floating numbers.
void RegisterIngame();

// The scene's parts, each added under `screen`.
void BuildModePanels(Node& screen, IngameScene& scene);
UIIngame_Panel_UseInfo& BuildControls(Node& screen);
Panel_Ingame_Effect& BuildBanners(Node& screen);
void BuildMinimap(Node& screen, IngameScene& scene);
