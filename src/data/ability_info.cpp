/*
 * Reads an ability cell and its target list into plain fields and answers questions about the
 * targets.
 */
#include "data/ability_info.h"

#include <algorithm>

#include "core/util/helper.h"
#include "data/records/record.h"

AbilityInfo::AbilityInfo(std::string_view cell) {
  const std::vector<std::string> parts = Helper::GetArrayString(cell, ':');
  if (parts.empty()) return;
  e_Ability = Helper::GetEnumType<E_Ability>(parts[0]);
  if (parts.size() == 1) return;
  // A whole number becomes the count and other text the content, so "Kind:3" sets i_Count to 3
  // while "Kind:abc" leaves it at 1.
  if (int count = 0; Helper::GetIsIntByString(parts[1], count)) {
    i_Count = count;
  } else {
    s_Content = parts[1];
  }
}

// Replaces the earlier targets instead of adding to them.
void AbilityInfo::SetTarget(std::string_view targets) { sa_Target = Helper::GetArrayString(targets, '/'); }

std::string AbilityInfo::GetTarget(int index) const {
  return index >= 0 && index < std::ssize(sa_Target) ? sa_Target[index] : "";
}

std::string AbilityInfo::GetRandomTargetByUser() const { return Table::AnyOf(sa_Target); }

bool AbilityInfo::GetIsTarget(std::string_view id) const {
  return std::find(sa_Target.begin(), sa_Target.end(), id) != sa_Target.end();
}

AbilityInfo AbilityInfo::Copy() const {
  AbilityInfo copy = *this;
  copy.s_EffectName.clear();
  return copy;
}
