// What the layout of every popup starts from. The "Popup" scene takes in whatever is registered here, so each folder
// registers its own windows:
//
//   kit::RegisterPopup<PopupPause>(E_Popup::Pause, BuildPause);
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "ingame/popups/popup_base.h"
#include "theme/kit.h"

namespace kit {

inline constexpr std::string_view kPopupFolder = "Prefabs/Popup";

// `build` fills the popup's node, which has its panel already and starts hidden.
template <class Popup>
void RegisterPopup(E_Popup kind, void (*build)(Node&, Popup&)) {
  Template::Register(std::string(kPopupFolder) + "/" + std::string(EnumName(kind)), [kind, build](Node& node) {
    node.Hide();
    node.Add<Panel>();
    Popup& popup = node.Add<Popup>();
    popup.PopupType = kind;
    build(node, popup);
  });
}

// A card that keeps touches from the back layer, where they would close the window.
inline Node& AddWindow(Node& parent, Vec2 size, Vec2 position = {}) {
  Node& window = AddCard(parent, "Window", position, size).GetNode();
  window.Add<Collider>();
  return window;
}

inline Label* LabelOf(const Button& button) { return button.GetNode().GetInChildren<Label>(true); }

}  // namespace kit
