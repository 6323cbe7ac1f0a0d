// The mechanisms that the game defines, and which of them a game exercised: each ability kind acting, each capsule
// form hit, each gimmick row moving, dying or changing form, each function kind run, each skill kind fired, each
// mission check counting and each member of a stage map's entries taking effect.
//
// A mechanism is named as the summary of a game names it, kind and member: "ability:MoveLeftNLC", "capsule:ice_3",
// "gimmick:owl", "function:Bomb", "skill:SelectHammer", "mission:Gain.Score", "map:stone.GenRate".
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/play_report.h"

class BaseDol;
class BaseGameMode;
class BaseGimmick;

namespace Table {
struct StageInfo;
}

// The members of the enumerations (but each one's Max, which only ends it) and the rows of the capsule and gimmick
// tables, in the order of their kinds. Needs the tables read.
std::vector<std::string> DefinedMechanisms();

// The defined mechanisms less those that no play can exercise.
std::vector<std::string> ExpectedMechanisms();

// What no play can exercise by design, with the reason beside each: the kinds that no rule acts on or that no skill,
// mission or entry can carry, and the rows that play never sets on the board as they stand. Needs the tables read.
std::map<std::string, std::string> UnplayableMechanisms();

// Of `expected`, those that no line of the summary names after its "exercised".
std::vector<std::string> Unexercised(const std::vector<std::string>& expected, std::string_view summary);

// Hears the rules' reports while it lives, and compares the board with the last frame's at each Watch().
class Exercise final : public PlayListener {
 public:
  Exercise() { PlayReport::Listen(this); }
  Exercise(const Exercise&) = delete;
  ~Exercise() override { PlayReport::Listen(nullptr); }

  // After a frame: a capsule form that a stone on the board no longer carries has been hit; a gimmick that stands
  // elsewhere has moved, one of another form has changed, and one that has gone has died. Only within one stage of
  // one round in play, so that a round or stage that ends and takes its pieces with it counts for nothing.
  void Watch();

  const std::set<std::string>& Done() const { return done_; }

  void AbilityActed(E_Ability ability) override;
  void FunctionRan(E_FuncLinkType kind) override;
  void SkillFired(E_SkillType skill) override;
  void MissionCounted(E_MissionProcess process, E_MissionTargetType target) override;
  void MapFlagTookEffect(std::string_view map, std::string_view member) override;

 private:
  struct Standing {
    std::string form;
    int side;
    int position;
  };

  // What the last frame showed, and of which round and stage.
  const BaseGameMode* mode_ = nullptr;
  const Table::StageInfo* stage_ = nullptr;
  std::map<const BaseDol*, std::string> capsules_;  // the form that each stone carries
  std::map<const BaseGimmick*, Standing> gimmicks_;

  std::set<std::string> done_;
};
