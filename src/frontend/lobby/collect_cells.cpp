/*
 * Fills the cells of the collection page from the player's entries and from the level reward
 * tables, and reacts to their clicks. An entry cell keeps a pointer to the entry given to SetInfo,
 * so that entry has to stay in place while the cell shows it. A reward cell chooses its look from
 * the account's level and the rewards already taken, and while its reward waits it loops from a
 * random delay to a shake and back. UpdateInfo breaks that loop before it draws the cell again.
 */
#include "frontend/lobby/collect_cells.h"

#include "core/net/web_net_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/records/meta.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/collection_picture.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/lobby/page_collect.h"

namespace {

constexpr Color kDisableColor{0.67058825f, 0.67058825f, 0.67058825f, 1.0f};
constexpr std::string_view kActiveSprite = "Ruby";
constexpr std::string_view kDeActiveSprite = "RubyDim";
constexpr float kActiveHeight = -31.0f;
constexpr float kDeActiveHeight = -46.0f;
constexpr std::string_view kShake = "InvokeShake";

std::string BadgeOf(int position) {
  const std::vector<std::string>& badges = GameValue::CollecttionTypeResourceName();
  return position < std::ssize(badges) ? badges[position] : "";
}

// The button that shows an entry of that kind, and its badge's place in the list of badges.
struct KindLook {
  Handle<Button> UI_CollectInfo::*button;
  int badge;
};

// Drag and Dol share one button and differ in their badge, 0 against 1. A kind without a case of
// its own falls to the capsule's button. The button comes back as a pointer to member, so the
// choice does not depend on a particular cell.
KindLook LookOf(E_CollectionApplyType kind) {
  switch (kind) {
    case E_CollectionApplyType::Skill: return {&UI_CollectInfo::button_Skill, 2};
    case E_CollectionApplyType::Drag: return {&UI_CollectInfo::button_Dol, 0};
    case E_CollectionApplyType::Dol: return {&UI_CollectInfo::button_Dol, 1};
    case E_CollectionApplyType::Gimmick: return {&UI_CollectInfo::button_Gimmick, 1};
    case E_CollectionApplyType::Buff: return {&UI_CollectInfo::button_Buff, 3};
    default: return {&UI_CollectInfo::button_Capsule, 1};
  }
}

// A skill or a buff that is not owned shows its locked picture.
std::string PictureOf(const MyCollection::Collection& entry) {
  const Table::CollectionInfo& row = *entry.TableInfo;
  const std::optional<std::string> picture = CollectionPicture(row);
  const bool lockable =
      row.e_ApplyType == E_CollectionApplyType::Skill || row.e_ApplyType == E_CollectionApplyType::Buff;
  // No level and no picture in the tables both lead to the locked picture. The other kinds skip
  // this step, and a missing picture becomes an empty name for them.
  if (lockable && (entry.i_Level <= 0 || !picture)) return row.s_ResourceDisable;
  return picture.value_or("");
}

}  // namespace

// The collection entry's cell

void UI_CollectInfo::OnCreate() {
  for (Handle<Button>* button : {&button_Skill, &button_Dol, &button_Gimmick, &button_Buff, &button_Capsule}) {
    if (*button) (*button)->tint_target = {};
  }
}

void UI_CollectInfo::SetInfo(MyCollection::Collection& Info) {
  info_ = &Info;
  // The optional parts go off first, because the code below just switches some of them on and may
  // return early.
  for (Node* node : {obj_HaveSelect.Get(), obj_NoHaveSelect.Get(), obj_Guage.Get(), obj_LevelUp.Get()}) node->Hide();
  label_Level->Hide();
  sprite_Guage->Hide();
  label_PieceCount->Hide();
  for (Handle<Button>* button : {&button_Skill, &button_Dol, &button_Gimmick, &button_Buff, &button_Capsule}) {
    (*button)->GetNode().Hide();
  }
  SetActiveNew(Info.IsNew);
  if (!Info.TableInfo) return;

  const KindLook look = LookOf(Info.TableInfo->e_ApplyType);
  Button& shown = *(this->*look.button);
  shown.GetNode().Show();
  thisSprite = shown.GetNode().GetInChildren<Sprite>(true);
  sprite_Type->SetSpriteName(BadgeOf(look.badge));
  if (thisSprite) thisSprite->SetSpriteName(PictureOf(Info));

  // An entry with neither level nor pieces stops at its picture and badge. Level 0 with 3 pieces
  // goes on and shows "Lv. 0" and its count.
  if (Info.i_Level <= 0 && Info.i_PieceCount <= 0) return;
  label_Level->Show();
  label_Level->SetText(Helper::GetAppendString("Lv. {0}", Info.i_Level));
  obj_Guage->Show();
  label_PieceCount->Show();
  if (Info.IsMaxLevel()) {
    label_PieceCount->SetText(Helper::GetLangString("UI_Level_Max"));
    return;
  }
  const int needed = Info.LevelMaxPieceCount();
  label_PieceCount->SetText(Helper::GetAppendString("{0}/{1}", Info.i_PieceCount, needed));
  if (Info.IsEnableLevelUp()) {
    obj_LevelUp->Show();
  } else if (Info.i_PieceCount > 0 && needed > 0) {
    sprite_Guage->Show();
    // The cast comes before the division, which would otherwise give 0 for a count below the need.
    // 5 of 10 pieces give 0.5 * 86 = 43.
    sprite_Guage->SetWidth(static_cast<int>(static_cast<float>(Info.i_PieceCount) / needed * i_MaxGuageWidth));
  }
}

