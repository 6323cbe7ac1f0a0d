// One ability cell of a tile, stone, capsule or gimmick: "Kind", "Kind:count" or "Kind:content", with its targets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"

struct AbilityInfo {
  AbilityInfo() = default;
  explicit AbilityInfo(std::string_view cell);

  // From a '/'-separated list of ids.
  void SetTarget(std::string_view targets);
  void SetEffectName(std::string_view name) { s_EffectName = name; }

  // The picks answer the empty text where there is no such target.
  std::string GetTarget(int index) const;
  std::string GetTargetByUser() const { return GetTarget(0); }
  std::string GetRandomTargetByUser() const;
  bool GetIsTarget(std::string_view id) const;

  // Everything but the effect name.
  AbilityInfo Copy() const;

  E_Ability e_Ability = E_Ability::None;
  int i_Count = 1;
  std::string s_Content;
  std::vector<std::string> sa_Target;
  std::string s_EffectName;
};
