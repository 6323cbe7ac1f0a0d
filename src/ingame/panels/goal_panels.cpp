/*
 * Runs the HUD panels of the collecting, stage and tutorial modes, which take their figures from
 * IngameMission or, for the tutorial, from TutorialManager. SetInfo fills a panel at the start and
 * in the first two modes goes through the update methods, which read the current totals instead of
 * adding to what is on show. In the stage panel, OnCreate has to come before SetInfo, since it
 * gathers the tweens that reaching the goal restarts.
 */
#include "ingame/panels/goal_panels.h"

#include "core/services/sound_manager.h"
#include "core/services/tutorial_manager.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "effects/effect_manager.h"
#include "effects/typewriter.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/ingame_mission.h"

void UIIngame_Panel_Mode_Collect::OnCreate() {
  Helper::SetLangString(label_Title);
  label_BoxCount->SetColor(kWhite);
}

void UIIngame_Panel_Mode_Collect::UpdateCollectPoint() {
  const int points = IngameMission::i_PlayRewardPoint();
  SoundManager::Instance().Play(E_SoundIndex::Collect);
  label_BoxCount->SetText(std::to_string(points));
  EffectManager::Instance().PlayEffect("UIBurstGimmickFx", trans_Box, 0, trans_Box->Position());
  // Reaching the first entry of Reward_Point is enough: with an entry of 10, a count of 10 already
  // changes the colour.
  if (points >= GameValue::Reward_Point().at(0)) label_BoxCount->SetColor(color_MaxCollection);
}

void UIIngame_Panel_Mode_Stage::OnCreate() {
  Helper::SetLangString(label_MissionClear);
  Helper::SetLangString(label_StageScoreComplete);
  label_MissionClear->SetColor(color_Alert);
  label_MissionGoal->SetColor(color_Alert);
  // The tweens are switched off so that the reward holds still until the goal score is reached.
  for (TweenComponent* tween : trans_StageReward->GetAllInChildren<TweenComponent>()) {
    tween->SetEnabled(false);
    tweens_StageReward.push_back(tween);
  }
}

Node* UIIngame_Panel_Mode_Stage::GetMissionTransform() const { return &sprite_Mission->GetNode(); }
Node* UIIngame_Panel_Mode_Stage::GetRewardGoalTransform() const { return &label_StageGoalScore->GetNode(); }

void UIIngame_Panel_Mode_Stage::SetInfo() {
  if (IngameMission::TableInfo) Helper::SetSprite(sprite_Mission, IngameMission::TableInfo->s_Resource);
  label_MissionGoal->SetText(Helper::GetAppendString("/{0}", IngameMission::i_GoalMissionCount));
  SetUpdateMissionCount(0);
  // Cleared before the score update below, which returns at once while the flag is set.
  b_StageRewardComplete = false;
  label_StageGoalScore->SetText(std::to_string(IngameMission::i_StageModeScore));
  SetUpdateRewardScore(0);
}

// The argument goes unused, as the count comes from IngameMission. Once the mission is clear, one
// label replaces both the current count and the goal.
void UIIngame_Panel_Mode_Stage::SetUpdateMissionCount(int /*add_count*/) {
  const bool clear = IngameMission::IsMissionClear;
  label_MissionClear->SetShown(clear);
  label_MissionGoal->SetShown(!clear);
  label_MissionCur->SetShown(!clear);

  Panel_Ingame_Effect& banners = *IngameScene::Instance().panel_Effect;
  if (clear) return banners.PlayMissionClear();
  label_MissionCur->SetText(std::to_string(IngameMission::l_MeMissionCount));
  banners.PlayMissionProcess();
}

void UIIngame_Panel_Mode_Stage::SetUpdateRewardScore(int add_score) {
  if (b_StageRewardComplete) return;
  const int goal = IngameMission::i_StageModeScore;
  const int score = std::min(IngameMission::i_PlayScore, goal);
  // The score is capped at the goal, so equality is enough to detect completion: 1200 points
  // against 1000 give 1000 == 1000.
  b_StageRewardComplete = score == goal;
  label_StageGoalScore->SetShown(!b_StageRewardComplete);
  label_StageScoreComplete->SetShown(b_StageRewardComplete);
  label_StageCurScore->SetText(std::to_string(score));
  // A goal of 0 with a score of 0 counts as complete and so does not get here as a divisor; 250 of
  // 1000 fills 0.25.
  sprite_StageCurGauge->SetFillAmount(b_StageRewardComplete ? 1.0f : static_cast<float>(score) / goal);

  if (b_StageRewardComplete) {
    for (TweenComponent* tween : tweens_StageReward) tween->Restart();
  } else if (add_score != 0) {
    StartRoutine(Coroutine_RandomTimeAddScore(add_score, label_StageCurScore, Beside(*label_StageCurScore, -50)));
  }
}

void UIIngame_Panel_Mode_Tutorial::SetInfo() {
  if (!label_TutorialMsg) return;
  const Table::TutorialInfo* step = TutorialManager::Instance().CurInfo;
  auto& reveal = label_TutorialMsg->GetNode().GetOrAdd<TypewriterScale>();
  reveal.Finish();  // or it would write the last step's text back
  label_TutorialMsg->SetText(step ? Localization::Get(step->s_MsgKey) : "");
  // Without a step, or with an empty text, the label is hidden and the reveal is not started.
  label_TutorialMsg->SetShown(!label_TutorialMsg->Text().empty());
  if (!label_TutorialMsg->IsShown()) return;
  reveal.fadeInTime = 0.1f;
  reveal.ResetToBeginning();
}
