// What the records of all tables share. A record is one row: SetInfo() fills it from the row that a query stands on,
// and from then on it is shared read-only. `s_Keys` names its columns, the key first. An empty cell gives an empty
// text or list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

class SQLiteQuery;

namespace Table {

// Levels count from 1. A level that the list lacks gets the first entry; an empty list gives 0 or the empty text.
template <class T>
T AtLevel(const std::vector<T>& by_level, int level) {
  if (by_level.empty()) return T{};
  return level >= 1 && level <= std::ssize(by_level) ? by_level[level - 1] : by_level.front();
}

// One entry at random, without a draw when there is no choice.
template <class T>
T AnyOf(const std::vector<T>& entries) {
  if (entries.empty()) return T{};
  return entries.size() == 1 ? entries.front() : entries[Random::Int(0, static_cast<int>(entries.size()))];
}

}  // namespace Table
