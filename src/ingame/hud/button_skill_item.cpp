/*
 * Turns a slot's points into a gauge, and a full gauge into a press or an automatic use of the
 * skill. SetInfo has to come first, since UpdateSkillGage ignores a button whose icon is disabled.
 * Each accepted update ends in CheckReady, which reads readiness back from the fill and sets the
 * button, glow and pulse to match. A press and an automatic use both go through OnClicked_Skill to
 * the game mode, whose in-use flags then decide the glow.
 */
#include "ingame/hud/button_skill_item.h"

#include "core/ads/ads_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/records/skills.h"
#include "effects/blink_fx.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr float kLeastFillForAdvert = 0.35f;
constexpr float kMostFillForAdvert = 0.95f;
constexpr float kAfterAdvertTime = 0.5f;

BaseGameMode& Mode() { return *IngameScene::GameMode(); }

}  // namespace

void UIIngame_Button_SkillItem::OnCreate() {
  Fx_SkillButton->Hide();
  AdsButton->Hide();
  button->tint_target = nullptr;  // the pulse owns the icon's colour
  tc_Button = button->GetNode().Get<TweenColor>();
  sprite_Icon = button->GetNode().Get<Sprite>();
  tc_Button->SetEnabled(false);
  sprite_Icon->SetEnabled(false);
  button->SetEnabled(false);
  sprite_Gague->SetFillAmount(0);
  Helper::SetLangString(label_Title);
}

void UIIngame_Button_SkillItem::SetInfo(int slot) {
  i_SlotIndex = slot;
  const BaseSkill* skill = Mode().UseSkill[slot];
  // The enabled icon doubles as the mark of a filled slot, which UpdateSkillGage tests.
  sprite_Icon->SetEnabled(skill);
  if (!skill) return;
  Helper::SetSprite(sprite_Icon, skill->TableInfo()->s_Resource);
  i_GuageMax = skill->i_MaxGuage;
  // Needs the maximum set first: against the initial 0, zero points would already count as full.
  UpdateSkillGage(0);
}

void UIIngame_Button_SkillItem::UpdateSkillGage(int points) {
  if (!sprite_Icon->Enabled()) return;  // no skill, nothing to charge
  if (points >= i_GuageMax) {
    SetActiveAdsButton(false);
    // Exactly 1, because CheckReady compares the fill with 1. Points above the maximum also end
    // here, while 30 of 120 give 0.25 below.
    sprite_Gague->SetFillAmount(1);
  } else {
    sprite_Gague->SetFillAmount(points > 0 ? static_cast<float>(points) / i_GuageMax : 0.0f);
  }
  CheckReady();
}

void UIIngame_Button_SkillItem::CheckReady() {
  const bool ready = sprite_Gague->FillAmount() == 1 && !Mode().IsSkillUsing[i_SlotIndex];
  const bool fires_itself = i_SlotIndex == BaseGameMode::kRandomSlot && Mode().isAutoSkill(i_SlotIndex);
  button->SetEnabled(ready && !fires_itself);
  SetGlowing(ready);
  if (!ready) {
    tc_Button->SetEnabled(false);
    sprite_Icon->SetColor(kWhite);
    return;
  }
  tc_Button->Restart();
  // Comes last, as using the skill sets the glow again from the in-use flag. While that flag is
  // set the slot is not ready, so further updates do not fire it twice.
  if (fires_itself) OnClicked_Skill();
}

void UIIngame_Button_SkillItem::SetGlowing(bool glowing) {
  if (Fx_SkillButton->IsShown()) Fx_SkillButton->Stop();
  Fx_SkillButton->SetShown(glowing);
  if (glowing) Fx_SkillButton->Play();
}

void UIIngame_Button_SkillItem::SetActiveButtonFx() { SetGlowing(Mode().IsSkillUsing[i_SlotIndex]); }

void UIIngame_Button_SkillItem::OnClicked_Skill() {
  if (IngameScene::Instance().IsGameEnd()) return;
  SoundManager::Instance().Play(E_SoundIndex::Click);
  SetUsing();
}

void UIIngame_Button_SkillItem::SetUsing() {
  BaseGameMode& mode = Mode();
  // With slots 0 and 1, 1 - slot is the other one. In the infinite game a skill is refused while
  // the other is in use.
  if (MyPlayerPrefs::InfiniteGame() && mode.IsSkillUsing[1 - i_SlotIndex]) return;
  mode.SetSkillItemActive(i_SlotIndex);
  // Follows SetSkillItemActive, so that the glow shows the new state of the flag.
  SetActiveButtonFx();
  if (mode.isSemiAutoSkill(i_SlotIndex)) {
    mode.FireSkill(i_SlotIndex);
  } else if (!mode.isAutoSkill(i_SlotIndex)) {
    // Only a skill that the player has to aim or confirm by hand gets the guide; a semi-automatic
    // one has fired above, and an automatic one needs nothing more here.
    mode.UIUseInfo->SetActiveSkillItemGuide(mode.UseSkill[i_SlotIndex], mode.IsSkillUsing[i_SlotIndex]);
  }
}

Sprite* UIIngame_Button_SkillItem::GenerateSkillIcon() {
  Sprite* copy = IngameScene::Instance().panel_Effect->GetSkillItemIcon();
  if (!copy) return nullptr;
  copy->SetSpriteName(sprite_Icon->SpriteName());
  copy->GetNode().SetPosition(sprite_Icon->GetNode().Position());
  return copy;
}

bool UIIngame_Button_SkillItem::CheckAdsStatus() const {
  const float fill = sprite_Gague->FillAmount();
  // Both ends belong to the range: a gauge at 50 of 100 qualifies, one at 20 or 97 does not.
  return fill >= kLeastFillForAdvert && fill <= kMostFillForAdvert;
}

void UIIngame_Button_SkillItem::SetActiveAdsButton(bool active) { AdsButton->SetShown(active); }

void UIIngame_Button_SkillItem::OnClicked_Ads() {
  if (IngameScene::Instance().IsGameEnd()) return;
  // The button may be gone when the advert closes, so the callback holds a handle and tests it.
  AdsManager::Instance().ShowAds(true, [self = Handle<UIIngame_Button_SkillItem>(this)](bool watched) {
    if (self) self->StartRoutine(self->Coroutine_AdsEnd(watched));
  });
}

Routine UIIngame_Button_SkillItem::Coroutine_AdsEnd(bool watched) {
  co_await Seconds(kAfterAdvertTime);
  if (watched) ChargeSkill();
}

void UIIngame_Button_SkillItem::ChargeSkill() {
  Mode().UserMe->IncAdsView();
  // Adds a whole gauge whatever was there before. The mode's points, the shown fill and the backup
  // are separate, and each has to be told.
  Mode().AddSkillItemPoint(i_SlotIndex, i_GuageMax);
  UpdateSkillGage(i_GuageMax);
  BackupManager::Instance().SetSkillPoint(i_SlotIndex, i_GuageMax);
  BackupManager::Instance().SaveAllData(true);
}