void UI_CollectInfo::SetActiveClicked(bool on) {
  Page_Collect* page = LobbyScene::Instance().page_Collect.Get();
  if (!on || !info_) {
    obj_HaveSelect->Hide();
    obj_NoHaveSelect->Hide();
    if (page) page->SetActiveEquip(false);
    return;
  }
  if (info_->i_Level <= 0) {
    obj_NoHaveSelect->Show();
    return;
  }
  obj_HaveSelect->Show();
  if (info_->TableSelectSkillInfo && page) page->SetActiveEquip(!MyCollection::GetIsEquipedSkill(info_->i_Index));
}

void UI_CollectInfo::SetActiveNew(bool IsActive) { obj_New->SetActive(IsActive); }

void UI_CollectInfo::OnClicked_Collect() {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  if (obj_New->IsActive()) {
    SetActiveNew(false);
    // The mark is cleared in the entry too, or the next SetInfo would show it again.
    if (info_) info_->IsNew = false;
  }
  if (Page_Collect* page = LobbyScene::Instance().page_Collect.Get()) page->SetClickedUnit(this, false);
}

// The level reward's cell

void UI_LevelReward::OnCreate() {
  if (sprite_Icon) spriteButton = sprite_Icon->GetNode().Get<Button>();
  if (spriteButton) spriteButton->tint_target = {};
}

void UI_LevelReward::SetInfo(int iIndex) {
  // Index 0 is the reward for level 2, index 3 the one for level 5. The tables are read by index,
  // not by level.
  i_ApplyLevel = iIndex + 2;
  thislabel->SetText(Helper::GetAppendString("Lv {0}", i_ApplyLevel));
  const std::vector<int>& exp = GameValue::LevelExp();
  const std::vector<int>& rewards = GameValue::LevelReward();
  if (label_Exp && iIndex < std::ssize(exp)) label_Exp->SetText(std::to_string(exp[iIndex]));
  label_RewardCount->SetText(Helper::GetAppendString("x{0}", iIndex < std::ssize(rewards) ? rewards[iIndex] : 0));
  UpdateInfo();
}

// Three looks: level not reached, reward taken, reward waiting. For an account at level 4 the cell
// of level 5 is dim with its count shown, while that of level 4 either waits or, once taken,
// shrinks and loses its count.
void UI_LevelReward::UpdateInfo() {
  // Without this, a second update could start another shake loop beside the running one.
  CancelTween();
  Node& icon = sprite_Icon->GetNode();
  // Size and height return to the active values here, since the taken look below changes both.
  sprite_Icon->SetSize(Vec2(i_ActiveSize));
  icon.SetLocalPosition(icon.LocalPosition().x, kActiveHeight);

  if (MyPlayerPrefs::Level() < i_ApplyLevel) {
    sprite_Icon->SetSpriteName(kDeActiveSprite);
    spriteButton->SetEnabled(false);
    label_RewardCount->Show();
    label_RewardCount->SetColor(kDisableColor);
    thislabel->SetColor(kDisableColor);
  } else if (MyAccount::IsReceiveLevelReward(i_ApplyLevel)) {
    sprite_Icon->SetSpriteName(kDeActiveSprite);
    sprite_Icon->SetSize(Vec2(i_DeActiveSize));
    icon.SetLocalPosition(icon.LocalPosition().x, kDeActiveHeight);
    spriteButton->SetEnabled(false);
    label_RewardCount->Hide();
    thislabel->SetColor(kDisableColor);
  } else {
    sprite_Icon->SetSpriteName(kActiveSprite);
    spriteButton->SetEnabled(true);
    label_RewardCount->Show();
    label_RewardCount->SetColor(kWhite);
    thislabel->SetColor(kWhite);
    ScheduleShake();
  }
}

void UI_LevelReward::CancelTween() {
  // Only this cell's own shake: the others and the lobby's own tweens run on.
  if (shake_) Tween::Cancel(shake_.Get());
  shake_ = {};
  // The loop is either in a tween or in the delay before one, so both have to be stopped.
  CancelInvoke(kShake);
}

void UI_LevelReward::InvokeShake() {
  const float degrees = static_cast<float>(Random::Int(-10, 10));
  shake_ = Tween::RotateAround(sprite_Icon->GetNode(), {0, 0, 1}, degrees, 0.1f)
               .SetEase(Ease::Shake)
               .SetRepeat(2)
               .OnComplete([this] { ShakeEnd(); });
}

// Ends one round and books the next. The finished tween's handle is dropped first, so a
// CancelTween during the delay has just the delay to stop.
void UI_LevelReward::ShakeEnd() {
  shake_ = {};
  sprite_Icon->GetNode().SetLocalRotation(Quat());
  ScheduleShake();
}

void UI_LevelReward::OnClicked_Reward() {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  WebNetManager::Instance().Send_LevelReward(i_ApplyLevel);
}

void UI_LevelReward::ScheduleShake() {
  Invoke(kShake, Random::Float(0.5f, 1.0f), [this] { InvokeShake(); });
}
