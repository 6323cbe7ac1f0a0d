/*
 * Keeps all delayed calls in one process-wide list, in the order of asking. An entry whose owner
 * reads as null is dead, and RunDue() sweeps such entries out at the end.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/lasting.h"
#include "engine/scene/alarm.h"
#include "engine/scene/component.h"

namespace {

struct Call {
  bool Matches(const Component& component, std::string_view wanted) const {
    return owner == &component && (wanted.empty() || wanted == name);
  }

  Handle<Component> owner;  // null once made or cancelled
  std::string name;
  Alarm alarm;
  Action action;
};

std::vector<Call>& Calls() { return Lasting<std::vector<Call>>(); }

}  // namespace

void DelayedCalls::Add(Component& owner, std::string_view name, float seconds, Action call) {
  Calls().push_back({owner, std::string(name), Alarm(seconds, false), std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (Call& call : Calls()) {
    // Only marked, not erased, since an action run by RunDue() may cancel while that loop is
    // walking the list.
    if (call.Matches(owner, name)) call.owner = nullptr;
  }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
  return std::any_of(Calls().begin(), Calls().end(), [&](const Call& call) { return call.Matches(owner, name); });
}

void DelayedCalls::RunDue() {
  std::vector<Call>& calls = Calls();
  // An action may add calls, so the size is read afresh and entries are reached by index. A call
  // added now is not due until a later frame.
  for (size_t i = 0; i < calls.size(); ++i) {
    if (!calls[i].owner || !calls[i].alarm.IsDue()) continue;
    calls[i].owner = nullptr;
    // Moved out first, because an added call can reallocate the list under the running action.
    const Action action = std::move(calls[i].action);
    Guarded("a delayed call", action);
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner; });
}
