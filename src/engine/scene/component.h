// A component gives a node behaviour. The node owns it; the engine calls its hooks.
//
// When a tree becomes active, children wake before their parents, and a node's components in the order in which they
// were added: OnCreate() the first time, then OnEnable(). An error thrown out of a hook is logged and ends that hook.
// Include "engine/scene/node.h" to use the node.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/action.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

class Node;

class Component : public Object {
 public:
  Component() = default;

  // The node is there from OnCreate() on, and for whoever holds the component; not yet in a constructor.
  Node& GetNode() const { return *node_; }

  // The node's active flag.
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  bool IsShown() const;

  // A disabled component gets no frame callbacks (and a widget is not drawn); its routines and delayed calls go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // Routines stop when the node is deactivated or destroyed; on an inactive node none starts. A name is needed only
  // to stop a routine by it. A component that started none since its node last went to sleep looks for none to stop.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name) {
    if (has_routines_) Routines::Stop(*this, name);
  }
  void StopAllRoutines() {
    if (std::exchange(has_routines_, false)) Routines::Stop(*this, {});
  }

  // Delayed calls fire on an inactive node too, and die with it. Without a name, the last two mean any call.
  void Invoke(std::string_view name, float seconds, Action call);
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name = {}) const;

  // Hooks.
  virtual void OnCreate() {}   // once, when the node is first active in the tree, enabled or not
  virtual void OnEnable() {}   // each time it becomes active and enabled
  virtual void OnStart() {}    // once, before its first OnUpdate()
  virtual void OnUpdate() {}   // each frame; only components that override it are visited
  virtual void OnDisable() {}  // each time it stops being active and enabled
  virtual void OnDestroy() {}  // only after OnCreate()
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Whether the component is a widget or another thing that draws, as the renderer asks of every one each frame.
  bool Draws() const { return draws_; }

  // A class that sets this, for itself and what derives from it, can be copied with Node::AddCopy().
  static constexpr bool kCopies = false;

 protected:
  // A copy keeps the fields of its class and starts as a new component, on no node yet (Node::AddCopy).
  Component(const Component& other) : Object(), draws_(other.draws_), copier_(other.copier_) {}

  bool draws_ = false;  // set by what draws

 private:
  friend class Node;
  friend class World;

  // Makes a copy of the component's own class; null for a class that is not copied.
  using Copier = std::unique_ptr<Component> (*)(const Component&);
  Copier copier_ = nullptr;

  // Calls the hooks that bring this component in line with its node and its enabled flag.
  void Reconcile();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
  bool has_update_ = false;
  bool scheduled_ = false;
  bool has_routines_ = false;
};
