// All open scenes together: the searches over them, and the scene layer's share of a frame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

class World {
 public:
  // Searches over the nodes that are active in the tree; survivors of scene changes come first.
  template <class T>
  static std::vector<T*> FindAll();
  template <class T>
  static T* Find();
  static Node* FindNode(std::string_view name);

  // A frame is: BeginFrame(), input, Update(), tweens, EndFrame().
  static void BeginFrame();  // scene loads, then first-frame callbacks
  static void Update();      // per-frame callbacks, delayed calls, routines
  static void EndFrame();    // destruction of nodes

  // Tells every active and enabled component.
  static void NotifyFocus(bool focused);

  // Calls OnQuit(), then destroys every node.
  static void Shutdown();

 private:
  friend class Component;
  friend class Node;

  static void Schedule(Component& component);
  static void Doom(Node& node);
  static void Start(Component& component);
};

template <class T>
std::vector<T*> World::FindAll() {
  std::vector<T*> all;
  for (const Node* root : Scenes::Roots()) {
    for (T* found : root->GetAllInChildren<T>()) {
      if (found->GetNode().IsActiveInTree()) all.push_back(found);
    }
  }
  return all;
}

template <class T>
T* World::Find() {
  const std::vector<T*> all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}
