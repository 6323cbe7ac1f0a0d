/*
 * Looks up the row that a collection entry applies to, in the table for its kind, and returns that
 * row's picture name.
 */
#include "frontend/lobby/collection_picture.h"

#include "core/util/helper.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/records/skills.h"
#include "data/table_manager.h"

namespace {

// Works for a row type that has s_Resource. A missing row gives nullopt, which stays distinct from
// a row whose name is empty.
template <class Row>
std::optional<std::string> PictureOf(const Row* row) {
  if (!row) return std::nullopt;
  return row->s_Resource;
}

}  // namespace

std::optional<std::string> CollectionPicture(const Table::CollectionInfo& row) {
  const TableManager& tables = TableManager::Instance();
  // Skills and buffs are named by number, the others by their own index.
  const std::string& key = row.s_ApplyIndex;
  int number = 0;
  Helper::GetIsIntByString(key, number);
  switch (row.e_ApplyType) {
    case E_CollectionApplyType::Skill: return PictureOf(tables.GetSkillInfo(number));
    case E_CollectionApplyType::Buff: return PictureOf(tables.GetBuffInfo(number));
    case E_CollectionApplyType::Gimmick: return PictureOf(tables.GetGimmickInfo(key));
    case E_CollectionApplyType::Capsule: return PictureOf(tables.GetCapsuleInfo(key));
    // These kinds share the lookup after the switch, as does a value outside the enum.
    case E_CollectionApplyType::Drag:
    case E_CollectionApplyType::Dol:
    case E_CollectionApplyType::Max: break;
  }
  return PictureOf(tables.GetDolInfo(key));
}
