/*
 * Runs the explore opponent as a cycle around one skill. SetInfo loads the record and draws the
 * first skill, line clears fill its gauge, and a full gauge locks itself and tells the panel.
 * UseSkill then fires the skill, whose end callback draws the next one and unlocks the gauge.
 * Damage runs beside this cycle and ends the game at zero hit points.
 */
#include "rules/mode/ai_enemy.h"

#include "board/base_tile.h"
#include "board/player_board.h"
#include "core/services/sound_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "effects/beams/line_beams.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr int kOpponentSlot = -1;

UIIngame_Panel_ModeInfo& ModePanel() { return *IngameScene::Instance().UIModeInfo(); }

}  // namespace

void AIEnemy::SetInfo() {
  TableExploreInfo = TableManager::Instance().GetExploreInfo(ToInt(IngameData::e_MatchFile));
  if (!TableExploreInfo) {
    return GameLog::Log(Helper::GetAppendString("탐험 테이블 정보를 찾지 못함 : {0}", IngameData::e_MatchFile));
  }
  MaxHp = CurHp = TableExploreInfo->i_GoalScore;
  SetSkill();
}

void AIEnemy::SetDamage(int Damage) {
  IngameScene& scene = IngameScene::Instance();
  if (scene.IsGameEnd()) return;

  // Stops at zero: 30 points less a hit of 50 leave 0. The panel is still told the full 50.
  CurHp = std::max(CurHp - Damage, 0);
  ModePanel().ExploreAiDamage(Damage);
  SoundManager::Instance().Play(E_SoundIndex::Damage);
  if (CurHp == 0) scene.GameEnd(E_GameResult::Explore_Success);
}

// The skill before stays on its node: it still has the board resolved after it has ended.
void AIEnemy::SetSkill() {
  // Cleared before the draw, so that a failed lookup leaves no skill and a gauge of zero size,
  // which UpdateSkillGauge ignores.
  CurSkill = nullptr;
  MaxSkillGauge = CurSkillGauge = 0;
  IsSkillUsing = false;

  AISkillInfo = TableExploreInfo->GetRandomSkill();
  TableSkillInfo = AISkillInfo ? TableManager::Instance().GetSkillInfo(AISkillInfo->i_SkillIndex) : nullptr;
  if (TableSkillInfo) CurSkill = SkillContainer::SetSkill(TableSkillInfo->e_SkillType, GetNode());
  if (!CurSkill) return;

  MaxSkillGauge = AISkillInfo->i_SkillGauege;
  CurSkill->SetInfo(IngameScene::Instance().Board, TableSkillInfo, AISkillInfo->i_SkillLevel, kOpponentSlot);
}

void AIEnemy::UpdateSkillGauge(int HCount, int VCount) {
  if (IsSkillUsing || !CurSkill) return;

  // Two rows alone give +2; two rows with three columns give -6, which takes a gauge of 4 down to
  // 0.
  const int change = HCount > 0 && VCount > 0 ? -(HCount * VCount) : HCount + VCount;
  CurSkillGauge = std::clamp(CurSkillGauge + change, 0, MaxSkillGauge);
  ModePanel().UpdateExploreSkillGauge(change);
  if (CurSkillGauge == MaxSkillGauge) {
    IsSkillUsing = true;
    ModePanel().SetExploreSkillReady();
  }
}

void AIEnemy::UseSkill() {
  if (IngameScene::Instance().IsGameEnd() || !CurSkill) return;

  SoundManager::Instance().Play(E_SoundIndex::Click);
  // Held apart from CurSkill, which SetSkill replaces when the skill ends; the delayed apply must
  // reach the skill that was used.
  const Handle<BaseSkill> skill = CurSkill;
  if (!skill->Use([this](int slot) { SkillApplyEnd(slot); })) return;

  const Action apply = [skill] {
    if (skill) skill->Apply();
  };
  // A skill without a target found beforehand has nothing to throw at and lands at once.
  if (skill->PreFindPos().empty()) return apply();

  IngameScene& scene = IngameScene::Instance();
  const BaseTile* tile = scene.Board->GetBaseTile(skill->PreFindPos().front());
  if (!tile) return;
  // Only the explore panel has the opponent's picture to throw from; without it the skill lands at once.
  const Node* source = ModePanel().GetAiSkillUseTransform();
  if (!source) return apply();
  const Vec3 target = tile->WorldPos();
  const auto* beam = scene.PlayEffectBadPlasma(source->Position(), target, apply);
  if (beam) scene.PlayRadialBlur(target, beam->f_GenTime, /*strength=*/3.0f, /*width=*/0.5f);
}

void AIEnemy::SkillApplyEnd(int /*Index*/) {
  // The new skill must be drawn before the panel is refreshed, or the panel would show the spent
  // one.
  SetSkill();
  ModePanel().UpdateExploreSkill();
}
