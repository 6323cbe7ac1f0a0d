// The view of one stone: pooled, and held by the board engine's record of its cell. It answers the engine's questions,
// runs its own animations and removes itself; which stone moves or dies when is the engine's business.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/pieces/base_capsule.h"
#include "board/pieces/piece.h"
#include "core/types/pos.h"

class BaseFunc;
struct ClientDol;
class Label;
class Tween;
class TweenPosition;

class BaseDol final : public Piece {
 public:
  void OnCreate() override;
  void OnEnable() override { CancelInvoke(); }
  void OnDisable() override;

  // Setting up

  // Also turns a stone that stands on the board into another form.
  void SetInfo(std::string_view dol_index, int x, int y, bool firm);
  void CalScore();
  void SetPosition(int x, int y);
  void SetFixedByTile();
  void SetFirm(bool firm);
  void SetSortingOrder(int base_order);
  void SetDebugText(std::string_view text);

  // What it is

  bool IsHaveAbility(E_Ability ability) const { return TableInfo && TableInfo->IsHaveAbility(ability); }
  E_DamageApplyType GetDamageType(E_AttackType attack) const;
  bool IsFixedDol() const;

  // A full line clears only when one of its stones says so.
  bool IsUseLineClear() const;

  // The linked function; both counts are of the applications left.
  bool IsFuncDol() const { return FuncInfo != nullptr; }
  int FuncApply();
  int FuncApplyCount() const;
  // The stone that takes this one's cell once its function is used up; none for most functions.
  std::string FuncDolInPlace() const;

  // The capsule

  // An empty id takes the capsule off. Only a newly created capsule is scored.
  void SetCapsuleInfo(std::string_view capsule_id, bool is_create);
  bool IsActiveCapsule() const { return Capsule && Capsule->IsActive(); }

  // Hits the capsule; true when it broke.
  bool IsCapsuleClear(int damage, E_AttackType attack);
  void CapsuleDestroy();

  // Queues a bare sliding stone that stands on a portal for sinking.
  void CheckBucket();

  // Motion and effects

  void PlaySlide(int x, int y, float delay, float seconds);

  // Enters from above the board, or with `is_recall` from just above its cell.
  void PlaySupplyMove(bool is_recall);
  Routine Coroutine_DisappearBucketDol();
  void FirmTouchWiggle();
  void SetSupplyFillAmount(float value, bool invert);
  void CreateEffect_Gen();
  void CreateEffect_Damage();
  void CreateEffect_Death();

  // Removal

  // The first lets the mission count the stone; the second does not.
  void ClearDelete();
  void ForceDeleteDol();
  void MissionOkFinished() override;

  // Offers the stone to the skill gauges, then to the collect count; else it dies where it is.
  void DeleteDol();

  // Hides the stone, and returns it to its pool a second later.
  void ObjectRecycle(bool with_effect);

  // Set by the template
  Handle<Node> obj_Capsule;
  Handle<Label> label_Debug;
  Handle<Sprite> sprite_FallBg;

  const Table::DolInfo* TableInfo = nullptr;
  Handle<BaseCapsule> Capsule;
  POS CurPos;
  std::string strNextDol;
  bool IsFirm = false;
  bool IsFixedByTile = false;
  bool IsMoving = false;

  // Set by the board and its engine
  Handle<ClientDol> ParentDol;
  bool IsKeepCount = false;
  bool IsDamageSame = false;
  bool IsPushEnable = true;

 private:
  void LeaveKeepCount();
  void EndPlaySlide();
  void EndFirmTouchWiggle();
  Routine Coroutine_SupplyMove(Vec3 goal, float reference_height);
  void Invoke_Recycle() { Recycle(); }

  // Shared, because a function may turn its own stone into another while it is being applied.
  std::shared_ptr<BaseFunc> FuncInfo;
  Handle<Tween> LT_Rotate;
  Handle<Tween> LT_Move;
  Handle<TweenPosition> tweenSupply;
};
