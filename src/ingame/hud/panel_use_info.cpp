/*
 * Shows the queue of TableBlockContainer as a tray of pooled block pictures, and passes skill
 * calls on to two buttons. A refill has a fixed order: RecycleNextBlock gives the old picture
 * back, the queue entry is looked up, SpawnBlock puts a copy on the slot's anchor, and the copy is
 * then turned, painted and its stones set upright. Array_UIBlock is the shared state: an empty
 * handle means an empty slot, and its size, set in OnCreate, decides which slots exist. Ban marks
 * and timers are kept apart from the blocks, so a refill leaves them as they were.
 */
#include "ingame/hud/panel_use_info.h"

#include <fmt/core.h>

#include "board/cache_resource.h"
#include "board/shapes/shape_helper.h"
#include "board/table_block_container.h"
#include "core/services/object_pool_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_buff.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/ingame_data.h"
#include "data/records/skills.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ingame/hud/button_skill_item.h"
#include "ingame/hud/ui_block.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/base_game_mode.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr float kAppearScale = 0.1f;
constexpr float kAppearTime = 0.15f;
constexpr float kTurnTime = 0.1f;
constexpr float kRoundBounceScale = 1.3f;
constexpr float kRoundBounceTime = 0.15f;

bool IsTutorial() { return IngameData::e_RoundModeType == E_RoundModeType::Tutorial; }

// `Max` is drawn too, and leaves a block unturned as `Down` does.
E_Direction RandomDirection() { return static_cast<E_Direction>(Random::Int(0, ToInt(E_Direction::Max) + 1)); }

}  // namespace

void UIIngame_Panel_UseInfo::OnCreate() {
  // The tray gets as many slots as both the anchors and the game's limit allow: 4 anchors with a
  // limit of 3 give 3 slots. Ban marks, timers and timer labels are indexed by the same slot, so
  // each of those lists needs at least that many entries.
  Array_UIBlock.resize(std::min<size_t>(tr_NextBlock.size(), GameValue::MAX_NEXT_BLOCK()));
  SetActiveSkillItemGuide(nullptr, false);
  SetBanAllActive(false);
  for (Sprite* timer : sprite_RespawnTime) timer->Hide();
}

void UIIngame_Panel_UseInfo::SetInfo() {
  // Max leaves the choice of direction to CreateNextBlock.
  for (int slot = 0; HasSlot(slot); ++slot) UpdateBlock(slot, E_Direction::Max);
  obj_BlockParent->Show();
  label_Round->SetShown(!IsTutorial() && !MyPlayerPrefs::IsTimeLimit() && MyPlayerPrefs::IsRoundMode());
  if (label_Round->IsShown()) SetRoundCount(IngameScene::GameMode()->i_CurRoundCount());
}

UIBlock* UIIngame_Panel_UseInfo::BlockIn(int slot) const { return HasSlot(slot) ? Array_UIBlock[slot].Get() : nullptr; }

void UIIngame_Panel_UseInfo::UpdateBlock(int slot, E_Direction direction) {
  if (!HasSlot(slot)) return;
  // The old picture must go first: SpawnBlock overwrites the slot's handle, and a block still held
  // there would stay spawned with no slot pointing to it. If the queue has no entry for the slot,
  // it then stays empty.
  RecycleNextBlock(slot);
  CreateNextBlock(slot, direction);
}

void UIIngame_Panel_UseInfo::RefillNextBlocks(Action done) {
  for (int slot = 0; HasSlot(slot); ++slot) UpdateBlock(slot, E_Direction::Max);
  // Runs within this call, without waiting for the new blocks to finish growing.
  Run(std::move(done));
}

void UIIngame_Panel_UseInfo::SetInstantBlock(int slot, std::string_view block_name, E_Direction direction) {
  if (!HasSlot(slot)) return;
  RecycleNextBlock(slot);
  if (block_name.empty()) {
    // The result is not used, so the slot emptied above stays without a picture until a later call
    // fills it.
    TableBlockContainer::InstantNextInfo("D1");
  } else {
    CreateInstantBlock(slot, block_name, direction);
  }
}

