// Scenes by name. A scene is a function that adds its top nodes to the node it is given; it wakes when it is whole.
// Loads and unloads are only asked for here: they happen, in order, at the start of the next frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Scenes {
 public:
  static void Register(std::string_view name, Builder build);

  // Replaces every open scene, and becomes the active one.
  static void Load(std::string_view name);
  static void LoadAdditive(std::string_view name);
  static void ReloadActive() { Load(ActiveName()); }
  static void Unload(std::string_view name);

  static bool IsLoaded(std::string_view name);

  // Empty before the first load.
  static const std::string& ActiveName() { return ActiveRoot().Name(); }

  // The unseen nodes that the top nodes hang from: of the active scene, of the survivors, and all of them.
  static Node& ActiveRoot();
  static Node& LastingRoot();
  static std::vector<Node*> Roots();

 private:
  friend class World;
  struct State;

  static void FinishRequests();
  static void Open(const std::string& name, bool alone);
  static void Close(size_t index);
  static void CloseEverything();
};
