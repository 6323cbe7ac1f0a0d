// The two skill slots and their gauges.
#include "board/base_tile.h"
#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "core/services/tutorial_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_collection.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/records/skills.h"
#include "effects/ingame_depth.h"
#include "engine/base/clock.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"
#include "rules/skills/base_skill.h"

namespace {

// The one skill of the endless game that needs no aim.
constexpr int kSelfFiringSkill = 90101;

using SlotEntries = std::array<int, BaseGameMode::kSkillSlots>;
// Indexed by slot, select first: here the select slot gets 602102 and the random slot 602101.
constexpr SlotEntries kTimeSupplyEntries{602102, 602101};
constexpr SlotEntries kRotationEntries{602003, 602004};
constexpr SlotEntries kFixedEntries{602001, 602005};

// The endless game lends the player its own two collection entries.
void EquipEndlessSkills() {
  SlotEntries entries = MyPlayerPrefs::TapRotationOn() ? kRotationEntries : kFixedEntries;
  SlotEntries order{BaseGameMode::kSelectSlot, BaseGameMode::kRandomSlot};
  // Time supply overrides the choice made by tap rotation. It also turns the order round, so the
  // random slot is handled first; which entry belongs to which slot does not change.
  if (MyPlayerPrefs::TimeSupplyOn()) {
    entries = kTimeSupplyEntries;
    std::ranges::reverse(order);
  }
  // Both entries are updated in the collection before either is put into a quick slot.
  for (int slot : order) MyCollection::UpdateInfo(entries[slot], 1, 0);
  for (int slot : order) MyCollection::SetQuickSlotInfo(entries[slot], slot);
}

bool TakesAutoSkill(int slot) {
  const bool endless = IngameData::b_InfiniteMode;
  const bool time_supply = MyPlayerPrefs::TimeSupplyOn();
  // The select slot takes the automatic record only in an endless game with time supply. The
  // random slot takes it there too, and in every game that is not endless. Endless without time
  // supply gives both slots the select record.
  return slot == BaseGameMode::kSelectSlot ? endless && time_supply : !endless || time_supply;
}

}  // namespace

// Filling the slots

void BaseGameMode::SetSkillItemInfo() {
  // Wiped first, because MakeSkill leaves a slot untouched when it finds no entry or record, and
  // the slot must then read as empty.
  UseSkill = {};
  IsSkillUsing = {};
  i_CurSkillPoint = {};
  i_SetSkillSlotIndex = kNoSlot;

  if (MyPlayerPrefs::InfiniteGame()) {
    // The tutorial of the endless game plays without skills, but the HUD still has to draw the
    // empty slots.
    if (IngameData::IsTutorial()) return UIUseInfo->SetSkillItemInfo();
    EquipEndlessSkills();
  }
  for (int slot : {kSelectSlot, kRandomSlot}) {
    MakeSkill(slot);
    // The first filled slot stores its own number, a second one turns it into kBothSlots: only the
    // random slot gives 1, both give 0 and then 2.
    if (UseSkill[slot]) i_SetSkillSlotIndex = i_SetSkillSlotIndex == kNoSlot ? slot : kBothSlots;
  }
  UIUseInfo->SetSkillItemInfo();
}

void BaseGameMode::MakeSkill(int slot) {
  const auto* entry = MyCollection::GetInfo(MyCollection::GetQuickSlotInfo(slot));
  if (!entry || !entry->TableInfo) return;

  const Table::SkillInfo* record = TakesAutoSkill(slot) ? entry->TableAutoSkillInfo : entry->TableSelectSkillInfo;
  if (!record) return;
  UseSkill[slot] = SkillContainer::SetSkill(record->e_SkillType, GetNode());
  if (UseSkill[slot]) UseSkill[slot]->SetInfo(UserMe->BoardInfo, record, entry->i_Level, slot);
}

bool BaseGameMode::isAutoSkill(int idx) const {
  // Outside the endless game the slot alone decides, even when it is empty.
  if (!IngameData::b_InfiniteMode) return idx == kRandomSlot;
  return UseSkill[idx] && UseSkill[idx]->TableInfo()->i_Index == kSelfFiringSkill;
}

bool BaseGameMode::isSemiAutoSkill(int /*idx*/) const {
  return IngameData::b_InfiniteMode && MyPlayerPrefs::TimeSupplyOn();
}

