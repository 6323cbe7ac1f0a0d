/*
 * Gives a pooled node the form of one stone, handles the hits on its capsule and takes it off the
 * board. ParentBoard must be set before SetInfo, which places the stone and registers it with the
 * mission and the line-clear checks. Removal starts in ClearDelete or ForceDeleteDol and runs
 * through DeleteDol to ObjectRecycle. OnDisable then lets go of the board and resets what the next
 * life must not inherit.
 */
#include "board/pieces/base_dol.h"

#include "board/forms.h"
#include "board/play_report.h"
#include "board/player_board.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/label.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/functions/base_func.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr float kRecycleDelay = 1.0f;

}  // namespace

void BaseDol::OnCreate() {
  Init();
  if (obj_Capsule) {
    Capsule = obj_Capsule->GetOrAdd<BaseCapsule>();
    Capsule->Hide();
  }
  e_Object = E_Object::Dol;
}

void BaseDol::OnDisable() {
  ParentBoard = nullptr;
  if (Capsule) Capsule->Hide();
  Tween::Cancel(GetNode());
  SetFirm(false);
  if (label_Debug) label_Debug->Hide();
  InitScale();
  if (tweenSupply) tweenSupply->SetEnabled(false);
  StopIdle();
}

// Setting up

void BaseDol::SetInfo(std::string_view dol_index, int x, int y, bool firm) {
  const Table::DolInfo* info = TableManager::Instance().GetDolInfo(dol_index);
  if (!info) {
    GameLog::ErrorLog(Helper::GetAppendString("'{0}' DolDB에 정보가 없습니다.", dol_index));
    return;
  }
  // Assigned only after the look-up succeeded, so an unknown id leaves a standing stone in its
  // former form.
  TableInfo = info;
  strNextDol = info->s_NextDol;
  IsDamageSame = false;
  ObjectName = info->s_Index;
  FuncInfo = BaseFunc::Create(info->i_PostIndex, this, ParentBoard);

  SetPosition(x, y);
  SetSprite(info->s_Resource);
  SetSize(0, 0);
  SetSpriteEnable(true);
  SetFirm(firm);
  // Reads CurPos, so it has to follow SetPosition.
  SetFixedByTile();
  SetSupplyFillAmount(1.0f, false);
  IsPushEnable = true;
  StartIdle(*info);

  IngameMission::SetDol(this);
  // Taken off before it is put on, because a stone that changes form on the board has been
  // registered before.
  ParentBoard->OwnerUser->DeleteLineClearCheckAbility(this);
  ParentBoard->OwnerUser->AddLineClearCheckAbility(this);
  IsMoving = false;
}

void BaseDol::CalScore() {
  const auto forms = FormsFrom(TableInfo, &Table::DolInfo::s_NextDol, &TableManager::GetDolInfo);
  ScoreForms({forms.begin(), forms.end()});
}

void BaseDol::SetPosition(int x, int y) {
  const BaseTile* tile = ParentBoard->GetBaseTile(x, y);
  // Off the board neither the node nor CurPos changes, so the two stay in agreement.
  if (!tile) return;
  GetNode().SetPosition(tile->WorldPos());
  CurPos = {x, y};
}

void BaseDol::SetFixedByTile() {
  const BaseTile* tile = ParentBoard->GetBaseTile(CurPos);
  IsFixedByTile = tile && tile->GetTileAbility() == E_Ability::RecallFix;
}

void BaseDol::SetFirm(bool firm) {
  if (firm == IsFirm) return;
  IsFirm = firm;
  if (sprite_FallBg) sprite_FallBg->SetShown(!firm);
}

void BaseDol::SetSortingOrder(int base_order) {
  // The same base is added to each layer, so the parts keep their order among themselves while the
  // whole stone is raised or lowered.
  if (sprite_FallBg) sprite_FallBg->SetDepth(base_order + ToInt(E_IngameDepth::DolFallBg));
  SetDepth(base_order + ToInt(E_IngameDepth::Dol));
  if (Capsule) Capsule->SetDepth(base_order + ToInt(E_IngameDepth::Capsule));
  if (label_Debug) label_Debug->SetDepth(base_order + ToInt(E_IngameDepth::DolDebug));
}

void BaseDol::SetDebugText(std::string_view text) {
  if (!label_Debug) return;
  label_Debug->Show();
  label_Debug->SetText(text);
}

// What it is

E_DamageApplyType BaseDol::GetDamageType(E_AttackType attack) const {
  return TableInfo ? TableInfo->GetDamageType(attack) : E_DamageApplyType::Max;
}

bool BaseDol::IsFixedDol() const {
  // A tile that fixes the stone decides first. After that an active capsule's rule replaces the
  // stone's own, so a fixed stone under a loose capsule counts as loose.
  return IsFixedByTile || (IsActiveCapsule() ? Capsule->IsPosFixed() : TableInfo->b_PosFix);
}

bool BaseDol::IsUseLineClear() const {
  // A capsule that hides its stone also takes away its say in clearing the line.
  return TableInfo->b_LineClear && (!IsActiveCapsule() || Capsule->IsBlockExposure());
}

int BaseDol::FuncApply() {
  // This copy keeps the function alive until ApplyInfo returns, even if SetInfo replaces the
  // member meanwhile.
  const std::shared_ptr<BaseFunc> function = FuncInfo;
  if (!function) return 0;
  if (function->FuncInfo) PlayReport::Function(BaseFunc::KindOf(function->FuncInfo->i_Index));
  return function->ApplyInfo(CurPos);
}

