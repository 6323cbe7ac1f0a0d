/*
 * Fills the collection page from MyCollection and keeps its selection, quick slots and level gauge
 * in step with it. SetStartPage clears the old selection, reloads the collection and rebuilds both
 * grids from pooled cells, so a cell pointer kept from before a rebuild may stand for another
 * entry. Taps meet in SetClickedUnit, which describes the entry and decides which release button
 * shows. Changes to a slot go to MyCollection first, and SelectQuickSlot then redraws both slots
 * from there. Level rewards have their own strip, built by SetInfo and refreshed after each
 * level-up or claim.
 */
#include "frontend/lobby/page_collect.h"

#include <algorithm>

#include "core/services/object_pool_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/records/skills.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/collect_cells.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "frontend/popups/popup_buy_confirm.h"
#include "frontend/popups/popup_scene.h"

namespace {

// Blank cells added after the last entry of the object grid, at each rebuild.
constexpr int kFillerCells = 5;
// The guide value that LobbyGuideClick finds for the entry step. Panel_LobbyGuide::OnClicked_Step3
// advances the guide before it calls the page, so this is the value after that advance.
constexpr int kDragGuideStep = 4;
// The value for the reward step. OnClicked_Step6 calls the page before it advances, so this one is
// compared before the advance; changing the order in either handler means changing the constant
// too.
constexpr int kRewardGuideStep = 6;

// Needs a row in TableInfo. SetCollectUnit passes over entries without one, and CollectLevelUp
// checks before it asks.
bool IsSkill(const MyCollection::Collection& entry) {
  return entry.TableInfo->e_ApplyType == E_CollectionApplyType::Skill;
}

// Puts a buff's value at `level` into the row's own text format. Charge and respawn values are
// rounded first, to one and two decimals, so 2.5 reaches the respawn format as "2.50". Line clears
// ignore the row's format and show a score instead.
std::string BuffValue(const Table::BuffInfo& buff, int level) {
  const std::string format = buff.s_UIValue();
  const float value = buff.GetLevelValue(level);
  switch (buff.e_BuffType) {
    case E_AccountBuff::charge: return Helper::GetAppendString(format, Helper::GetAppendString("{0:F1}", value));
    case E_AccountBuff::respawn: return Helper::GetAppendString(format, Helper::GetAppendString("{0:F2}", value));
    case E_AccountBuff::lineclear:
      return Helper::GetAppendString("{0} : {1}", Helper::GetLangString("UI_Collection_LevelUp_Score"), value);
    case E_AccountBuff::timedol: {
      // This buff fills two places in its format. The resize makes both indexes below valid even
      // when the level lists fewer than two values; a missing one is then shown as empty text.
      std::vector<std::string> parts = buff.GetLevelArrayValue(level);
      parts.resize(2);
      return Helper::GetAppendString(format, parts[0], parts[1]);
    }
    default: return Helper::GetAppendString(format, value);
  }
}

// Builds the line under the grids: the name, then what the entry gives at its current level. An
// entry whose matching record is missing falls back to the bare name, so no case reads through a
// null record.
std::string Description(const MyCollection::Collection& entry) {
  const Table::CollectionInfo& row = *entry.TableInfo;
  const int level = entry.i_Level;
  const std::string name = row.s_Name();
  const std::string score = Helper::GetLangString("UI_Collection_LevelUp_Score");
  switch (row.e_ApplyType) {
    case E_CollectionApplyType::Skill: {
      const Table::SkillInfo* skill = entry.TableSelectSkillInfo;
      if (!skill) return name;
      return Helper::GetAppendString("{0}({1} : {2}, {3} : {4})", name, score, skill->GetLevelScore(level),
                                     Helper::GetLangString("UI_Collection_LevelUp_SkillGauge"),
                                     skill->GetMaxGauge(level));
    }
    case E_CollectionApplyType::Gimmick:
      if (!entry.TableGimmickInfo) return name;
      return Helper::GetAppendString("{0}({1} : {2})", name, score, entry.TableGimmickInfo->GetLevelScore(level));
    case E_CollectionApplyType::Capsule:
      if (!entry.TableCapsuleInfo) return name;
      return Helper::GetAppendString("{0}({1} : {2})", name, score, entry.TableCapsuleInfo->GetLevelScore(level));
    // Drags and stones both read TableDolInfo, which gives them a score and gauge points.
    case E_CollectionApplyType::Drag:
    case E_CollectionApplyType::Dol:
      if (!entry.TableDolInfo) return name;
      return Helper::GetAppendString("{0}({1} : {2}, {3} : {4})", name, score, entry.TableDolInfo->GetLevelScore(level),
                                     Helper::GetLangString("UI_Collection_LevelUp_SkillPoint"),
                                     entry.TableDolInfo->GetLevelGaugePoint(level));
    case E_CollectionApplyType::Buff:
      if (!entry.TableBuffInfo) return name;
      return Helper::GetAppendString("{0}({1})", name, BuffValue(*entry.TableBuffInfo, level));
    default: return name;
  }
}

// Accepts null, so the rebuild can pass on handles whose cell has already gone.
void Recycle(Node* node) {
  if (node) ObjectPoolManager::Instance().Recycle(node);
}

}  // namespace

