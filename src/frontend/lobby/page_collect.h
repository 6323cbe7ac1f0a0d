// The lobby's collection page: the player's entries in two grids, the description of the tapped one, the two quick
// slots that the rounds take their skills from, and the account level's gauge over a strip of level rewards.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/net/packets.h"
#include "core/state/my_collection.h"
#include "frontend/lobby/base_page.h"

class Button;
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Template;
class TweenComponent;
class UI_CollectInfo;
class UI_LevelReward;

// The cells belong to the object pool and the page only holds handles to them.
class Page_Collect final : public BasePage {
 public:
  // The share of the reward gauge that one level takes. Nineteen shares fill it, so a change in
  // the number of levels on the strip needs a new value here.
  static constexpr float f_ExpBasePer = 0.05263158f;

  void OnCreate() override;
  void SetInfo() override;
  void SetStartPage() override;
  void SetMoveEndPage() override;

  // Replaces every cell in both grids; fetch ClickedUnit and DragFirstInfo again afterwards.
  void SetCollectUnit();
  void SetLevelExpInfo();
  // Without `QuickSlotSelect`, a tap on the selected cell, or on none, drops the selection.
  void SetClickedUnit(UI_CollectInfo* Unit, bool QuickSlotSelect);
  void SelectQuickSlot();
  void SetActiveEquip(bool IsActive);
  void SetActiveRelease(int iSlot);
  void SetLevelRewardUpdate();
  void CollectLevelUp(int CollectIndex);
  void LevelRewarded(std::vector<ItemInfo> rewards);
  void LobbyGuideClick();

  void OnClicked_Slot0() { OnClicked_Slot(0); }
  void OnClicked_Slot1() { OnClicked_Slot(1); }
  void OnClicked_SelectEquip0() { OnClicked_SelectEquip(0); }
  void OnClicked_SelectEquip1() { OnClicked_SelectEquip(1); }
  void OnClicked_SkillRelease();
  void OnClicked_SkillSlotDesc();
  void OnClicked_Detail() {}

  // Null while nothing is selected. DragFirstInfo is likewise null until the object grid has a
  // cell.
  UI_CollectInfo* ClickedUnit() const { return ClickedUnit_.Get(); }
  UI_CollectInfo* DragFirstInfo() const { return DragFirstInfo_.Get(); }
  UI_LevelReward* LevelRewardFirstInfo() const { return LevelRewardFirstInfo_.Get(); }
  int ReleaseIndex() const { return i_ReleaseIndex; }

  Handle<Button> button_AutoRelease, button_ManualRelease;
  Handle<Label> label_AutoRelease, label_ManualRelease;
  // Indexed by quick slot, like sprite_Skill and button_Equip: 0 is the manual slot and 1 the auto
  // slot.
  std::array<Handle<Button>, 2> button_Slot;
  std::array<Handle<Sprite>, 2> sprite_Skill;
  std::array<Handle<Button>, 2> button_Equip;
  Handle<Label> label_EquipMsg;
  Handle<Label> label_AutonSlotName, label_ManualSlotName, label_AutoSelect, label_ManualSelect;
  Handle<Grid> grid_Skill, grid_Object, grid_Reward;
  Handle<ScrollView> scroll_Skill, scroll_Object;
  Handle<Label> label_Desc;
  Handle<Node> obj_ScrollDescDrag;
  // The three templates are not owned here, and must be set before SetInfo spawns from them.
  const Template* UICollectUint = nullptr;
  const Template* obj_CollectEmpty = nullptr;
  const Template* ui_LevelReward = nullptr;
  Handle<CenterOnChild> RewardCenterOnChild;
  Handle<Sprite> sprite_ExpGauge;

 private:
  void OnClicked_Slot(int slot);
  void OnClicked_SelectEquip(int slot);
  void CrateUICollectInfo(MyCollection::Collection& entry, bool is_skill);
  void ShowDescription(bool shown);
  void ShowNextReward();

  // Keyed by the entry's i_Index. An entry is in one map only, chosen by whether it is a skill.
  std::map<int, Handle<UI_CollectInfo>> dic_Skill, dic_Object;
  std::vector<Handle<Node>> list_EmptyObject;
  // Keyed by account level, starting at 2.
  std::map<int, Handle<UI_LevelReward>> dic_LevelReward;
  Handle<UI_CollectInfo> ClickedUnit_, DragFirstInfo_;
  Handle<UI_LevelReward> LevelRewardFirstInfo_;
  // The slot that the visible release button would empty, or -1 when neither is shown.
  int i_ReleaseIndex = -1;
  // Rewards still waiting for their window, next one in front.
  std::vector<ItemInfo> list_LevelRewarded;
  std::vector<Handle<TweenComponent>> EquipTweens;
};
