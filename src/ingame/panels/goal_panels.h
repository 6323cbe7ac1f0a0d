// The panels of the modes that set the player a goal.
#pragma once

#include <vector>

#include "ingame/panels/panel_mode_info.h"

class Sprite;
class TweenComponent;

class UIIngame_Panel_Mode_Collect final : public UIIngame_Panel_ModeInfo {
 public:
  Node* GetTrailBoxTransform() const override { return trans_Box; }
  // Filling the panel is an ordinary update, so the sound and the burst also play when the info is
  // set.
  void SetInfo() override { UpdateCollectPoint(); }
  void UpdateCollectPoint() override;
  void OnCreate() override;

  Handle<Node> trans_Box;
  Handle<Label> label_BoxCount, label_Title;
};

class UIIngame_Panel_Mode_Stage final : public UIIngame_Panel_ModeInfo {
 public:
  Node* GetMissionTransform() const override;
  Node* GetRewardTransform() const override { return trans_StageReward; }
  Node* GetRewardGoalTransform() const override;
  void SetInfo() override;
  void SetUpdateMissionCount(int add_count) override;
  // The best score plays no part here. The points gained only decide whether a number floats up;
  // the total is read from IngameMission.
  void SetUpdateScore(bool /*is_best_update*/, int add_score) override { SetUpdateRewardScore(add_score); }
  void OnCreate() override;

  Handle<Sprite> sprite_Mission, sprite_StageCurGauge;
  Handle<Label> label_MissionClear, label_MissionGoal, label_MissionCur;
  Handle<Node> trans_StageReward;
  Handle<Label> label_StageGoalScore, label_StageCurScore, label_StageScoreComplete;

 private:
  void SetUpdateRewardScore(int add_score);

  // Handles to the tweens under trans_StageReward, gathered in OnCreate.
  std::vector<Handle<TweenComponent>> tweens_StageReward;
  // A latch: set when the score equals the goal, it keeps later updates from restarting the reward
  // tweens until SetInfo clears it.
  bool b_StageRewardComplete = false;
};

// Tells what the present step asks for.
class UIIngame_Panel_Mode_Tutorial final : public UIIngame_Panel_ModeInfo {
 public:
  void SetInfo() override;

  Handle<Node> tran_Char;
  Handle<Label> label_TutorialMsg;
};
