// The skills that choose their own target in Use(), and the two that need none.
#pragma once

#include "core/types/direction.h"
#include "rules/skills/base_skill.h"

// Draws its target evenly among the cells that suit it.
class PickingSkill : public BaseSkill {
 public:
  bool Use(SkillApplyEnd callback) final;
  bool Apply() override;

 protected:
  // The free cells, unless a skill says otherwise.
  virtual std::vector<POS> FindCandidates() const;

  // Changes the board, and says whether the board is to be resolved.
  virtual bool Act() = 0;

  std::vector<POS> CellsWhere(const std::function<bool(POS)>& suits) const;
};

// Fills the free cells around a free cell.
class Skill_RandCreateDol : public PickingSkill {
 private:
  bool Act() override;
};

// The same, near the bottom of the board.
class Skill_SemiCreateDol final : public Skill_RandCreateDol {
 private:
  std::vector<POS> FindCandidates() const override;
};

// Fills the free cells and changes the plain stones around a cell.
class Skill_RandCreateChangeDol final : public PickingSkill {
 private:
  std::vector<POS> FindCandidates() const override;
  bool Act() override;
};

// Puts a capsule on a plain stone or on one that the mission asks for.
class Skill_AddCapcule final : public PickingSkill {
 private:
  std::vector<POS> FindCandidates() const override;
  bool Act() override;
};

// Removes one stone of its target kind.
class Skill_DeleteDol final : public PickingSkill {
 private:
  std::vector<POS> FindCandidates() const override;
  bool Act() override;
};

// Hits the cells around a stone.
class Skill_RandHammer final : public PickingSkill {
 public:
  bool Apply() override { return PickingSkill::Apply() && HasScope(); }

 private:
  std::vector<POS> FindCandidates() const override;
  bool Act() override;
};

// Bombs the cells around a free cell.
class Skill_ScopeBomb final : public PickingSkill {
 private:
  bool Act() override;
};

// Lets every stone above the bottom row drop by a cell.
class Skill_RandSlideDown final : public BaseSkill {
 public:
  bool Use(SkillApplyEnd callback) override;
  bool Apply() override;
};

// Clears a row that holds stones and lets those above it drop.
class Skill_RandClearDown final : public BaseSkill {
 public:
  bool Use(SkillApplyEnd callback) override;
  bool Apply() override;
};

// Turns the stones of the tray's blocks into its own.
class Skill_NextBlockChangeDol final : public BaseSkill {
 public:
  bool Apply() override;
};

// Pulls every stone that can move towards one side: down, when it is applied without a direction.
class Skill_Magnetic final : public BaseSkill {
 public:
  bool Apply() override;
  void Selected_MagneticDir(E_Direction direction);

  E_Direction e_SelectDir = E_Direction::Max;

 private:
  Routine Coroutine_Move(E_Direction direction);
  void Move(const BaseDol& dol, E_Direction direction);
};