int BaseDol::FuncApplyCount() const { return FuncInfo ? FuncInfo->i_ApplyCount : 0; }

std::string BaseDol::FuncDolInPlace() const { return FuncInfo ? FuncInfo->GetDolInPlace() : ""; }

// The capsule

void BaseDol::SetCapsuleInfo(std::string_view capsule_id, bool is_create) {
  if (!Capsule) return;
  if (!capsule_id.empty()) {
    Capsule->ParentBoard = ParentBoard;
    Capsule->SetInfo(capsule_id);
  }
  // Both tests are needed: an empty id leaves the last record in place, and an unknown id leaves
  // none.
  Capsule->SetShown(!capsule_id.empty() && Capsule->TableInfo);
  if (!IsActiveCapsule()) return;
  // CapsuleDestroy switches the stone's own picture on again.
  if (!Capsule->IsBlockExposure()) SetSpriteEnable(false);
  if (is_create) Capsule->CalScore();
}

// Each round spends one point of damage on one form. With forms A, B and C, damage 2 turns A into
// B and B into C and gives false; damage 3 also breaks C and gives true. The reaction is read anew
// for each form, so one that resists the attack stops the rest of the damage. Death breaks the
// capsule at once, whatever forms remain. Damage is counted after the hit, so even 0 costs one
// form.
bool BaseDol::IsCapsuleClear(int damage, E_AttackType attack) {
  while (IsActiveCapsule()) {
    const E_DamageApplyType reaction = Capsule->GetDamageType(attack);
    if (reaction != E_DamageApplyType::Normal && reaction != E_DamageApplyType::Death) break;

    const std::string next_form = Capsule->str_NextCapsule();
    if (reaction == E_DamageApplyType::Death || next_form.empty()) {
      CapsuleDestroy();
      return true;
    }
    Capsule->CreateEffect_Damage(GetNode().LocalPosition());
    SetCapsuleInfo(next_form, false);
    if (--damage <= 0) break;
  }
  return false;
}

void BaseDol::CapsuleDestroy() {
  if (!Capsule) return;
  IngameMission::MissionCheck(Capsule, Capsule->sprite, false, IngameMission::kObjectCleared);
  Capsule->CreateEffect_Death(GetNode().LocalPosition());
  Capsule->Hide();
  SetSpriteEnable(true);
  // Has to come after Hide, since CheckBucket turns away a stone whose capsule is still active.
  CheckBucket();
}

void BaseDol::CheckBucket() {
  if (IsActiveCapsule() || !IsHaveAbility(E_Ability::SlideByTLC) || !ParentBoard) return;
  const BaseTile* tile = ParentBoard->GetBaseTile(CurPos);
  if (!tile || tile->GetTileAbility() != E_Ability::Portal) return;
  ParentBoard->OwnerUser->AddBucket(this);
  PlayReport::Ability(E_Ability::SlideByTLC);
  PlayReport::Ability(E_Ability::Portal);
}

// Effects

void BaseDol::CreateEffect_Gen() { PlayOnBoard(TableInfo->s_Effect_Gen, GetNode().LocalPosition()); }

void BaseDol::CreateEffect_Damage() { PlayOnBoard(TableInfo->s_Effect_Damage, GetNode().LocalPosition()); }

void BaseDol::CreateEffect_Death() {
  // A stone without a function passes 0 as the effect's parameter.
  PlayOnBoard(TableInfo->s_Effect_Death, GetNode().LocalPosition(), FuncInfo ? FuncInfo->GetEffectParam() : 0);
}

// Removal

void BaseDol::LeaveKeepCount() {
  // The exchange clears the flag as it reads it, so the board's count drops once even if removal
  // is asked for twice.
  if (std::exchange(IsKeepCount, false) && ParentBoard) ParentBoard->AddCurKeepCont(-1);
}

void BaseDol::ClearDelete() {
  LeaveKeepCount();
  // When the mission answers true the stone is not deleted here; MissionOkFinished shows its score
  // and then deletes it.
  if (!IngameMission::MissionCheck(this, sprite, false, IngameMission::kObjectCleared)) DeleteDol();
}

void BaseDol::ForceDeleteDol() {
  LeaveKeepCount();
  DeleteDol();
}

void BaseDol::MissionOkFinished() {
  ShowScore();
  DeleteDol();
}

void BaseDol::DeleteDol() {
  // The action may run after the stone is gone, so it holds a handle and tests it. It recycles
  // without the death effect, which is kept for a stone that nobody collects.
  const Action arrived = [self = Handle<BaseDol>(this)] {
    if (self) self->ObjectRecycle(false);
  };
  // The first taker ends the search, so a stone taken by the skill gauge is not offered to the
  // collect count as well.
  if (IngameScene::GameMode() && IngameScene::GameMode()->AddSkillGage(this, arrived)) return;
  if (!IngameMission::CheckCollectionObject(this, arrived)) ObjectRecycle(true);
}

void BaseDol::ObjectRecycle(bool with_effect) {
  // A second call would later return the stone from its next life.
  if (!IsActive()) return;
  i_IdleEffectKey = 0;
  // Comes before SetActive(false), because OnDisable lets go of the board.
  if (with_effect) CreateEffect_Death();
  StopAllRoutines();
  SetActive(false);
  // OnEnable cancels this call, so a stone that is shown again within the delay is not returned to
  // the pool while in use.
  Invoke("Invoke_Recycle", kRecycleDelay, [this] { Invoke_Recycle(); });
}
