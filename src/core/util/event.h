// A list of callbacks without arguments.
#pragma once

#include <map>

#include "engine/base/action.h"

class Event final {
 public:
  // Answers the ticket by which the callback is removed.
  int Add(Action callback) {
    callbacks_.emplace(++last_ticket_, std::move(callback));
    return last_ticket_;
  }
  void Remove(int ticket) { callbacks_.erase(ticket); }

  // Callbacks may be added and removed meanwhile; that counts from the next time.
  void Raise() const {
    for (const auto& [ticket, callback] : std::map(callbacks_)) callback();
  }

 private:
  std::map<int, Action> callbacks_;
  int last_ticket_ = 0;
};
