// A node of the scene tree: a name, a tag, an active flag, a 3-D transform, components and children.
//
// The tree owns its nodes, and a destroyed node goes only at the end of the frame. So a pointer or reference is good
// for the present frame, whatever the hooks do meanwhile; what is kept for longer is a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Template;

// Fills a node with components and children and wires their references. No hook runs before it has finished.
using Builder = std::function<void(Node&)>;

class Node final : public Object {
 public:
  // Making and destroying

  // An empty node at the top of the active scene.
  static Node& Create(std::string_view name = "Node");

  // An empty child at this node's origin. Under an active node, a component added to it wakes at once.
  Node& AddChild(std::string_view name);

  // A child that is built whole before any of it wakes.
  Node& AddChild(std::string_view name, const Builder& build);
  Node& AddChild(const Template& source);

  // The template that this node is a copy of, or null.
  const Template* Source() const { return source_; }

  // Takes effect, for the children too, at the end of the frame.
  void Destroy();

  // Moves the node to the top of the tree, where no change of scene touches it.
  void SurviveSceneChanges();

  // Name and state

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return active_in_tree_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Family

  // Null at the top of a scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

  // Keeps the local placement. Null stands for the top of the active scene.
  void SetParent(Node* parent);

  // Keeps the position, rotation and scale in the world.
  void SetParentInPlace(Node* parent);

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }

  // A snapshot: the tree may be changed while it is walked.
  std::vector<Node*> Children() const;

  // For a node whose children's order means nothing, such as a pool of idle copies: a child that leaves it gives its
  // place to the last child, where otherwise every later child would move up one.
  void SetChildrenUnordered(bool unordered) { children_unordered_ = unordered; }

  // A child by name, or a node further down by a path such as "Center/Stone".
  Node* FindChild(std::string_view path) const;

  // The first node of that name anywhere below, depth first.
  Node* FindDescendant(std::string_view name) const;

  // True for the ancestor itself too.
  bool IsInside(const Node& ancestor) const;

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args);

  // A component of the original's own class, its fields copied. Null unless that class sets kCopies.
  Component* AddCopy(const Component& original);

  template <class T>
  T* Get() const;

  template <class T>
  T& GetOrAdd();

  // On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const;

  // On this node and below, parents first. Inactive descendants are left out unless asked for.
  template <class T>
  T* GetInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool include_inactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Placement in the parent

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, position_.z}); }
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Placement in the world

  Vec3 Position() const { return ToWorld().origin; }
  Quat Rotation() const;
  Vec3 WorldScale() const;  // the product of the scales; exact unless a turned child is scaled unevenly
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  // Turns the node so that its +z axis points at a place in the world.
  void LookAt(Vec3 target, Vec3 up = {0, 1, 0});

  const Transform& ToWorld() const;
  Vec3 LocalToWorld(Vec3 point) const { return ToWorld().Point(point); }
  Vec3 WorldToLocal(Vec3 point) const;

 private:
  friend class World;
  friend class Scenes;
  friend class Tween;

  explicit Node(std::string_view name) : name_(name) {}

  // The unseen node above the top nodes of a scene.
  static std::unique_ptr<Node> MakeRoot(std::string_view name);

  Node& Adopt(std::unique_ptr<Node> child);
  Node& Build(std::string_view name, const Builder& build, const Template* source);
  void Attach(std::unique_ptr<Component> component, bool has_update);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& parent);

  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void Dismantle();
  void InvalidateTransform();

  // Visits this node's components and its descendants' until `visit` answers true.
  bool VisitComponents(bool include_inactive, const std::function<bool(Component&)>& visit) const;

  std::string name_;
  std::string tag_;
  const Template* source_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1.0f};
  mutable Transform to_world_;
  mutable bool to_world_stale_ = true;

  bool active_ = true;
  bool active_in_tree_ = false;
  bool dormant_ = false;  // being built or dismantled: inactive whatever its flag says
  bool children_unordered_ = false;
  int tweens_ = 0;  // made for this node and not yet let go, over or not
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  constexpr bool kInheritsUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), void (Component::*)()>; };
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (T::kCopies) {
    owned->copier_ = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  T& component = *owned;
  Attach(std::move(owned), !kInheritsUpdate);
  return component;
}

// The component as a T, or null. A component of a final class is told by its type alone, which costs far less than a
// cast: the lookups of a board being built ask every component of every tile.
template <class T>
T* ComponentAs(Component& component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (T* found = ComponentAs<T>(*component)) return found;
  }
  return nullptr;
}

template <class T>
T& Node::GetOrAdd() {
  T* found = Get<T>();
  return found ? *found : Add<T>();
}

template <class T>
T* Node::GetInParents() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren(bool include_inactive) const {
  T* found = nullptr;
  VisitComponents(include_inactive, [&](Component& component) { return (found = ComponentAs<T>(component)); });
  return found;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool include_inactive) const {
  std::vector<T*> all;
  VisitComponents(include_inactive, [&](Component& component) {
    if (T* found = ComponentAs<T>(component)) all.push_back(found);
    return false;
  });
  return all;
}