void Page_Collect::OnCreate() {
  e_Page = E_LobbyPage::Page_Collect;
  ShowDescription(false);
  button_AutoRelease->GetNode().Hide();
  button_ManualRelease->GetNode().Hide();
  for (Label* label :
       {label_AutoRelease.Get(), label_ManualRelease.Get(), label_EquipMsg.Get(), label_AutonSlotName.Get(),
        label_ManualSlotName.Get(), label_AutoSelect.Get(), label_ManualSelect.Get()}) {
    Helper::SetLangString(label);
  }
  // Slots start disabled; SelectQuickSlot enables the ones that hold a skill.
  for (int slot = 0; slot < 2; ++slot) {
    button_Slot[slot]->tint_target = {};
    button_Equip[slot]->tint_target = {};
    button_Slot[slot]->SetEnabled(false);
  }
  // The tweens are gathered once here, from both equip buttons and the message, so that
  // SetActiveEquip can restart them together.
  for (const Node* holder : {&button_Equip[0]->GetNode(), &button_Equip[1]->GetNode(), &label_EquipMsg->GetNode()}) {
    for (TweenComponent* tween : holder->GetAllInChildren<TweenComponent>(true)) EquipTweens.emplace_back(*tween);
  }
  SetActiveEquip(false);
}

void Page_Collect::SetInfo() {
  BasePage::SetInfo();
  SetCollectUnit();
  SetLevelExpInfo();
}

// The order matters. SelectQuickSlot drops the selection while the old cells are still in place,
// the collection is then reloaded, and the grids are rebuilt from the fresh data. The selection
// handle is cleared again after that, because the cells went through the pool.
void Page_Collect::SetStartPage() {
  BasePage::SetStartPage();
  SelectQuickSlot();
  MyCollection::InitCollectInfo();
  SetCollectUnit();
  ClickedUnit_ = {};
  ShowDescription(false);
  SetLevelRewardUpdate();
}

void Page_Collect::SetMoveEndPage() {
  BasePage::SetMoveEndPage();
  LobbyScene::Instance().SetLobbyGuide();
}

