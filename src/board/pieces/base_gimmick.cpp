/*
 * Dresses a pooled edge gimmick from a table record, slides it along its rail and takes it off the
 * board. SetInfo gives it a form, and IsDeadCheck calls SetInfo again for the next form of the
 * chain. Move starts a tween whose end passes through MoveEnd to the ClientUser. DamageDestroy and
 * MissionOkFinished report the death before they leave, PosOutDestroy leaves without a report, and
 * all three go through Leave.
 */
#include "board/pieces/base_gimmick.h"

#include "board/forms.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/game_manager.h"
#include "core/services/sound_manager.h"
#include "data/game_value.h"
#include "effects/effect_manager.h"
#include "engine/tween/tween_components.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ingame_mission.h"

void BaseGimmick::OnCreate() {
  Init();
  e_Object = E_Object::Gimmick;
}

// What is left of a move or a flight must not show in the gimmick's next life.
void BaseGimmick::OnDisable() {
  StopIdle();
  if (move_) move_->SetEnabled(false);
  SetDepth(ToInt(E_IngameDepth::Dol));
}

// Setting up

void BaseGimmick::SetInfo(const Table::GimmickInfo* info, GimmickInfo* rail, float degrees) {
  // The old effect has to go first: the new idle cycle overwrites i_IdleEffectKey, and after that
  // the effect could no longer be found.
  DestroyIdleEffect();
  StopIdle();
  // A random gimmick is replaced by the record it stands for before the null check, so that check
  // covers both a null argument and a target the table does not know.
  if (info && info->c_Ability && info->c_Ability->e_Ability == E_Ability::RandomGimmick) {
    info = TableManager::Instance().GetGimmickInfo(info->c_Ability->GetRandomTargetByUser());
    PlayReport::Ability(E_Ability::RandomGimmick);
  }
  if (!info) return;

  TableInfo = info;
  ObjectName = info->s_Index;
  SetSprite(info->s_Resource);
  SetSize(0, 0);
  if (rail) {
    PosGimmick = rail;
    SetParentTransform();
  }
  IsMove = info->i_MoveMin != 0 || info->i_MoveMax != 0;
  if (degrees != 0) GetNode().SetLocalRotation(Euler(0, 0, degrees));
  StartIdle(*info);
  IngameMission::SetNeonGimmick(this);
}

void BaseGimmick::SetParentTransform() {
  // CurPos must be set before this runs, as it picks the slot. Without a rail or slot the node
  // keeps its parent and place.
  Node* slot = PosGimmick ? PosGimmick->GetGimmicBgTransform(CurPos) : nullptr;
  if (!slot) return;
  GetNode().SetParent(slot);
  GetNode().SetLocalPosition(Vec3());
}

void BaseGimmick::CalScore() {
  const auto forms = FormsFrom(TableInfo, &Table::GimmickInfo::s_Next, &TableManager::GetGimmickInfo);
  ScoreForms({forms.begin(), forms.end()});
}

POS BaseGimmick::RailCell() const {
  // Slot 3 of the left rail becomes (100, 3). On the upper and lower rails the slot is the column
  // instead, and a side that is none of the first three counts as the lower one.
  if (e_GimmickPos == E_Direction::Left) return {ClientUser::kRailLeft, CurPos};
  if (e_GimmickPos == E_Direction::Right) return {ClientUser::kRailRight, CurPos};
  return {CurPos, e_GimmickPos == E_Direction::Up ? ClientUser::kRailTop : ClientUser::kRailBottom};
}

// Moving

int BaseGimmick::GetMoveDistance() const {
  if (!IsMove) return 0;
  // Equal bounds give a fixed distance without drawing a random number. Bounds of 1 and 3 call
  // Random::Int(1, 4).
  if (TableInfo->i_MoveMin == TableInfo->i_MoveMax) return TableInfo->i_MoveMin;
  return Random::Int(TableInfo->i_MoveMin, TableInfo->i_MoveMax + 1);
}

void BaseGimmick::Move(int goal) {
  GoalPos = goal;
  const float seconds = GameValue::GIMMICK_MOVE_DURING_TIME();
  if (Node* slot = PosGimmick->GetGimmicBgTransform(goal)) {
    move_ = TweenTransform::Begin(GetNode(), seconds, nullptr, slot);
  } else {
    // A goal without a slot lies past an end of the rail, so the gimmick slides one tile out,
    // backwards for a negative goal and forwards otherwise. The tween works in local coordinates,
    // so the distance counts from the present slot. CurPos is not changed in either branch.
    const float distance = goal < 0 ? -GameManager::TileSize : GameManager::TileSize;
    move_ = TweenPosition::Begin(GetNode(), seconds, PosGimmick->Along() * distance);
  }
  move_->on_finished = [this] { MoveEnd(); };
}

void BaseGimmick::MoveEnd() { ParentBoard->OwnerUser->GimmickMoveEnd(this); }

// Dying

bool BaseGimmick::IsDeadCheck() {
  IsDamaged = true;
  if (TableInfo->s_Next.empty()) return true;
  // The null rail and 0 degrees keep the slot and the turn, so only the form changes.
  if (const auto* next = TableManager::Instance().GetGimmickInfo(TableInfo->s_Next)) SetInfo(next, nullptr, 0);
  return false;
}

void BaseGimmick::DamageDestroy() {
  CreateEffect_Death();
  // When the mission takes the gimmick over, the report and the leaving are left to
  // MissionOkFinished. Going on here would do both twice.
  if (IngameMission::MissionCheck(this, sprite, false, IngameMission::kObjectCleared)) return;
  ReportDeath();
  Leave();
}

void BaseGimmick::PosOutDestroy() { Leave(); }

void BaseGimmick::MissionOkFinished() {
  ShowScore();
  ReportDeath();
  Leave();
}

void BaseGimmick::ReportDeath() {
  const AbilityInfo* ability = TableInfo->c_Ability ? &*TableInfo->c_Ability : nullptr;
  ParentBoard->OwnerUser->CheckDeathAbility(RailCell().x, RailCell().y, ability);
}

void BaseGimmick::Leave() {
  // Forgetting the id lets the idle effect run out by itself, and the next life of this pooled
  // object will not look for it.
  i_IdleEffectKey = 0;
  // The callback may run after the gimmick is gone, so it holds a handle and tests it instead of
  // capturing this. Recycle is called directly only when the collection has not taken the
  // callback.
  const Action recycle = [self = Handle<BaseGimmick>(this)] {
    if (self) self->Recycle();
  };
  if (!IngameMission::CheckCollectionObject(this, recycle)) Recycle();
}

// Effects

void BaseGimmick::CreateEffect_Gen() {
  SoundManager::Instance().Play(E_SoundIndex::Gimmick);
  EffectManager::Instance().PlayEffect("UIGenGimmickFx", &GetNode());
}

void BaseGimmick::CreateEffect_Death() {
  // The effect hangs on the slot, not on the gimmick as in CreateEffect_Gen, because the gimmick
  // may be recycled while the burst still plays.
  EffectManager::Instance().PlayEffect("UIBurstGimmickFx", GetNode().Parent(), 0, GetNode().LocalPosition());
}
