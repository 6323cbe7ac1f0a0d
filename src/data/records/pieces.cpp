/*
 * Fills the records of tiles, blocks, neon, stones, capsules and gimmicks from database rows, and
 * answers questions about damage, abilities and idle animations. Stones, capsules and gimmicks are
 * built from shared bases, and a helper for each base reads its columns, so a change to a helper
 * reaches each record that calls it. SetInfo() appends to several lists and therefore needs a
 * fresh record. Idle rates are stored as running sums while loading, and GetRandIdleAni() relies
 * on that form when it draws.
 */
#include "data/records/pieces.h"

#include <algorithm>

#include "core/util/game_log.h"
#include "data/reader/sqlite_db.h"

namespace Table {
namespace {

BlockShapeDol ParseShapeDol(std::string_view item) {
  const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
  // A malformed entry is logged and becomes the shape MAX with an empty stone id. The caller adds
  // it to the block's choices all the same, so loading goes on.
  if (parts.size() != 2) {
    GameLog::ErrorLog("BlockDB의 sa_ShapeDol 필드의 정보가 잘못되었습니다");
    return {};
  }
  return {Helper::GetEnumType<E_ShapeType>(parts[0]), parts[1]};
}

// Serves stones, capsules and gimmicks, whose tables must therefore all have these columns.
void ReadPiece(PieceInfo& piece, const std::string& key, const SQLiteQuery& query) {
  piece.s_Index = key;
  piece.s_Type = query.GetString("s_Type");
  piece.s_Resource = query.GetString("s_Resource");
  piece.Array_LevelScore = query.GetArrayInt("sa_LevelScore");
}

void ReadDamageTypes(DamageTypes& types, const SQLiteQuery& query) {
  types.e_LineClearDamageType = query.GetEnum<E_DamageApplyType>("e_LineClearDamageType");
  types.e_BombDamageType = query.GetEnum<E_DamageApplyType>("e_BombDamageType");
  types.e_ItemDamageType = query.GetEnum<E_DamageApplyType>("e_ItemDamageType");
}

// An item that is not "name:rate" keeps its place, with a sum of 0 that no draw picks.
void ReadIdleAnimations(IdleAnimations& idle, const SQLiteQuery& query) {
  int sum = 0;
  for (const std::string& item : query.GetArrayString("sa_Eff_Idle")) {
    const std::vector<std::string> parts = Helper::GetArrayString(item, ':');
    const bool well_formed = parts.size() == 2;
    // The sum grows only with well-formed items: "a:30" and "b:70" store 30 and 100. Both lists
    // get an entry for each item, so that one index fits the name and its rate.
    if (well_formed) sum += Helper::GetIntByString(parts[1]);
    idle.Array_IdleName.push_back(well_formed ? parts[0] : "");
    idle.Array_IdleRate.push_back(well_formed ? sum : 0);
  }
}

// An empty ability cell means no ability, and the targets are then not read. The targets column is
// a parameter because stones and gimmicks name it differently.
std::optional<AbilityInfo> ReadAbility(const SQLiteQuery& query, std::string_view targets_column) {
  const std::string cell = query.GetString("e_Ability");
  if (cell.empty()) return std::nullopt;
  AbilityInfo ability(cell);
  ability.SetTarget(query.GetString(targets_column));
  return ability;
}

}  // namespace

void TileInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  s_Index = key;
  s_Type = query.GetString("s_Type");
  s_Atlas = query.GetString("s_Atlas");
  s_Resource = query.GetString("s_Resource");
  s_NextTile = query.GetString("s_NextTile");
  // Unlike stones and gimmicks, a tile always holds an ability object, even when the cell is
  // empty.
  c_Ability = AbilityInfo(query.GetString("e_Ability"));
  c_Ability.SetEffectName(query.GetString("s_Eff_Ability"));
  // The member and its column have different names; the table calls this b_EnableBlock.
  b_EnableDraw = query.GetBool("b_EnableBlock");
  b_OverBlockDepth = query.GetBool("b_OverBlockDepth");
  b_Break = query.GetBool("b_Break");
}

void BlockInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  s_Index = key;
  s_Text = query.GetString("s_Text");
  for (const std::string& item : query.GetArrayString("sa_ShapeDol")) Array_ShapeDol.push_back(ParseShapeDol(item));
  f_Difficult = query.GetFloat("f_Difficult");
}

void NeonInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  s_Index = key;
  s_Resource = query.GetString("s_Resource");
  sa_Next = query.GetArrayString("sa_Next");
}

E_DamageApplyType DamageTypes::GetDamageType(E_AttackType attack) const {
  switch (attack) {
    case E_AttackType::LineClear: return e_LineClearDamageType;
    case E_AttackType::Bomb: return e_BombDamageType;
    case E_AttackType::Item: return e_ItemDamageType;
    // Gives Max, and not Normal, so that a caller can tell an attack without a column from one
    // with ordinary damage.
    default: return E_DamageApplyType::Max;
  }
}

std::string IdleAnimations::GetRandIdleAni() const {
  // back() below needs at least one entry.
  if (Array_IdleName.empty()) return {};
  // The upper end is exclusive, as in AnyOf(). With the sums 30 and 100 the draw runs from 0 to
  // 99.
  const int draw = Random::Int(0, Array_IdleRate.back());
  for (size_t i = 0; i < Array_IdleName.size(); ++i) {
    // The first sum above the draw wins: of the sums 30 and 100, a draw of 29 picks the first name
    // and 30 the second. A sum of 0 is never above a draw, which is how malformed items are passed
    // over.
    if (Array_IdleRate[i] > draw) return Array_IdleName[i];
  }
  return {};
}

void DolInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  ReadPiece(*this, key, query);
  s_NextDol = query.GetString("s_NextDol");
  c_Ability = ReadAbility(query, "sa_AbilityDol");
  Array_LevelGaugePoint = query.GetArrayInt("sa_LevelGaugePoint");
  i_PostIndex = query.GetInt("i_PostIndex");
  ReadDamageTypes(*this, query);
  b_LineClear = query.GetBool("b_LineClear");
  b_PosFix = query.GetBool("b_PosFix");
  s_Effect_Gen = query.GetString("s_Eff_Gen");
  s_Effect_Death = query.GetString("s_Eff_Death");
  s_Effect_Damage = query.GetString("s_Eff_Damage");
  ReadIdleAnimations(*this, query);
  Array_DeathBoard = query.GetArrayString("sa_Eff_Death_Board");
}

void CapsuleInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  ReadPiece(*this, key, query);
  s_Atlas = query.GetString("s_Atlas");
  s_NextCapsule = query.GetString("s_NextCapsule");
  // A capsule can have several abilities, one per list item, and none for an empty cell. No
  // targets are set on them here.
  for (const std::string& cell : query.GetArrayString("ea_Ability")) ca_Ability.emplace_back(cell);
  s_AbilityCapsule = query.GetString("s_AbilityCapsule");
  b_BlockVisible = query.GetBool("b_BlockVisible");
  b_PosFix = query.GetBool("b_PosFix");
  ReadDamageTypes(*this, query);
  s_EffDeath = query.GetString("s_Eff_Death");
  s_EffDamage = query.GetString("s_Eff_Damage");
}

// Compares only the kind of each ability. A capsule without abilities gives false.
bool CapsuleInfo::IsHaveAbility(E_Ability ability) const {
  return std::ranges::find(ca_Ability, ability, &AbilityInfo::e_Ability) != ca_Ability.end();
}

void GimmickInfo::SetInfo(const std::string& key, const SQLiteQuery& query) {
  ReadPiece(*this, key, query);
  s_Next = query.GetString("s_Next");
  e_CreatePos = query.GetEnum<E_GimmickCreatePos>("e_CreatePosition");

  const std::vector<int> range = query.GetArrayInt("sa_MoveRange");
  // The range has no default, so an empty cell stops the loading of this record with an exception,
  // before its ability and idle animations are read.
  if (range.empty()) throw std::runtime_error("a gimmick needs its range");
  i_MoveMin = range[0];
  // A single number serves as both ends: 3 alone gives 3 to 3, while 1 and 5 give 1 to 5. Further
  // numbers are ignored, and the order of the two is not checked.
  i_MoveMax = range.size() > 1 ? range[1] : range[0];

  b_Transh = query.GetBool("b_Trash");
  c_Ability = ReadAbility(query, "sa_AbilityTarget");
  ReadIdleAnimations(*this, query);
}

}  // namespace Table