void UIIngame_Panel_UseInfo::CreateNextBlock(int slot, E_Direction direction) {
  const auto* entry = TableBlockContainer::GetNextBlockInfo(slot);
  UIBlock* block = entry ? SpawnBlock(slot, entry->Info.e_Shape) : nullptr;
  if (!block) return;

  // With tap rotation on, even a direction named by the caller is ignored; turns then come from
  // RotateNextBlock.
  if (!MyPlayerPrefs::TapRotationOn()) {
    if (direction == E_Direction::Max) direction = IsTutorial() ? NextTutorialDirection() : RandomDirection();
    block->GetNode().SetRotation(ShapeHelper::Dir2Rotation(direction));
  }
  // A changed stone recorded in the queue entry wins over the block's own, so a refill still shows
  // what ChangeNextBlockDol painted.
  block->SetSprite(entry->s_ChangeDolIndex.empty() ? entry->Info.s_DolIndex : entry->s_ChangeDolIndex);
  // Has to follow the turn, because turning the root carries the stones round with it.
  block->StandStonesUpright();
  block->GetNode().SetLocalScale(kAppearScale);
  Tween::Scale(block->GetNode(), 1.0f, kAppearTime).SetEase(Ease::InSine);
}

// Differs from CreateNextBlock in three ways: the entry is found by name, the block appears
// without growing, and Max gives a random direction even in the tutorial.
void UIIngame_Panel_UseInfo::CreateInstantBlock(int slot, std::string_view block_name, E_Direction direction) {
  const auto* entry = TableBlockContainer::InstantNextInfo(block_name);
  UIBlock* block = entry ? SpawnBlock(slot, entry->Info.e_Shape) : nullptr;
  if (!block) return;

  if (!MyPlayerPrefs::TapRotationOn()) {
    block->GetNode().SetRotation(
        ShapeHelper::Dir2Rotation(direction == E_Direction::Max ? RandomDirection() : direction));
  }
  block->SetSprite(entry->Info.s_DolIndex);
  block->StandStonesUpright();
}

// Returns null, with the slot's handle untouched, when the shape is not a real one, has no cached
// picture or cannot be spawned. Callers check that the slot exists and empty it beforehand.
UIBlock* UIIngame_Panel_UseInfo::SpawnBlock(int slot, E_ShapeType shape) {
  if (shape == E_ShapeType::None || shape == E_ShapeType::MAX) return nullptr;
  const UIBlock* picture = CacheResource::Instance().GetShapeInfo(shape);
  Node* copy = picture ? ObjectPoolManager::Instance().Spawn(picture->GetNode().Source(), &GetNode()) : nullptr;
  if (!copy) return nullptr;
  copy->SetPosition(tr_NextBlock[slot]->Position());
  Array_UIBlock[slot] = copy->Get<UIBlock>();
  // The copy comes from a pool, so the used state is set afresh here instead of being taken as
  // found.
  Array_UIBlock[slot]->SetUsed(false);
  return Array_UIBlock[slot];
}

// The tutorial's first blocks show each direction once.
E_Direction UIIngame_Panel_UseInfo::NextTutorialDirection() {
  // tutorDir moves up one direction a call, starting at Left. Once it reaches Max it stays there,
  // and later blocks are drawn at random.
  if (tutorDir == E_Direction::Max) return RandomDirection();
  return std::exchange(tutorDir, static_cast<E_Direction>(ToInt(tutorDir) + 1));
}

bool UIIngame_Panel_UseInfo::RecycleNextBlock(int slot) {
  UIBlock* block = BlockIn(slot);
  if (!block) return false;
  // The slot is cleared before the block is given back, so it does not go on pointing at a copy
  // that the pool may hand out again.
  Array_UIBlock[slot] = nullptr;
  block->Recycle();
  return true;
}

// Repaints the block in place, so its turn and used state stay. Without a block, a queue entry or
// a changed stone, nothing happens.
void UIIngame_Panel_UseInfo::ChangeNextBlockDol(int slot) {
  UIBlock* block = BlockIn(slot);
  const auto* entry = block ? TableBlockContainer::GetNextBlockInfo(slot) : nullptr;
  if (entry && !entry->s_ChangeDolIndex.empty()) block->SetSprite(entry->s_ChangeDolIndex);
}

