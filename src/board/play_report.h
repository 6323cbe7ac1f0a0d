// What play sets off, told to one listener that a test or the long random games install, to see what a game went
// through. The game installs none, and then a report is the test of a null pointer. A listener only hears: it must not
// touch the round, so that the rules go on as they would without it.
//
// Each kind is told at the one place where the rules carry it out: an ability where it acts, a stone's function when
// it is applied, a skill when its action starts, a mission check when it counts, a member of a stage map's entry when
// it changes what the entry makes.
#pragma once

#include <string_view>

#include "data/enums.h"

class PlayListener {
 public:
  virtual ~PlayListener() = default;

  virtual void AbilityActed(E_Ability ability) = 0;
  virtual void FunctionRan(E_FuncLinkType kind) = 0;
  virtual void SkillFired(E_SkillType skill) = 0;
  virtual void MissionCounted(E_MissionProcess process, E_MissionTargetType target) = 0;

  // `map` is "tile" or "stone", `member` the entry's member as the map spells it.
  virtual void MapFlagTookEffect(std::string_view map, std::string_view member) = 0;
};

class PlayReport final {
 public:
  // Null stops the reports. The listener must outlive its installation.
  static void Listen(PlayListener* listener) { listener_ = listener; }
  static bool Listening() { return listener_ != nullptr; }

  static void Ability(E_Ability ability) {
    if (listener_) listener_->AbilityActed(ability);
  }
  static void Function(E_FuncLinkType kind) {
    if (listener_) listener_->FunctionRan(kind);
  }
  static void Skill(E_SkillType skill) {
    if (listener_) listener_->SkillFired(skill);
  }
  static void Mission(E_MissionProcess process, E_MissionTargetType target) {
    if (listener_) listener_->MissionCounted(process, target);
  }
  static void TileFlag(std::string_view member) {
    if (listener_) listener_->MapFlagTookEffect("tile", member);
  }
  static void StoneFlag(std::string_view member) {
    if (listener_) listener_->MapFlagTookEffect("stone", member);
  }

 private:
  static inline PlayListener* listener_ = nullptr;
};