// Using a skill

void BaseGameMode::SetSkillItemActive(int iSlotIndex) {
  BaseSkill* skill = UseSkill[iSlotIndex];
  if (!skill) return;

  // Flipped before Use, since the callback given to Use clears the flag; set afterwards, it would
  // undo the clearing of a skill that ends at once.
  IsSkillUsing[iSlotIndex] = !IsSkillUsing[iSlotIndex];
  if (!IsSkillUsing[iSlotIndex]) return skill->Cancel();
  // A skill that is not automatic is only readied here and not fired.
  if (skill->Use([this](int slot) { SkillApplyEnd(slot); }) && isAutoSkill(iSlotIndex)) FireSkill(iSlotIndex);
}

void BaseGameMode::FireSkill(int iSlotIndex) {
  const Handle<BaseSkill> skill = UseSkill[iSlotIndex];
  // May run only when the plasma has landed. The handle is tested then, as the skill can be gone
  // by that time.
  const Action apply = [skill] {
    if (skill) skill->Apply();
  };
  if (skill->PreFindPos().empty()) return apply();

  const BaseTile* tile = UserMe->BoardInfo->GetBaseTile(skill->PreFindPos().front());
  if (!tile) return;
  const Node* button =
      iSlotIndex == kRandomSlot ? UIUseInfo->GetRandomSkillTransform() : UIUseInfo->GetSelectSkillTransform();
  IngameScene::Instance().PlayEffectGoodPlasma(button->Position(), tile->WorldPos(), apply);
}

void BaseGameMode::SkillApplyEnd(int SlotIndex) {
  // Until now a full gauge stayed full and took no points. The routine started below empties it.
  IsSkillUsing[SlotIndex] = false;
  if (IngameMission::IsMissionClear && IngameData::IsTutorial()) {
    TutorialManager::Instance().SetInfo(false);
    IngameScene::Instance().GameEnd(E_GameResult::Tutorial);
  }
  StartRoutine(Coroutine_SkillGaugeBuff(SlotIndex));
}

void BaseGameMode::DeActiveSkill() {
  for (int slot : {kSelectSlot, kRandomSlot}) {
    // Only a skill in use is cancelled; an idle slot keeps its skill and its points.
    if (!UseSkill[slot] || !IsSkillUsing[slot]) continue;
    UseSkill[slot]->Cancel();
    IsSkillUsing[slot] = false;
  }
}

// Points from cleared stones

bool BaseGameMode::AddSkillGage(BaseDol* Dol, Action obj) {
  if (IngameData::IsTutorial() || i_SetSkillSlotIndex == kNoSlot) return false;
  // Stones of other types never charge a gauge.
  if (Dol->TableInfo->s_Type != GameValue::NormalDolType()) return false;
  if (i_SetSkillSlotIndex != kBothSlots) return AddSkillGage(i_SetSkillSlotIndex, Dol, std::move(obj));

  // With both slots filled the select slot has the first claim. If its gauge is full, the stone
  // itself goes to the random slot and no copy is made.
  if (!ChargeGauge(kSelectSlot, *Dol)) return AddSkillGage(kRandomSlot, Dol, std::move(obj));
  ShareWithRandomSlot(*Dol);
  BringToGauge(kSelectSlot, *Dol->sprite, std::move(obj));
  return true;
}

bool BaseGameMode::AddSkillGage(int Index, BaseDol* Dol, Action obj) {
  if (!ChargeGauge(Index, *Dol)) return false;
  BringToGauge(Index, *Dol->sprite, std::move(obj));
  return true;
}

bool BaseGameMode::ChargeGauge(int slot, const BaseDol& dol) {
  // The points count from this moment. Outside the endless game the HUD shows them only when the
  // stone arrives, so the number runs ahead of the picture during the flight.
  if (!AddSkillItemPoint(slot, dol.TableInfo->GetLevelGaugePoint(dol.i_Level))) return false;
  if (IngameData::b_InfiniteMode) {
    UIUseInfo->UpdateSkillItemGauge(slot);
    BackUpGauge(slot);
  }
  return true;
}