// Returns the old cells to the pool, sorts the entries into eight lists by kind and level, then
// spawns new cells list by list. It leaves ClickedUnit_ alone, so a caller has to drop the
// selection itself, as SetStartPage does.
void Page_Collect::SetCollectUnit() {
  for (auto& [index, cell] : dic_Skill) Recycle(cell ? &cell->GetNode() : nullptr);
  dic_Skill.clear();
  if (!dic_Object.empty()) {
    for (const Handle<Node>& filler : list_EmptyObject) Recycle(filler.Get());
    list_EmptyObject.clear();
    for (auto& [index, cell] : dic_Object) Recycle(cell ? &cell->GetNode() : nullptr);
    dic_Object.clear();
  }
  // Has to be empty before the cells are made, since CrateUICollectInfo fills it only when it is
  // unset.
  DragFirstInfo_ = {};

  // Owned skills and buffs come before the others; then drags, stones, capsules and gimmicks.
  using Kind = E_CollectionApplyType;
  // These point into dic_Collection and are used only within this call; nothing below may add or
  // remove entries.
  std::vector<MyCollection::Collection*> lists[8];
  for (MyCollection::Collection& entry : MyCollection::dic_Collection) {
    if (!entry.TableInfo) continue;
    // Level 1 does not count as raised: a buff at level 1 goes to list 7 and one at level 2 to
    // list 6, ahead of it.
    const bool raised = entry.i_Level > 1;
    switch (entry.TableInfo->e_ApplyType) {
      case Kind::Skill: lists[raised ? 0 : 1].push_back(&entry); break;
      case Kind::Drag: lists[2].push_back(&entry); break;
      case Kind::Gimmick: lists[3].push_back(&entry); break;
      case Kind::Dol: lists[4].push_back(&entry); break;
      case Kind::Capsule: lists[5].push_back(&entry); break;
      case Kind::Buff: lists[raised ? 6 : 7].push_back(&entry); break;
      default: break;
    }
  }
  for (int list : {0, 1}) {
    for (MyCollection::Collection* entry : lists[list]) CrateUICollectInfo(*entry, true);
  }
  // The numbers are list indexes in display order: drags, stones, capsules, gimmicks, raised
  // buffs, other buffs. Drags have to stay first, because the first cell made here becomes
  // DragFirstInfo_, which the lobby guide points at. With no drags, that falls to the first cell
  // of the next list that has any.
  for (int list : {2, 4, 5, 3, 6, 7}) {
    for (MyCollection::Collection* entry : lists[list]) CrateUICollectInfo(*entry, false);
  }
  for (int i = 0; i < kFillerCells; ++i) {
    // Every filler goes back on the next rebuild, or they would pile up at each visit; one that carries the cell
    // component stays hidden.
    Node* filler = ObjectPoolManager::Instance().Spawn(obj_CollectEmpty, &grid_Object->GetNode());
    if (!filler) continue;
    if (filler->Get<UI_CollectInfo>()) filler->Hide();
    list_EmptyObject.emplace_back(*filler);
  }

  // The grids place their cells before the scroll views go back to the start, so that the views
  // work from the new layout.
  grid_Skill->Reposition();
  grid_Object->Reposition();
  scroll_Skill->ResetPosition();
  scroll_Object->ResetPosition();
}

// Makes one cell and files it under the entry's index. A second entry with the same index is
// ignored, and a failed spawn leaves no key behind, so later lookups treat that entry as not
// shown.
void Page_Collect::CrateUICollectInfo(MyCollection::Collection& entry, bool is_skill) {
  auto& cells = is_skill ? dic_Skill : dic_Object;
  if (cells.contains(entry.i_Index)) return;
  Grid& grid = is_skill ? *grid_Skill : *grid_Object;
  Node* node = ObjectPoolManager::Instance().Spawn(UICollectUint, &grid.GetNode());
  auto* cell = node ? node->Get<UI_CollectInfo>() : nullptr;
  if (!cell) return;
  cell->SetInfo(entry);
  cells[entry.i_Index] = *cell;
  if (!is_skill && !DragFirstInfo_) DragFirstInfo_ = *cell;
}

// The one place where the selection changes. A tap passes `QuickSlotSelect` as false and toggles:
// tapping cell A selects it, tapping A again clears it. A quick slot passes true, which keeps A
// selected however often the slot is pressed. A selected cell must already carry its
// CollectionInfo, as it is read without a check.
void Page_Collect::SetClickedUnit(UI_CollectInfo* Unit, bool QuickSlotSelect) {
  // Cleared on every path, so an earlier slot's release button cannot outlive the selection it
  // belonged to.
  i_ReleaseIndex = -1;
  button_AutoRelease->GetNode().Hide();
  button_ManualRelease->GetNode().Hide();

  if (!QuickSlotSelect && (!Unit || Unit == ClickedUnit_.Get())) {
    if (ClickedUnit_) ClickedUnit_->SetActiveClicked(false);
    ClickedUnit_ = {};
    ShowDescription(false);
    return;
  }
  if (!Unit) return;
  if (ClickedUnit_ && ClickedUnit_.Get() != Unit) ClickedUnit_->SetActiveClicked(false);
  ClickedUnit_ = *Unit;
  Unit->SetActiveClicked(true);

  const MyCollection::Collection& entry = *Unit->CollectionInfo();
  label_Desc->SetText(Description(entry));
  if (IsSkill(entry)) {
    // Only a skill that sits in a slot can be released. Slot 0 pairs with the manual button and
    // slot 1 with the auto button, and i_ReleaseIndex remembers which one for
    // OnClicked_SkillRelease.
    if (MyCollection::GetQuickSlotInfo(0) == entry.i_Index) {
      i_ReleaseIndex = 0;
      button_ManualRelease->GetNode().Show();
    } else if (MyCollection::GetQuickSlotInfo(1) == entry.i_Index) {
      i_ReleaseIndex = 1;
      button_AutoRelease->GetNode().Show();
    }
  }
  ShowDescription(true);
}

