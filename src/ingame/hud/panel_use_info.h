// The control HUD: the tray of next blocks with its ban marks and respawn timers, the two skill buttons, the skill
// guide and the round label. It shows what the queue holds and has no rules of its own. Slots out of range are ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/direction.h"
#include "core/types/shape_type.h"
#include "engine/scene/node.h"

class BaseSkill;
class Label;
class Sprite;
class Tween;
class UIBlock;
class UIIngame_Button_SkillItem;

class UIIngame_Panel_UseInfo final : public Component {
 public:
  // What the slots hold

  void SetInfo();
  void UpdateBlock(int slot, E_Direction direction);
  void RefillNextBlocks(Action done);
  // An empty name only puts a one-cell block at the head of the queue.
  void SetInstantBlock(int slot, std::string_view block_name, E_Direction direction);
  bool RecycleNextBlock(int slot);
  void ChangeNextBlockDol(int slot);
  // A quarter turn clockwise. While another turn runs, nothing happens and `done` is not called.
  void RotateNextBlock(int slot, Action done);
  void EndRotateBlock(Action done);
  Quat RotationNextBlock(int slot) const;
  std::string GetSpriteName(int slot) const;
  // The slot that was touched; -1 for anything else, and for a banned slot.
  int GetIndexNextBlock(const Node* hit) const;
  Node* GetNextBlockTransform(int slot) const;

  // The slots' states

  bool GetIsEmptyNext(int slot) const { return !BlockIn(slot); }
  bool GetIsAllActive() const;
  int GetCurrentNextBlockCount() const;
  bool GetNextBlockIsUsable(int slot) const;
  void SetNextBlockIsUsed(int slot, bool used);
  bool GetIsActiveNextBlock(int slot) const;
  void SetActiveNextBlock(int slot, bool active);
  void SetBanActive(int slot, bool active);
  void SetBanAllActive(bool active);
  bool GetBanActive(int slot) const;
  void SetActiveRespawnTime(int slot, bool active);
  void SetRespawnTime(int slot, float seconds, bool short_view);

  // Skills: slot 0 is the select skill, any other the random skill

  void SetSkillItemInfo();
  void UpdateSkillItemGauge(int slot);
  void UpdateSkillItemGauge(int slot, int gauge);
  bool CheckAdsStatus(int slot) const;
  void SetActiveAdsButton(int slot, bool active);
  void SetActiveButtonFx(int slot);
  Node* GetSelectSkillTransform() const;
  Node* GetRandomSkillTransform() const;
  Sprite* GetRandomSkillIcon();
  void SetActiveSkillItemGuide(const BaseSkill* skill, bool active);
  bool GetIsActiveSkillGuide() const;

  void SetRoundCount(int round);

  void OnCreate() override;

  Handle<Node> obj_BlockParent;
  std::vector<Handle<Node>> tr_NextBlock;  // the anchors, which a touch hits
  std::vector<Handle<Sprite>> sprite_Ban;
  std::vector<Handle<Sprite>> sprite_RespawnTime;
  std::vector<Handle<Label>> label_RespawnTime;
  Handle<UIIngame_Button_SkillItem> button_SelectSkill, button_RandomSkill;
  Handle<Label> label_SkillItemGuide;
  Handle<Label> label_Round;

 private:
  bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(Array_UIBlock); }
  UIBlock* BlockIn(int slot) const;
  UIIngame_Button_SkillItem& SkillButton(int slot) const;

  void CreateNextBlock(int slot, E_Direction direction);
  void CreateInstantBlock(int slot, std::string_view block_name, E_Direction direction);
  UIBlock* SpawnBlock(int slot, E_ShapeType shape);
  E_Direction NextTutorialDirection();

  std::vector<Handle<UIBlock>> Array_UIBlock;
  Handle<Tween> descNextRotation;
  E_Direction tutorDir = E_Direction::Left;
};
