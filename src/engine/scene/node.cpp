/*
 * Keeps the scene tree: ownership, active state, component lookup and placement. Changes of active
 * state go through RefreshActive(), which first corrects the flags of the subtree and then
 * reconciles the affected components. Moving a node is Detach() followed by Adopt(), with a
 * refresh after it. World transforms are cached and recomputed when asked for, while world
 * rotation and scale are worked out up to the root on each call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/base/lasting.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

// A space squashed flat has no inverse; along such an axis everything lies at 0.
Vec3 DividedBy(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0.0f ? value[axis] / scale[axis] : 0.0f;
  return value;
}

}  // namespace

Node& Node::Create(std::string_view name) { return Scenes::ActiveRoot().AddChild(name); }

std::unique_ptr<Node> Node::MakeRoot(std::string_view name) {
  std::unique_ptr<Node> root(new Node(name));
  // A root has no parent to take this from; nodes below it would otherwise never wake.
  root->active_in_tree_ = true;
  return root;
}

Node& Node::AddChild(std::string_view name) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(name)));
  child.active_in_tree_ = active_in_tree_;
  return child;
}

Node& Node::AddChild(std::string_view name, const Builder& build) { return Build(name, build, nullptr); }
Node& Node::AddChild(const Template& source) { return Build(source.Name(), source.GetBuilder(), &source); }

Node& Node::Build(std::string_view name, const Builder& build, const Template* source) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(name)));
  child.source_ = source;
  // While dormant, the child counts as inactive, so components added by the builder run no hooks.
  // The refresh afterwards wakes the finished subtree in one go.
  child.dormant_ = true;
  build(child);
  child.dormant_ = false;
  child.RefreshActive();
  return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidateTransform();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // The node must have a parent, so this is not for a root.
  Node& parent = *std::exchange(parent_, nullptr);
  auto& siblings = parent.children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  // Detaching B from A, B, C, D leaves A, D, C. If the node is itself the last child, the move
  // does nothing and pop_back() removes the empty place.
  if (parent.children_unordered_) {
    *place = std::move(siblings.back());
    siblings.pop_back();
  } else {
    siblings.erase(place);
  }
  return self;
}

Component* Node::AddCopy(const Component& original) {
  if (!original.copier_) return nullptr;
  std::unique_ptr<Component> copy = original.copier_(original);
  Component* added = copy.get();
  // The component's copy constructor leaves has_update_ behind, so it is passed on here.
  Attach(std::move(copy), original.has_update_);
  return added;
}

void Node::Attach(std::unique_ptr<Component> component, bool has_update) {
  component->node_ = this;
  component->has_update_ = has_update;
  // The component is in the list, with its node set, before any hook runs. Under an active node
  // OnCreate() and OnEnable() happen before this returns.
  components_.emplace_back(std::move(component))->Reconcile();
}

void Node::Destroy() { World::Doom(*this); }

// Runs the last hooks. The whole subtree is still there for them to look at.
void Node::Dismantle() {
  // Never cleared here, so a hook that calls SetActive(true) cannot wake the node again.
  dormant_ = true;
  RefreshActive();
  for (Component* component : GetAllInChildren<Component>(true)) {
    // Components that never woke get no OnDestroy(), and clearing the flag keeps it from running
    // twice.
    if (std::exchange(component->created_, false)) Guarded("OnDestroy", [=] { component->OnDestroy(); });
  }
}

void Node::SurviveSceneChanges() { MoveUnder(Scenes::LastingRoot()); }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActive();
}

// The flags of the whole subtree are right before the first hook runs.
void Node::RefreshActive() {
  // One list for every call, since waking a pool's copy runs this many times a frame. A hook that shows or hides
  // another node reconciles that node's components in the part of the list past ours, and gives the part back.
  struct Affected {
    std::vector<Component*> components;
  };
  std::vector<Component*>& affected = Lasting<Affected>().components;
  const size_t first = affected.size();
  SpreadActive(affected);
  // No error leaves Reconcile(): each hook is guarded.
  for (size_t i = first; i < affected.size(); ++i) affected[i]->Reconcile();
  affected.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = active_ && !dormant_ && (!parent_ || parent_->active_in_tree_);
  // Descendants depend on this node only through this flag, so if it has not changed, theirs are
  // still right. Hiding a node under a hidden parent ends here.
  if (std::exchange(active_in_tree_, active) == active) return;
  // Children go into the list first, which is what makes them wake, and go to sleep, before their
  // parents.
  for (const auto& child : children_) child->SpreadActive(affected);
  for (const auto& component : components_) affected.push_back(component.get());
}

void Node::SetParent(Node* parent) { MoveUnder(parent ? *parent : Scenes::ActiveRoot()); }

void Node::SetParentInPlace(Node* parent) {
  const Node& space = parent ? *parent : Scenes::ActiveRoot();
  if (&space == parent_) return;
  // World values have to be read while the node still hangs under its old parent.
  const Vec3 position = space.WorldToLocal(Position());
  const Quat rotation = Inverse(space.Rotation()) * Rotation();
  // A world scale of 2 in a space scaled by 4 becomes a local scale of 0.5.
  SetLocalScale(DividedBy(WorldScale(), space.WorldScale()));
  SetLocalRotation(rotation);
  SetLocalPosition(position);
  // Moved last, so that hooks woken by the move already see the final placement.
  SetParent(parent);
}

void Node::MoveUnder(Node& parent) {
  if (&parent == parent_) return;
  // Otherwise the node would end up owned by its own subtree, cut off from the tree.
  if (parent.IsInside(*this)) throw std::logic_error("\"" + name_ + "\" cannot be moved into itself");
  parent.Adopt(Detach());
  // The new parent may differ in active state, so the move itself can wake the subtree or put it
  // to sleep.
  RefreshActive();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // For "Center/Stone", "Center" is matched here and "Stone" is sought below it. Only the first
    // child called "Center" is tried.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

bool Node::VisitComponents(bool include_inactive, const std::function<bool(Component&)>& visit) const {
  for (const auto& component : components_) {
    if (visit(*component)) return true;
  }
  for (const auto& child : children_) {
    // Tests the child's own flag, not its state in the tree, so a search started inside a hidden
    // subtree still finds things. The visitor must not add components or children, as the lists
    // are being iterated.
    if ((include_inactive || child->active_) && child->VisitComponents(include_inactive, visit)) return true;
  }
  return false;
}

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  InvalidateTransform();
}

void Node::SetLocalRotation(Quat rotation) {
  // Repeated products of rotations drift from unit length through rounding; this pulls them back.
  rotation_ = glm::normalize(rotation);
  InvalidateTransform();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateTransform();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position); }
void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 forward = Normalized(target - Position());
  const Vec3 right = Normalized(glm::cross(up, forward));
  // With forward (0, 0, 1) and up (0, 1, 0), right is (1, 0, 0) and the result is no turn at all.
  // A zero right vector gives no basis, so the node keeps its rotation.
  if (right != Vec3(0.0f)) SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::InvalidateTransform() {
  if (std::exchange(to_world_stale_, true)) return;
  for (const auto& child : children_) child->InvalidateTransform();
}

const Transform& Node::ToWorld() const {
  // Asking the parent first refreshes every stale ancestor too. A fresh node therefore never has a
  // stale one above it, which InvalidateTransform() relies on when it stops early.
  if (std::exchange(to_world_stale_, false)) {
    const Transform local = Transform::From(position_, rotation_, scale_);
    to_world_ = parent_ ? parent_->ToWorld() * local : local;
  }
  return to_world_;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  const Vec3 in_parent = parent_ ? parent_->WorldToLocal(point) : point;
  // Undoes position, rotation and scale in that order, the reverse of how they are applied. With
  // position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
  return DividedBy(Inverse(rotation_) * (in_parent - position_), scale_);
}