void Page_Collect::SetActiveEquip(bool IsActive) {
  for (const Handle<Button>& button : button_Equip) button->GetNode().SetActive(IsActive);
  label_EquipMsg->GetNode().SetActive(IsActive);
  if (!IsActive) return;
  // Restarted at each showing, so that the buttons and the message move together from the
  // beginning.
  for (const Handle<TweenComponent>& tween : EquipTweens) {
    if (tween) tween->Restart();
  }
}

// Redraws both slots from MyCollection and ends any equip choice or selection in progress. Call it
// after the stored slots have changed, not before.
void Page_Collect::SelectQuickSlot() {
  for (int slot = 0; slot < 2; ++slot) {
    sprite_Skill[slot]->GetNode().Hide();
    button_Slot[slot]->SetEnabled(false);
    const MyCollection::Collection* entry = MyCollection::GetInfo(MyCollection::GetQuickSlotInfo(slot));
    // A slot counts as filled only when its entry exists and has a selected skill record;
    // otherwise there is no picture to show and the button stays disabled.
    const bool filled = entry && entry->TableSelectSkillInfo;
    // An empty slot shows its own mark instead.
    if (Node* mark = button_Slot[slot]->GetNode().FindChild("Icon")) mark->SetActive(!filled);
    if (!filled) continue;
    sprite_Skill[slot]->GetNode().Show();
    sprite_Skill[slot]->SetSpriteName(entry->TableSelectSkillInfo->s_Resource);
    button_Slot[slot]->SetEnabled(true);
  }
  SetActiveEquip(false);
  SetClickedUnit(nullptr, false);
  button_AutoRelease->GetNode().Hide();
  button_ManualRelease->GetNode().Hide();
}

// Selects the grid cell of the skill in the slot, which brings up its release button. If that
// skill has no cell, the selection is dropped instead.
void Page_Collect::SetActiveRelease(int iSlot) {
  const auto cell = dic_Skill.find(MyCollection::GetQuickSlotInfo(iSlot));
  if (cell != dic_Skill.end() && cell->second) {
    SetClickedUnit(cell->second.Get(), true);
  } else {
    SetClickedUnit(nullptr, false);
  }
}

// Spawns a reward cell for each entry of the experience table.
void Page_Collect::SetLevelExpInfo() {
  const int count = static_cast<int>(GameValue::LevelExp().size());
  for (int k = 0; k < count; ++k) {
    Node* node = ObjectPoolManager::Instance().Spawn(ui_LevelReward, &grid_Reward->GetNode());
    auto* cell = node ? node->Get<UI_LevelReward>() : nullptr;
    if (!cell) continue;
    node->Show();
    cell->SetInfo(k);
    // Entry 0 is the reward for reaching level 2, hence the offset: k = 0 is filed under 2, k = 1
    // under 3. Level 1 has no cell.
    dic_LevelReward[k + 2] = *cell;
    if (k == 0) LevelRewardFirstInfo_ = *cell;
  }
  grid_Reward->Reposition();
}

