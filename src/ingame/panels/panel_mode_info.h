// The base of the mode panels, of which a round shows one. Through its hooks the rules update the HUD, and trails and
// numbers find their targets, without knowing which panel that is.
#pragma once

#include "engine/scene/node.h"

class Label;

class UIIngame_Panel_ModeInfo : public Component {
 public:
  static constexpr Color color_MaxCollection = Rgb(0xff6e00);
  static constexpr Color color_Alert = Rgb(0xec8548);

  // Targets; null where the panel has none.
  virtual Node* GetMissionTransform() const { return nullptr; }
  virtual Node* GetAiTransform() const { return nullptr; }
  virtual Node* GetAiSkillUseTransform() const { return nullptr; }
  virtual Node* GetScoreCoinTransform() const { return nullptr; }
  virtual Node* GetRewardTransform() const { return nullptr; }
  virtual Node* GetRewardGoalTransform() const { return nullptr; }
  virtual Node* GetTrailBoxTransform() const { return nullptr; }
  Node* GetPlayTimeTransform() const { return transform_Time; }

  virtual void SetInfo() {}
  virtual void ExploreAiDamage(int /*damage*/) {}
  virtual void UpdateExploreSkill() {}
  virtual void UpdateExploreSkillGauge(int /*add_gauge*/) {}
  virtual void SetExploreSkillReady() {}
  virtual void SetUpdateGameLevel(int /*game_level*/) {}
  virtual void SetUpdateLevelPoint(int /*level_point*/, int /*full_point*/) {}
  virtual void SetUpdateScore(bool /*is_best_update*/, int /*add_score*/) {}
  virtual void UpdateCollectPoint() {}
  virtual void SetUpdateMissionCount(int /*add_count*/) {}

  // The seconds, or the turns or rounds, that are left.
  void SetTimeCount(int seconds);
  void SetModeCount(int count);

  Handle<Node> transform_Time;
  Handle<Label> label_Time;

 protected:
  // Floats the points up from a place in the world, after a moment's wait so that a burst of them spreads out.
  Routine Coroutine_RandomTimeAddScore(int add_score, Handle<Label> label, Vec3 start);
  // A place a little to either side of the label, `y` units above it.
  static Vec3 Beside(const Label& label, float y);

 private:
  // True when the count was shown and has run low.
  bool ShowRemaining(int count, int alert_at);
};