void UIIngame_Panel_UseInfo::RotateNextBlock(int slot, Action done) {
  // With tap rotation off nothing turns, but `done` still runs. An empty slot is different: there
  // `done` is dropped, just as during another turn.
  if (!MyPlayerPrefs::TapRotationOn()) return Run(std::move(done));
  const Handle<UIBlock> block = BlockIn(slot);
  if (!block || descNextRotation) return;

  SoundManager::Instance().Play(E_SoundIndex::Flip);
  // The handle doubles as the lock for the whole tray: until EndRotateBlock clears it, no other
  // slot can turn either.
  descNextRotation = Tween::RotateAround(block->GetNode(), {0, 0, 1}, -90.0f, kTurnTime)
                         .OnComplete([panel = Handle<UIIngame_Panel_UseInfo>(this), block, done = std::move(done)] {
                           // The stones are righted before `done` runs, so the caller finds the
                           // block in its final look.
                           block->StandStonesUpright();
                           if (panel) panel->EndRotateBlock(done);
                         });
}

void UIIngame_Panel_UseInfo::EndRotateBlock(Action done) {
  // Cleared before `done` runs, so that `done` may itself start the next turn.
  descNextRotation = nullptr;
  Run(std::move(done));
}

Quat UIIngame_Panel_UseInfo::RotationNextBlock(int slot) const {
  return BlockIn(slot) ? BlockIn(slot)->GetNode().Rotation() : Quat();
}

std::string UIIngame_Panel_UseInfo::GetSpriteName(int slot) const {
  // The first stone can speak for the block, since SetSprite paints them all alike.
  return BlockIn(slot) ? BlockIn(slot)->GetSpriteName(0) : "";
}

int UIIngame_Panel_UseInfo::GetIndexNextBlock(const Node* hit) const {
  for (int slot = 0; HasSlot(slot); ++slot) {
    if (hit == tr_NextBlock[slot] && !sprite_Ban[slot]->Enabled()) return slot;
  }
  return -1;
}

Node* UIIngame_Panel_UseInfo::GetNextBlockTransform(int slot) const {
  return HasSlot(slot) ? tr_NextBlock[slot].Get() : nullptr;
}

bool UIIngame_Panel_UseInfo::GetIsAllActive() const { return GetCurrentNextBlockCount() == std::ssize(Array_UIBlock); }

int UIIngame_Panel_UseInfo::GetCurrentNextBlockCount() const {
  return std::count_if(Array_UIBlock.begin(), Array_UIBlock.end(), [](const UIBlock* block) { return block; });
}

bool UIIngame_Panel_UseInfo::GetNextBlockIsUsable(int slot) const { return BlockIn(slot) && BlockIn(slot)->IsUsable(); }

void UIIngame_Panel_UseInfo::SetNextBlockIsUsed(int slot, bool used) {
  if (UIBlock* block = BlockIn(slot)) block->SetUsed(used);
}

bool UIIngame_Panel_UseInfo::GetIsActiveNextBlock(int slot) const { return BlockIn(slot) && BlockIn(slot)->IsActive(); }

void UIIngame_Panel_UseInfo::SetActiveNextBlock(int slot, bool active) {
  if (UIBlock* block = BlockIn(slot)) block->SetActive(active);
}

void UIIngame_Panel_UseInfo::SetBanActive(int slot, bool active) {
  if (HasSlot(slot)) sprite_Ban[slot]->SetEnabled(active);
}

void UIIngame_Panel_UseInfo::SetBanAllActive(bool active) {
  for (Sprite* ban : sprite_Ban) ban->SetEnabled(active);
}

// An empty slot counts as not banned even while its mark is enabled, whereas GetIndexNextBlock
// looks at the mark alone.
bool UIIngame_Panel_UseInfo::GetBanActive(int slot) const { return BlockIn(slot) && sprite_Ban[slot]->Enabled(); }