// Refreshes the reward cells, sizes the gauge and centres the strip on the player's level.
void Page_Collect::SetLevelRewardUpdate() {
  for (auto& [level, cell] : dic_LevelReward) {
    if (cell) cell->UpdateInfo();
  }
  const int level = MyPlayerPrefs::Level();
  const std::vector<int>& exp = GameValue::LevelExp();
  // The gauge stays full at the top level, and also when the level lies outside the table.
  float scale = 1.0f;
  if (level < GameValue::AccoutMaxLevel() && level >= 1 && level - 1 < std::ssize(exp)) {
    float need = static_cast<float>(exp[level - 1]);
    float have = static_cast<float>(MyPlayerPrefs::Exp());
    // The table holds running totals, so the previous level's total is taken off both figures to
    // get the progress within this level.
    if (level > 1) {
      need -= exp[level - 2];
      have -= exp[level - 2];
    }
    // Each completed level adds one f_ExpBasePer and the current one adds its fraction. With
    // totals of 100 and 300, a level 2 player with 200 has 100 of 200, giving 0.5 + 1 shares, or
    // about 0.079. The check on `need` avoids dividing by zero when two totals are equal.
    scale = (need > 0 ? have / need : 0.0f) * f_ExpBasePer + (level - 1) * f_ExpBasePer;
  }
  sprite_ExpGauge->GetNode().SetLocalScale({scale, 1.0f, 1.0f});
  // A level 1 player is centred on the cell for level 2, the first there is.
  const auto centred = dic_LevelReward.find(std::max(level, 2));
  if (centred != dic_LevelReward.end() && centred->second && RewardCenterOnChild) {
    RewardCenterOnChild->CenterOn(centred->second->GetNode());
  }
}

// Redraws only the cell that changed. The grid is not sorted again here, so a skill going from
// level 1 to 2 keeps its place until the next SetCollectUnit.
void Page_Collect::CollectLevelUp(int CollectIndex) {
  SetLevelRewardUpdate();
  MyCollection::Collection* entry = MyCollection::GetInfo(CollectIndex);
  if (!entry || !entry->TableInfo) return;
  auto& cells = IsSkill(*entry) ? dic_Skill : dic_Object;
  if (const auto cell = cells.find(CollectIndex); cell != cells.end() && cell->second) cell->second->SetInfo(*entry);
}

void Page_Collect::LevelRewarded(std::vector<ItemInfo> rewards) {
  for (auto& [level, cell] : dic_LevelReward) {
    if (cell) cell->UpdateInfo();
  }
  list_LevelRewarded = std::move(rewards);
  ShowNextReward();
}

void Page_Collect::ShowNextReward() {
  if (list_LevelRewarded.empty()) return;
  // Copied and taken off the list before the window opens, because the window's callback comes
  // back here and has to find the next reward in front.
  const ItemInfo item = list_LevelRewarded.front();
  list_LevelRewarded.erase(list_LevelRewarded.begin());
  auto* popup = PopupScene::Instance().Open<PopupBuyConfirm>(E_Popup::BuyConfirm, {}, [this] { ShowNextReward(); });
  if (popup) popup->SetInfo(item.itemId, item.itemCount, "UI_BuyItem_Confirm");
}

void Page_Collect::LobbyGuideClick() {
  const int step = MyPlayerPrefs::LobbyGuide();
  if (step == kDragGuideStep && DragFirstInfo_) DragFirstInfo_->OnClicked_Collect();
  if (step == kRewardGuideStep && LevelRewardFirstInfo_) LevelRewardFirstInfo_->OnClicked_Reward();
}

void Page_Collect::OnClicked_Slot(int slot) {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  SetActiveRelease(slot);
}

void Page_Collect::OnClicked_SelectEquip(int slot) {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  if (ClickedUnit_ && ClickedUnit_->CollectionInfo()) {
    MyCollection::SetQuickSlotInfo(ClickedUnit_->CollectionInfo()->i_Index, slot);
    // The same cell with false counts as a second tap, so this clears the selection once the skill
    // is in its slot.
    SetClickedUnit(ClickedUnit_.Get(), false);
  }
  SelectQuickSlot();
}

void Page_Collect::OnClicked_SkillRelease() {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  // The index has to be used before SelectQuickSlot, which sets it back to -1 through
  // SetClickedUnit.
  MyCollection::ReleaseQuickSlotInfo(i_ReleaseIndex);
  SelectQuickSlot();
}

void Page_Collect::OnClicked_SkillSlotDesc() { PopupScene::Instance().Open(E_Popup::SkillSlotDesc); }

void Page_Collect::ShowDescription(bool shown) {
  label_Desc->GetNode().SetActive(shown);
  obj_ScrollDescDrag->SetActive(shown);
}
