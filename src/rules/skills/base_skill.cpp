/*
 * Carries a skill use from its start to the owner's callback and provides the board actions that
 * skills are built from. SetInfo() has to come first, because the other methods read the board and
 * the table entry it stores. Use() keeps the callback, a skill picks its cells with Aim(), and
 * Apply() reports the use and adds its score unless the game has ended. End() then returns the
 * slot index to the owner, which Coroutine_PostApply() does before the engine resolves the board.
 * The first target cell links these steps: it positions the score number and centres the scope.
 */
#include "rules/skills/base_skill.h"

#include "board/base_tile.h"
#include "board/cache_resource.h"
#include "board/pieces/base_dol.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/records/skills.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "ingame/num_effect.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr float kNumberTime = 0.6f;

}  // namespace

void BaseSkill::SetInfo(PlayerBoard* board, const Table::SkillInfo* skill_info, int level, int slot_index) {
  table_info_ = skill_info;
  board_ = board;
  i_SkillLevel = level;
  i_MaxGuage = skill_info->GetMaxGauge(level);
  i_UseScore = skill_info->GetLevelScore(level);
  i_SlotIndex = slot_index;
}

PlayerBoard* BaseSkill::BoardInfo() const { return board_; }

ClientUser& BaseSkill::Engine() const { return *board_->OwnerUser; }

bool BaseSkill::Use(SkillApplyEnd callback) {
  _SkillEnd = std::move(callback);
  // Clears the mark left by an earlier GiveUp(). An override that may give up has to call this
  // first, or End() would use the previous callback.
  not_use_ = false;
  return true;
}

void BaseSkill::Cancel() { IngameScene::Instance().UIUseInfo()->SetActiveSkillItemGuide(this, false); }

bool BaseSkill::Apply() {
  if (IngameScene::Instance().IsGameEnd()) return false;
  PlayReport::Skill(table_info_->e_SkillType);

  using enum E_RoundModeType;
  const E_RoundModeType mode = IngameData::e_RoundModeType;
  // The explore opponent has slot index -1, so its skills never add to the player's score.
  if (i_UseScore > 0 && i_SlotIndex >= 0 && (mode == Score || mode == Explore || mode == Stage)) {
    IngameMission::AddPlayScore(i_UseScore, false);
    ShowUseScore();
  }
  return true;
}

void BaseSkill::ShowUseScore() {
  // The number needs a tile to appear on. Without a target cell the score is still added, but
  // nothing is shown.
  const BaseTile* tile = targets_.empty() ? nullptr : board_->GetBaseTile(targets_[0].x, targets_[0].y);
  NumEffect* number = tile ? CacheResource::Instance().SpawnNumEffect(&board_->GetNode()) : nullptr;
  if (!number) return;

  const Vec3 position = tile->GetNode().Position();
  const bool score_round = IngameData::e_RoundModeType == E_RoundModeType::Score;
  if (IngameData::e_RoundModeType == E_RoundModeType::Explore) {
    number->SetExploreEnemyAttack(position, i_UseScore, true, kNumberTime);
  } else if (score_round && IngameData::b_ScoreLuckyMode) {
    i_UseScore = std::max(1, i_UseScore / GameValue::ScoreLuckyRatio);
    number->SetScoreLucky(position, i_UseScore, true, kNumberTime);
  } else {
    number->SetPlay(position, i_UseScore, score_round, true, 0.7f, kNumberTime, 0.4f, 0.6f);
  }
}

void BaseSkill::End() {
  // On a copy: the owner may begin the next use from inside its callback.
  if (const SkillApplyEnd callback = _SkillEnd) callback(i_SlotIndex);
}

bool BaseSkill::GiveUp() {
  // Set before End(), so that the owner can already read b_NotUse() inside its callback.
  not_use_ = true;
  End();
  return false;
}

Routine BaseSkill::Coroutine_PostApply() {
  // The owner is called back before the board is resolved, not after.
  End();
  co_await Engine().Corouine_AddMainProcess();
}

bool BaseSkill::IsPlainDol(const BaseDol* dol) {
  return dol && dol->TableInfo && !dol->IsActiveCapsule() && dol->TableInfo->s_Type == GameValue::NormalDolType();
}

bool BaseSkill::HasScope() const { return table_info_->GetLevelScope(i_SkillLevel) != nullptr; }

std::vector<POS> BaseSkill::ScopeCells() const {
  std::vector<POS> cells;
  const Table::SkillLevelScope* scope = table_info_->GetLevelScope(i_SkillLevel);
  // Without a scope or a target the list is empty, so HitScope() and the skills that loop over it
  // change nothing.
  if (!scope || targets_.empty()) return cells;
  for (const int code : Helper::GetScopePos(scope->Scopes, targets_[0], board_->CurWidth, board_->CurHeight)) {
    cells.push_back(POS::FromCode(code));
  }
  return cells;
}

void BaseSkill::HitScope(E_AttackType attack, int damage) {
  for (const POS& cell : ScopeCells()) Engine().ClearCliBlock(cell, attack, damage, table_info_->s_ApplyEffect);
}

void BaseSkill::ClearRowAndDrop() {
  // Needs a target cell: at() throws if Aim() has not been called.
  const int y = targets_.at(0).y;
  for (int x = 0; x < board_->CurWidth; ++x) {
    Engine().ClearCliBlock(x, y, E_AttackType::Item, kCrushingDamage, table_info_->s_ApplyEffect);
  }
  // The slide follows once the whole row has been hit, so the stones above find the room that was
  // cleared.
  Engine().SlideOneLineDown(y);
}

void BaseSkill::CreateDol(int x, int y) {
  if (!board_->IsEnableDraw(x, y)) return;
  BaseDol* dol = Engine().CreateMapDol(x, y, table_info_->GetTargetDol(i_SkillLevel), true, true);
  if (dol) dol->SetCapsuleInfo(table_info_->GetTargetCapsule(), true);
}

void BaseSkill::CreateChangeDol(int x, int y) {
  BaseDol* dol = Engine().GetDol(x, y);
  // A free cell gets a new stone. A stone that is already there is changed in place, but only if
  // it is plain, so special stones and those with a capsule stay as they are.
  if (!dol) return CreateDol(x, y);
  if (!board_->IsEnableDrawTile(x, y) || !IsPlainDol(dol)) return;
  dol->SetInfo(table_info_->GetTargetDol(i_SkillLevel), x, y, true);
  // Comes after SetInfo(), so that the score is worked out for the new kind of stone.
  dol->CalScore();
  dol->SetCapsuleInfo(table_info_->GetTargetCapsule(), true);
}
