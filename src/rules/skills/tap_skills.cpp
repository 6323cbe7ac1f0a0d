/*
 * Runs the skills that act on a tapped cell. Use() marks the tiles, and Selected_Tile() aims at
 * the tapped one and starts Coroutine_Apply(), which a skill may override to show a wind-up before
 * it hands on to the base version. That calls Apply(), which clears the marks and lets Act()
 * change the board, and then awaits Coroutine_PostApply(). Cancel() clears the marks without
 * reaching Act().
 */
#include "rules/skills/tap_skills.h"

#include "board/base_tile.h"
#include "board/player_board.h"
#include "core/services/sound_manager.h"
#include "data/ingame_data.h"
#include "data/records/skills.h"
#include "effects/effect_manager.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"

namespace {

// From the tap to the blow.
constexpr float kWindUpTime = 0.5f;

constexpr float kHammerBlurTime = 0.5f;
constexpr float kCreateBlurTime = 0.4f;
constexpr float kBlurStrength = 3.0f;
constexpr float kBlurWidth = 0.5f;
constexpr std::string_view kHammerEffect = "UIBurstGimmickFx";

bool IsFree(const PlayerBoard& board, const BaseTile& tile) { return board.IsEnableDraw(POS(tile.IndexPos)); }

}  // namespace

bool TapSkill::Use(SkillApplyEnd callback) {
  BaseSkill::Use(std::move(callback));
  for (const auto [x, y] : Engine().Cells()) {
    BaseTile* tile = BoardInfo()->GetBaseTile(x, y);
    // A cell may have no tile, and such cells are passed over.
    if (!tile) continue;
    const bool tappable = IsTappable(*tile);
    SetMark(*tile, tappable, !tappable);
  }
  return true;
}

// Two flags serve three states: tappable (true, false), dimmed (false, true) and plain (false,
// false), which is how SetTileDimmOff() undoes the other two.
void TapSkill::SetMark(BaseTile& tile, bool tappable, bool dimmed) const {
  tile.SetActiveDimm(dimmed);
  tile.SetActiveButton(tappable);
  // A skill with Mark::None never touches the highlight, neither when marking nor when clearing.
  if (mark_ != Mark::None) tile.SetActiveHilight(tappable);
  if (mark_ == Mark::Pulse) tile.SetActiveHighLingtTweener(tappable);
}

void TapSkill::SetTileDimmOff() {
  for (const auto [x, y] : Engine().Cells()) {
    if (BaseTile* tile = BoardInfo()->GetBaseTile(x, y)) SetMark(*tile, false, false);
  }
}

void TapSkill::Cancel() {
  BaseSkill::Cancel();
  SetTileDimmOff();
}

void TapSkill::Selected_Tile(int x, int y) {
  // The marks stay during a wind-up, but one charge pays for one tap.
  for (const POS& cell : Engine().Cells()) {
    if (BaseTile* tile = BoardInfo()->GetBaseTile(cell.x, cell.y)) tile->SetActiveButton(false);
  }
  SoundManager::Instance().Play(tap_sound_);
  // The aim must be set before the routine starts: Act() takes no cell and the base routine
  // ignores x and y.
  Aim({x, y});
  StartRoutine(Coroutine_Apply(x, y));
}

Routine TapSkill::Coroutine_Apply(int /*x*/, int /*y*/) {
  Apply();
  co_await Coroutine_PostApply();
}

bool TapSkill::Apply() {
  // A refusal by the base returns early, with the marks still on and Act() not run.
  if (!BaseSkill::Apply()) return false;
  SetTileDimmOff();
  return Act();
}

bool Skill_Hammer::IsTappable(const BaseTile& tile) const {
  const bool free = IsFree(*BoardInfo(), tile);
  if (IngameData::b_InfiniteMode) return !free;
  // TableInfo is tested first because it may be null.
  return free || (tile.TableInfo && tile.TableInfo->s_Type == "Xtile");
}

Routine Skill_Hammer::Coroutine_Apply(int x, int y) {
  const Handle<Node> tile = BoardInfo()->GetBaseTile(x, y)->GetNode();
  IngameScene::Instance().PlayRadialBlur(tile->Position(), kHammerBlurTime, kBlurStrength, kBlurWidth);
  co_await Seconds(kWindUpTime);
  // The effect goes under the tile's parent, so it takes the tile's local position, unlike the
  // blur above.
  EffectManager::Instance().PlayEffect(kHammerEffect, tile->Parent(), 0, tile->LocalPosition());
  co_await TapSkill::Coroutine_Apply(x, y);
}

bool Skill_Hammer::Act() {
  SoundManager::Instance().Play(E_SoundIndex::Bomb);
  HitScope(E_AttackType::Item, kCrushingDamage);
  return HasScope();
}

bool Skill_ClearDown::Act() {
  ClearRowAndDrop();
  return true;
}

bool Skill_SlideDown::Act() {
  // Only the row of the first found cell counts; PreFindPos() must hold at least one cell by now.
  Engine().SlideOneLineDown(PreFindPos().at(0).y);
  return true;
}

bool Skill_SelectCreateDol::IsTappable(const BaseTile& tile) const { return IsFree(*BoardInfo(), tile); }

Routine Skill_SelectCreateDol::Coroutine_Apply(int x, int y) {
  // The position is copied before the wait, so nothing after it needs the tile.
  const Vec3 position = BoardInfo()->GetBaseTile(x, y)->GetNode().Position();
  IngameScene::Instance().PlayRadialBlur(position, kCreateBlurTime, kBlurStrength, kBlurWidth);
  IngameScene::Instance().panel_Effect->UseSkillFx(TableInfo()->s_Resource, position);
  co_await Seconds(kWindUpTime);
  co_await TapSkill::Coroutine_Apply(x, y);
}

bool Skill_SelectCreateDol::Act() {
  SoundManager::Instance().Play(E_SoundIndex::Draw);
  for (const auto [x, y] : ScopeCells()) CreateDol(x, y);
  return HasScope();
}

bool Skill_SelectCreateChangeDol::IsTappable(const BaseTile& tile) const { return IsFree(*BoardInfo(), tile); }

bool Skill_SelectCreateChangeDol::Act() {
  SoundManager::Instance().Play(E_SoundIndex::Draw);
  for (const auto [x, y] : ScopeCells()) CreateChangeDol(x, y);
  return HasScope();
}
