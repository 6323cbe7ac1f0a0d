// The cover on a stone. Every stone has this component, hidden while it wears no capsule; the stone drives it.
#pragma once

#include <string>
#include <string_view>

#include "board/pieces/piece.h"

class BaseCapsule final : public Piece {
 public:
  void OnCreate() override;

  void SetInfo(std::string_view capsule_id);
  void CalScore();
  void MissionOkFinished() override;

  const std::string& GetCapsuleType() const { return str_CapsuleType; }
  E_DamageApplyType GetDamageType(E_AttackType attack) const;
  bool IsHaveAbility(E_Ability ability) const { return TableInfo && TableInfo->IsHaveAbility(ability); }
  bool IsBlockExposure() const { return TableInfo && TableInfo->b_BlockVisible; }
  bool IsPosFixed() const { return TableInfo && TableInfo->b_PosFix; }
  std::string str_NextCapsule() const { return TableInfo ? TableInfo->s_NextCapsule : std::string(); }

  // At a place on the board.
  void CreateEffect_Damage(Vec3 local_position);
  void CreateEffect_Death(Vec3 local_position);

  const Table::CapsuleInfo* TableInfo = nullptr;
  int CurHp = 0;  // the normal hits that it takes to break

 private:
  void PlayInFront(std::string_view effect, Vec3 local_position);

  std::string str_CapsuleType;
};