// The stone itself goes to the select slot, so a picture of it flies to the other.
void BaseGameMode::ShareWithRandomSlot(BaseDol& dol) {
  // Nothing flies if the random gauge is full, nor in the endless game, where ChargeGauge has
  // already updated the HUD.
  if (!ChargeGauge(kRandomSlot, dol) || IngameData::b_InfiniteMode) return;

  const Node& stone = dol.GetNode();
  // Shares the stone's parent, local position and scale, so the picture starts exactly over the
  // stone.
  Node& twin = stone.Parent()->AddChild("GaugeDol");
  twin.SetLocalPosition(stone.LocalPosition());
  twin.SetLocalScale(stone.LocalScale());
  Sprite& picture = twin.Add<Sprite>();
  picture.SetSize(dol.sprite->Size());
  Helper::SetSprite(&picture, dol.TableInfo->s_Resource);
  // The picture lives only for its flight and is removed on arrival.
  BringToGauge(kRandomSlot, picture, [twin = Handle<Node>(twin)] {
    if (twin) twin->Destroy();
  });
}

// The endless game has shown the points already, and spares the flight.
void BaseGameMode::BringToGauge(int slot, Sprite& flyer, Action arrived) {
  if (IngameData::b_InfiniteMode) return Run(arrived);

  flyer.SetDepth(ToInt(E_IngameDepth::SkillGage));
  const auto goal = slot == kSelectSlot ? E_TrailAniTargetType::SelectSkillSlot : E_TrailAniTargetType::RandomSkillSlot;
  // The HUD is captured as a handle and tested on arrival, because the flight may outlast it.
  // `arrived` runs either way, since the caller counts on it.
  IngameScene::Instance().PlayTrail(&flyer.GetNode(), goal, [hud = UIUseInfo, slot, arrived] {
    if (hud) hud->UpdateSkillItemGauge(slot);
    Run(arrived);
  });
}

void BaseGameMode::BackUpGauge(int slot) const { BackupManager::Instance().SetSkillPoint(slot, i_CurSkillPoint[slot]); }

// The gauges

bool BaseGameMode::AddSkillItemPoint(int iSlotIndex, int AddPoint) {
  // Goes through the setter, so that the limit and the refusal of a full gauge hold for added
  // points too.
  return SetSkillItemPoint(iSlotIndex, i_CurSkillPoint[iSlotIndex] + AddPoint);
}

bool BaseGameMode::SetSkillItemPoint(int iSlotIndex, int Point) {
  const BaseSkill* skill = UseSkill[iSlotIndex];
  if (!skill) return false;

  // A full gauge refuses every value, even a lower one, so it cannot be emptied through here. With
  // a maximum of 50, adding 10 to 45 gives 50 and true; the next 10 gives false.
  if (i_CurSkillPoint[iSlotIndex] >= skill->i_MaxGuage) {
    // Redraws the full gauge, unless its skill is in use.
    if (!IsSkillUsing[iSlotIndex]) UIUseInfo->UpdateSkillItemGauge(iSlotIndex);
    return false;
  }
  i_CurSkillPoint[iSlotIndex] = std::min(Point, skill->i_MaxGuage);
  return true;
}

Routine BaseGameMode::Coroutine_SkillGaugeBuff(int Index) {
  // The buff is a percentage of the maximum: a charge of 20 on a gauge of 50 climbs to 10.
  co_await ClimbGauge(Index, MyBuff::f_ApplySkillCharge * UseSkill[Index]->i_MaxGuage / 100.0f);
  // Saved after the climb, so the backup holds the final points. A game that has ended in the
  // meantime is not saved again.
  if (IngameData::b_InfiniteMode && !IngameScene::Instance().IsGameEnd()) {
    BackUpGauge(Index);
    BackupManager::Instance().SaveAllData(true);
  }
}

Routine BaseGameMode::ClimbGauge(int slot, float target) {
  // Written directly, because SetSkillItemPoint would turn the zero away while the gauge is full.
  i_CurSkillPoint[slot] = 0;
  for (float time = 0.0f; time < 1.0f;) {
    time += Clock::SmoothDeltaTime();
    // Fractions are cut off: with a target of 10, a time of 0.55 gives 5. The last step passes 1
    // and is clamped, so it lands on the target itself, whatever the frame rate.
    const int points = static_cast<int>(Clamp01(time) * target);
    UIUseInfo->UpdateSkillItemGauge(slot, points);
    SetSkillItemPoint(slot, points);
    co_await NextFrame();
  }
}