void UIIngame_Panel_UseInfo::SetActiveRespawnTime(int slot, bool active) {
  if (HasSlot(slot)) sprite_RespawnTime[slot]->SetShown(active);
}

void UIIngame_Panel_UseInfo::SetRespawnTime(int slot, float seconds, bool short_view) {
  if (!HasSlot(slot)) return;
  label_RespawnTime[slot]->SetText(fmt::format("{:.{}f}", seconds, short_view ? 1 : 2));
  // The fill grows as the wait runs out: with 3 of 12 seconds left it is 1 - 3/12 = 0.75, and at 0
  // seconds it is full.
  sprite_RespawnTime[slot]->SetFillAmount(1.0f - seconds / MyBuff::f_ApplyBlockRespawnTime);
}

UIIngame_Button_SkillItem& UIIngame_Panel_UseInfo::SkillButton(int slot) const {
  return slot == BaseGameMode::kSelectSlot ? *button_SelectSkill : *button_RandomSkill;
}

void UIIngame_Panel_UseInfo::SetSkillItemInfo() {
  const auto& skills = IngameScene::GameMode()->UseSkill;
  // One chosen skill is enough to show both buttons, so SetInfo also runs for a slot whose skill
  // is empty.
  const bool any_skill = skills[BaseGameMode::kSelectSlot] || skills[BaseGameMode::kRandomSlot];
  for (int slot = 0; slot < BaseGameMode::kSkillSlots; ++slot) {
    SkillButton(slot).SetShown(any_skill);
    if (any_skill) SkillButton(slot).SetInfo(slot);
  }
}

void UIIngame_Panel_UseInfo::UpdateSkillItemGauge(int slot) {
  UpdateSkillItemGauge(slot, IngameScene::GameMode()->i_CurSkillPoint.at(slot));
}

void UIIngame_Panel_UseInfo::UpdateSkillItemGauge(int slot, int gauge) { SkillButton(slot).UpdateSkillGage(gauge); }
bool UIIngame_Panel_UseInfo::CheckAdsStatus(int slot) const { return SkillButton(slot).CheckAdsStatus(); }
void UIIngame_Panel_UseInfo::SetActiveAdsButton(int slot, bool active) { SkillButton(slot).SetActiveAdsButton(active); }
void UIIngame_Panel_UseInfo::SetActiveButtonFx(int slot) { SkillButton(slot).SetActiveButtonFx(); }
Node* UIIngame_Panel_UseInfo::GetSelectSkillTransform() const { return &button_SelectSkill->GetNode(); }
Node* UIIngame_Panel_UseInfo::GetRandomSkillTransform() const { return &button_RandomSkill->GetNode(); }
Sprite* UIIngame_Panel_UseInfo::GetRandomSkillIcon() { return button_RandomSkill->GenerateSkillIcon(); }

void UIIngame_Panel_UseInfo::SetActiveSkillItemGuide(const BaseSkill* skill, bool active) {
  if (!label_SkillItemGuide) return;
  label_SkillItemGuide->SetShown(active);
  // The skill is read only when the guide is switched on, so null is allowed when hiding it, as
  // OnCreate does.
  if (active) label_SkillItemGuide->SetText(skill->TableInfo()->s_GuideMsg());
}

bool UIIngame_Panel_UseInfo::GetIsActiveSkillGuide() const {
  return label_SkillItemGuide && label_SkillItemGuide->IsShown();
}

void UIIngame_Panel_UseInfo::SetRoundCount(int round) {
  if (MyPlayerPrefs::IsInputDraw()) return;
  label_Round->SetText(Helper::GetLangString("UI_String_RoundCount", round));
  // The first round is written without a bounce. From the second on, the label grows to 1.3 and
  // shrinks back, 0.15 seconds each way.
  if (round < 2) return;
  Tween::Scale(label_Round->GetNode(), kRoundBounceScale, kRoundBounceTime).SetEase(Ease::OutBounce).OnComplete([this] {
    Tween::Scale(label_Round->GetNode(), 1.0f, kRoundBounceTime).SetEase(Ease::InBounce);
  });
}
