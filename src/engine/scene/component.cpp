/*
 * Turns changes of a node's active state and of the enabled flag into hook calls. Everything meets
 * in Reconcile(), which compares the wanted state with the flags it keeps, so calling it again
 * without a change runs no hook.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

void Component::SetShown(bool shown) { node_->SetActive(shown); }
bool Component::IsShown() const { return node_->IsActive(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // A constructor may set the flag before there is a node; Node::Attach() reconciles afterwards.
  if (node_) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!node_->IsActiveInTree()) {
    Log::Warning(fmt::format("a routine was not started, because \"{}\" is inactive", node_->Name()));
    return {};
  }
  has_routines_ = true;
  return Routines::Start(*this, std::move(routine), name);
}

void Component::Invoke(std::string_view name, float seconds, Action call) {
  DelayedCalls::Add(*this, name, seconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { DelayedCalls::Cancel(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return DelayedCalls::IsPending(*this, name); }

// Any hook may change the state again, so each step looks at it afresh.
void Component::Reconcile() {
  if (!node_->IsActiveInTree() && std::exchange(has_routines_, false)) Routines::Stop(*this, {});
  if (node_->IsActiveInTree() && !std::exchange(created_, true)) Guarded("OnCreate", [this] { OnCreate(); });

  const bool live = enabled_ && node_->IsActiveInTree();
  // The flag changes before the hook runs. If OnEnable() calls SetEnabled(false), the nested
  // Reconcile() sees live_ as true and runs OnDisable() at once.
  if (live == std::exchange(live_, live)) return;
  if (live) {
    World::Schedule(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}
