// The calls that Component::Invoke() has put off. An empty name matches every call of the owner.
#pragma once

#include <string_view>

#include "engine/base/action.h"

class Component;

class DelayedCalls {
 public:
  static void Add(Component& owner, std::string_view name, float seconds, Action call);
  static void Cancel(const Component& owner, std::string_view name);
  static bool IsPending(const Component& owner, std::string_view name);

  // Makes the calls whose time has come, in the order in which they were asked for.
  static void RunDue();
};
