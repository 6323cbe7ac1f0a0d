/*
 * Dresses the cover of a stone from its capsule record, scores it and plays its effects. SetInfo
 * looks the record up, and the queries and effects then work from it, doing nothing or giving a
 * neutral answer while there is none. The stone decides when the cover changes form or breaks.
 */
#include "board/pieces/base_capsule.h"

#include "board/forms.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "effects/effect_manager.h"

namespace {

std::vector<const Table::CapsuleInfo*> FormsOf(const Table::CapsuleInfo* info) {
  return FormsFrom(info, &Table::CapsuleInfo::s_NextCapsule, &TableManager::GetCapsuleInfo);
}

}  // namespace

void BaseCapsule::OnCreate() {
  Init();
  e_Object = E_Object::Capsule;
}

void BaseCapsule::SetInfo(std::string_view capsule_id) {
  str_CapsuleType = capsule_id;
  TableInfo = TableManager::Instance().GetCapsuleInfo(capsule_id);
  if (!TableInfo) {
    GameLog::ErrorLog(
        Helper::GetAppendString("BaseCapsule - SetInfo() : '{0}'의 캡슐 정보를 찾을 수 없다", capsule_id));
    // TableInfo is null by now, and for that reason the stone keeps the capsule hidden.
    return;
  }
  ObjectName = TableInfo->s_Index;
  SetSprite(TableInfo->s_Atlas, TableInfo->s_Resource);
  SetSize(0, 0);
  // Each form takes one normal hit, so a capsule with two later forms starts at 3.
  CurHp = static_cast<int>(FormsOf(TableInfo).size());
  GetNode().SetLocalPosition(Vec3());
}

void BaseCapsule::CalScore() {
  const auto forms = FormsOf(TableInfo);
  ScoreForms({forms.begin(), forms.end()});
}

void BaseCapsule::MissionOkFinished() {
  ShowScore();
  // The capsule is only hidden, not recycled, because it is a part of its stone.
  SetActive(false);
}

E_DamageApplyType BaseCapsule::GetDamageType(E_AttackType attack) const {
  // Max is neither Normal nor Death, so a capsule without a record takes no hit.
  return TableInfo ? TableInfo->GetDamageType(attack) : E_DamageApplyType::Max;
}

void BaseCapsule::CreateEffect_Damage(Vec3 local_position) {
  if (TableInfo) PlayInFront(TableInfo->s_EffDamage, local_position);
}

void BaseCapsule::CreateEffect_Death(Vec3 local_position) {
  if (TableInfo) PlayInFront(TableInfo->s_EffDeath, local_position);
}

void BaseCapsule::PlayInFront(std::string_view effect, Vec3 local_position) {
  const EffectInfo* played = EffectManager::Instance().GetEffectInfo(PlayOnBoard(effect, local_position));
  // One above the capsule's present depth, so the effect stays in front after the stone's sorting
  // order has changed.
  if (played && played->Vfx && sprite) played->Vfx->SetDepth(sprite->Depth() + 1);
}
