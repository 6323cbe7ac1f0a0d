// The cells of the collection page: one a collection entry, with its level and pieces, and one a reward of the
// account's levels, which shakes while it waits to be taken.
#pragma once

#include "core/state/my_collection.h"
#include "engine/scene/node.h"

class Button;
class Label;
class Sprite;
class Tween;

class UI_CollectInfo final : public Component {
 public:
  static constexpr int i_MaxGuageWidth = 86;

  void OnCreate() override;

  void SetInfo(MyCollection::Collection& Info);
  void SetActiveClicked(bool on);
  void SetActiveNew(bool IsActive);
  void OnClicked_Collect();
  void OnClicked_Slot() {}

  MyCollection::Collection* CollectionInfo() const { return info_; }

  Handle<Node> obj_HaveSelect, obj_NoHaveSelect;
  Handle<Button> button_Skill, button_Dol, button_Gimmick, button_Buff, button_Capsule;
  Handle<Label> label_Level;
  Handle<Node> obj_Guage, obj_LevelUp;
  Handle<Sprite> sprite_Guage;
  Handle<Label> label_PieceCount;
  Handle<Sprite> sprite_Type;
  Handle<Node> obj_New;
  Handle<Sprite> thisSprite;

 private:
  MyCollection::Collection* info_ = nullptr;
};

class UI_LevelReward final : public Component {
 public:
  static constexpr int i_ActiveSize = 70;
  static constexpr int i_DeActiveSize = 50;

  void OnCreate() override;

  void SetInfo(int iIndex);
  void UpdateInfo();
  void CancelTween();
  void InvokeShake();
  void ShakeEnd();
  void OnClicked_Reward();

  int ApplyLevel() const { return i_ApplyLevel; }

  Handle<Sprite> sprite_Icon;
  Handle<Button> spriteButton;
  Handle<Label> label_Exp, label_RewardCount, thislabel;

 private:
  void ScheduleShake();

  int i_ApplyLevel = 0;
  Handle<Tween> shake_;
};
