// The skills that wait for a tapped cell. Use() marks the tiles that may be tapped; the tile calls Selected_Tile().
#pragma once

#include "core/types/sound_index.h"
#include "rules/skills/base_skill.h"

class BaseTile;

class TapSkill : public BaseSkill {
 public:
  bool Use(SkillApplyEnd callback) final;
  void Cancel() final;
  bool Apply() final;
  void Selected_Tile(int x, int y);

 protected:
  // How a tile that may be tapped stands out from the dimmed ones.
  enum class Mark { None, Highlight, Pulse };

  TapSkill(E_SoundIndex tap_sound, Mark mark) : tap_sound_(tap_sound), mark_(mark) {}

  virtual bool IsTappable(const BaseTile& /*tile*/) const { return true; }
  virtual Routine Coroutine_Apply(int x, int y);

  // Changes the board.
  virtual bool Act() = 0;

 private:
  void SetMark(BaseTile& tile, bool tappable, bool dimmed) const;
  void SetTileDimmOff();

  E_SoundIndex tap_sound_;
  Mark mark_;
};

// Crushes the cells of its scope.
class Skill_Hammer final : public TapSkill {
 public:
  Skill_Hammer() : TapSkill(E_SoundIndex::SkillCast, Mark::Highlight) {}

 private:
  bool IsTappable(const BaseTile& tile) const override;
  Routine Coroutine_Apply(int x, int y) override;
  bool Act() override;
};

// Clears the row and lets the stones above it drop.
class Skill_ClearDown final : public TapSkill {
 public:
  Skill_ClearDown() : TapSkill(E_SoundIndex::Bomb, Mark::Highlight) {}

 private:
  bool Act() override;
};

// Lets the stones above the row drop.
class Skill_SlideDown final : public TapSkill {
 public:
  Skill_SlideDown() : TapSkill(E_SoundIndex::Plasma, Mark::Highlight) {}

 private:
  bool Act() override;
};

// Fills the free cells of its scope.
class Skill_SelectCreateDol final : public TapSkill {
 public:
  Skill_SelectCreateDol() : TapSkill(E_SoundIndex::Generator, Mark::Pulse) {}

 private:
  bool IsTappable(const BaseTile& tile) const override;
  Routine Coroutine_Apply(int x, int y) override;
  bool Act() override;
};

// Fills the free cells of its scope and changes the plain stones in it.
class Skill_SelectCreateChangeDol final : public TapSkill {
 public:
  Skill_SelectCreateChangeDol() : TapSkill(E_SoundIndex::Draw, Mark::None) {}

 private:
  bool IsTappable(const BaseTile& tile) const override;
  bool Act() override;
};
