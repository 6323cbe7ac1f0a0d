// A skill: a one-shot action on the board, fired from one of the player's slots or by the explore opponent.
//
// The owner calls Use(). A tap skill then waits for a cell and goes on by itself. For any other, the owner calls
// Apply(): when its beam has reached PreFindPos()[0], or at once when there is no target cell. Each use finishes with
// End(), which calls the owner back, and the skill then has the board resolved.
#pragma once

#include <functional>
#include <vector>

#include "core/types/pos.h"
#include "data/enums.h"
#include "engine/scene/component.h"

class BaseDol;
class ClientUser;
class PlayerBoard;

namespace Table {
struct SkillInfo;
}

// Takes the slot index.
using SkillApplyEnd = std::function<void(int)>;

class BaseSkill : public Component {
 public:
  virtual void SetInfo(PlayerBoard* board, const Table::SkillInfo* skill_info, int level, int slot_index);

  // False when there is nothing to act on; the use has then ended already.
  virtual bool Use(SkillApplyEnd callback);
  virtual void Cancel();

  // The base adds and shows the use score. False when the game has ended.
  virtual bool Apply();
  void End();

  const Table::SkillInfo* TableInfo() const { return table_info_; }
  PlayerBoard* BoardInfo() const;
  bool b_NotUse() const { return not_use_; }

  // The target cells; the first is the centre of the action.
  const std::vector<POS>& PreFindPos() const { return targets_; }

  int i_MaxGuage = 0;
  int i_SkillLevel = 0;
  int i_UseScore = 0;
  int i_SlotIndex = -1;  // -1 for the explore opponent

 protected:
  // Enough to take any stone through all its forms.
  static constexpr int kCrushingDamage = 100;

  // A stone of the normal type without a capsule.
  static bool IsPlainDol(const BaseDol* dol);

  ClientUser& Engine() const;
  void Aim(POS cell) { targets_ = {cell}; }

  // Ends a use that has found no target. Answers false.
  bool GiveUp();

  // Ends the use and has the board resolved.
  Routine Coroutine_PostApply();

  // What skills do to the board. The scope is that of the skill's level around the first target cell.
  bool HasScope() const;
  std::vector<POS> ScopeCells() const;
  void HitScope(E_AttackType attack, int damage);
  void ClearRowAndDrop();

  // Puts the skill's stone on a free cell; the second also turns a plain stone into it.
  void CreateDol(int x, int y);
  void CreateChangeDol(int x, int y);

 private:
  void ShowUseScore();

  const Table::SkillInfo* table_info_ = nullptr;
  Handle<PlayerBoard> board_;
  bool not_use_ = false;
  SkillApplyEnd _SkillEnd;
  std::vector<POS> targets_;
};

class SkillContainer {
 public:
  // Adds a child named after the kind, with the skill on it. Null for a kind that has no skill.
  static BaseSkill* SetSkill(E_SkillType type, Node& parent);
};
