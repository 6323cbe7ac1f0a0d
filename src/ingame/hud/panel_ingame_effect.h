// The banner layer: the round's banners, the small rising notices, and the tokens that fly to the skill buttons.
// A banner is a routine that the caller starts and may wait for; none changes the round's state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Label;
class Sprite;
class TweenComponent;

class Panel_Ingame_Effect final : public Component {
 public:
  // Banners

  // Leaves the scene grey.
  Routine Coroutine_NotEnoughSpace();
  Routine Coroutine_GameLevelUpFx(int game_level);
  Routine Coroutine_TimeOver();
  Routine Coroutine_ExploreSuccess();
  Routine Coroutine_RewardFailed();
  Routine Coroutine_StageClear();
  Routine Coroutine_CountRound(int count);
  Routine Coroutine_MatchRound();
  Routine Coroutine_MatchOver();
  void PlayMissionClear(Action closed = {});
  void MissionClearEnd();

  // Notices

  void PlayMissionProcess();
  void TimeAddNotice(int seconds);
  void RemainTime(int seconds);
  void UseSkillFx(std::string_view resource_name, Vec3 position);

  // Pooled copies, for the caller to return.
  Node* GetSkillPoint();
  Sprite* GetSkillItemIcon();

  void OnCreate() override;

  Handle<Label> label_Round, label_NoDrawSpace, label_TimeOver, label_MissionClear, label_ExploreSuccess,
      label_RewardFailed, label_StageClear, label_GameLevelUp, label_GameLevel;
  Handle<Sprite> sprite_SkillItemIcon;  // itself a copy of a template
  const Template* Obj_SkillPoint = nullptr;
  const Template* obj_MissionProcess = nullptr;
  const Template* label_TimeNotice = nullptr;
  const Template* label_TimeAdd = nullptr;
  Vec3 mission_pop_position, time_pop_position;

 private:
  Routine SlideRound(std::string text);
  void PopTime(const Template* source, const std::string& text, Color color);
  Routine Coroutine_Pop(Handle<Node> pop, Vec3 position);
  // The depth of the next notice, above all earlier ones.
  int PopDepth() const { return i_ActiveCount * 10; }

  std::vector<Handle<TweenComponent>> tweener_MissionClear;
  Action _Callback_MissionClear;
  int i_ActiveCount = 0;
  std::string s_AddTime;
};
