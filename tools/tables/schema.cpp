/*
 * Turns the rules for table contents into CellCheck values and gathers them by column name: one
 * Schema for each data table, one for stage rows and one for texts. A caller fetches a schema and
 * passes cells to CheckCell, which runs the rule of the column's prefix and then the column's own
 * check. Many checks look beyond the text they are given: Beside reads another column of the row,
 * and cell.content holds the other tables, so those must be loaded before cells are checked. Each
 * schema is built on first use and then shared.
 */
#include "tables/schema.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/util/fx_json.h"
#include "data/game_value.h"
#include "data/loaders.h"
#include "tables/text_source.h"

namespace {

// Ties ids to positions in kFunctionTables. A table inserted in the middle of that list would
// shift the ids of all the kinds after it, so a new kind belongs at the end.
constexpr int kFunctionsPerKind = 1000;

// These shared checks are copied into the schemas when a schema is first asked for. That first
// call must therefore not come from another file's static initialiser, which may run before these
// are set up.
const CellCheck kBlock = RowOf("blockdb");
const CellCheck kStone = RowOf("doldb");
const CellCheck kCapsule = RowOf("capsuledb");
const CellCheck kGimmick = RowOf("gimmickdb");
const CellCheck kTile = RowOf("tiledb");
const CellCheck kSkill = RowOf("skilldb");
const CellCheck kIntegers = ListOf(Integer);
const CellCheck kPair = Parts('/', {Integer, Integer});
const CellCheck kRange = Parts('/', {Integer, Integer}, 1);
const CellCheck kAbility = Parts(':', {MemberOf<E_Ability>, AnyText}, 1);
const CellCheck kDamage = MemberOf<E_DamageApplyType>;
const CellCheck kIdles = ListOf(Parts(':', {AnyText, Integer}));

// A function stands in the table of the kind that its id names.
void FunctionId(const Cell& cell) {
  const int id = Helper::GetIntByString(cell.text);
  // Zero means no function, so a link such as i_NextItem may be left unset.
  if (id == 0) return;
  // Id 3012 gives 3012 / 1000 = 3, and entry 3 - 1 = 2 of the list is "zfunctimedb". With eight
  // tables the accepted ids run from 1000 to 8999; 999 gives kind 0 and is refused.
  const int kind = id / kFunctionsPerKind;
  Expect(kind >= 1 && kind <= std::ssize(kFunctionTables), cell, "is of no kind of function");
  RowOf(kFunctionTables[kind - 1])(cell);
}

void ItemId(const Cell& cell) {
  // The kind of item follows from the number itself, so the cell needs no type column beside it. A
  // new item type must get its case here, or every cell that uses it is refused.
  switch (Helper::GetItemType(Helper::GetIntByString(cell.text))) {
    case E_ItemType::Goods: return RowOf("goodsdb")(cell);
    case E_ItemType::SkillItem: return RowOf("itemskilldb")(cell);
    case E_ItemType::Collections: return RowOf("collectiondb")(cell);
    case E_ItemType::None: return;  // any entry of one kind of the collection
    default: Expect(false, cell, "is nothing that can be given");
  }
}

void StoneOrGimmick(const Cell& cell) {
  Expect(cell.content.Find("doldb", cell.text) || cell.content.Find("gimmickdb", cell.text), cell,
         "is no stone or gimmick");
}

// A tile may renew itself by naming itself.
void NextTile(const Cell& cell) {
  // A tile that names itself skips NextForm altogether. Any other name has to pass it like the
  // next forms of stones, capsules and gimmicks.
  if (cell.text != cell.Beside("s_Index")) NextForm("tiledb", "s_NextTile")(cell);
}

void AppliedId(const Cell& cell) {
  // The same column points into different tables, depending on e_ApplyType in its row. Types
  // without a case of their own are looked up as stones, so a new type that applies something else
  // needs a case here.
  switch (Helper::GetEnumType<E_CollectionApplyType>(cell.Beside("e_ApplyType"))) {
    case E_CollectionApplyType::Skill: return kSkill(cell);
    case E_CollectionApplyType::Gimmick: return kGimmick(cell);
    case E_CollectionApplyType::Buff: return RowOf("buffdb")(cell);
    case E_CollectionApplyType::Capsule: return kCapsule(cell);
    default: return kStone(cell);
  }
}

void ExpectTypeIn(std::string_view table, const Cell& cell) {
  const SourceTable& pieces = cell.content.tables.find(table)->second;
  // The text is compared with the s_Type of the rows, not with their keys: one row of that type is
  // enough, and several may share it.
  const auto has_type = [&](const SourceRow& row) { return pieces.Cell(row, "s_Type") == cell.text; };
  Expect(std::ranges::any_of(pieces.rows, has_type), cell, fmt::format("is no type in {}", table));
}

void MissionTarget(const Cell& cell) {
  // The Index kinds want the key of one row, the Type kinds a type that at least one row has.
  // Other target types accept any text here; e_TargetType itself is checked by its own entry in
  // missiondb.
  switch (Helper::GetEnumType<E_MissionTargetType>(cell.Beside("e_TargetType"))) {
    case E_MissionTargetType::DolIndex: return kStone(cell);
    case E_MissionTargetType::GimmickIndex: return kGimmick(cell);
    case E_MissionTargetType::TileIndex: return kTile(cell);
    case E_MissionTargetType::DolType: return ExpectTypeIn("doldb", cell);
    case E_MissionTargetType::CapsuleType: return ExpectTypeIn("capsuledb", cell);
    case E_MissionTargetType::GimmickType: return ExpectTypeIn("gimmickdb", cell);
    case E_MissionTargetType::TileType: return ExpectTypeIn("tiledb", cell);
    default: return;
  }
}

// One of the lists that describe an opponent's skills side by side.
CellCheck OneForEachSkill(CellCheck item) {
  // The item check is captured by value because the returned check lives on in the schema long
  // after this call has ended.
  return [item](const Cell& cell) {
    const auto length = [](std::string_view list) { return Helper::GetArrayString(list, '/').size(); };
    // Lengths are compared before the items are looked at. With percentages "50/30/20", a list
    // "3/5" fails, as it has two items against three. sa_SkillPercentage sets the length for all
    // the lists, so it is the one column of the group that is not wrapped in this check.
    Expect(length(cell.text) == length(cell.Beside("sa_SkillPercentage")), cell, "does not match the percentages");
    ListOf(item)(cell);
  };
}

void ConstantKey(const Cell& cell) {
  // The names come from GameValue itself, so a constant added there is accepted here without a
  // change to this file.
  Expect(std::ranges::count(GameValue::Keys(), cell.text) > 0, cell, "is no constant");
}

void ConstantValue(const Cell& cell) {
  static const std::map<std::string_view, CellCheck> kNamed = {
      {"LineClearProduct", kBlock},      {"NoSpaceChangeProduct", kBlock},  {"CrossLineClearProduct", kStone},
      {"NormalTileName", kTile},         {"CoinItemIndex", ItemId},         {"CollecttionTypeResourceName", SpriteName},
      {"ShopCoinPack", RowOf("shopdb")}, {"ShopRubyPack", RowOf("shopdb")}, {"ExploreModeBg", SpriteName}};
  const std::string_view key = cell.Beside("s_Index");
  // Does more than check: the split value goes to GameValue::SetInfo under the key of its row.
  // This happens for each constant, before the check by name below.
  GameValue::SetInfo(key, Helper::GetArrayString(cell.text, '/'));
  // Only constants that name rows or sprites are listed in kNamed. For the others nothing more is
  // checked here.
  if (kNamed.contains(key)) ListOf(kNamed.at(key))(cell);
}

// A stage's width (axis 0) or height (1) may not pass the board's.
CellCheck FitsBoard(size_t axis) {
  return [axis](const Cell& cell) {
    // The limit is looked up each time a cell is checked, not when the schema is built, because
    // the tables come with the cell and the schema outlives any one of them.
    const SourceRow* constant = cell.content.Find("gamevaluedb", "MaxBoardXY");
    if (!constant) return;
    const std::string_view sides = cell.content.tables.at("gamevaluedb").Cell(*constant, "sa_Value");
    const std::vector<std::string> most = Helper::GetArrayString(sides, '/');
    // Without the constant, or without a number for this axis, there is no limit to compare with
    // and the cell passes. Given "10/12", axis 1 takes 12: a height of 12 passes and 13 fails.
    if (axis >= most.size()) return;
    Expect(Helper::GetIntByString(cell.text) <= Helper::GetIntByString(most[axis]), cell, "is more than the board has");
  };
}

void TileMap(const Cell& cell) {
  // A stage without tiles has an empty cell rather than an empty JSON list, as MapText in
  // stage_source.cpp writes it, so this must be tested before the JSON is read.
  if (cell.text.empty()) return;
  for (const Table::MapTileInfo& tile : FXJson::Read<Table::MapTileInfos>(cell.text).Tiles) {
    // With puts one member of the map entry in place of the whole JSON text, which lets the checks
    // for plain cells work on it.
    kTile(cell.With(tile.Type));
    MemberOf<E_PaintType>(cell.With(tile.Paint));
  }
}

void StoneMap(const Cell& cell) {
  if (cell.text.empty()) return;
  for (const Table::MapDolInfo& stone : FXJson::Read<Table::MapDolInfos>(cell.text).Blocks) {
    kStone(cell.With(stone.Type));
    // The same stone check serves Type and RandChange, so a replacement has to be a row of doldb
    // just like the stone it replaces.
    kStone(cell.With(stone.RandChange));
    kCapsule(cell.With(stone.Capsule));
    // GroupClone may be left empty, but when it is given it must count to at least two.
    Expect(stone.GroupClone.empty() || stone.GroupCloneCount() > 1, cell.With(stone.GroupClone), "is no run of stones");
  }
}

void TextStore(const Cell& cell) {
  Expect(cell.text == kStringTable || cell.text == kDictionary || cell.text == kBothStores, cell,
         "is not table, dictionary or both");
}

}  // namespace

// The five prefixes exclude one another, so at most one of the first four rules and the text rule
// applies. Columns with other prefixes, such as s_, sa_, e_ and json_, are checked only if they
// have an entry in checks, and its key must match the column name exactly.
void Schema::CheckCell(std::string_view column, const Cell& cell) const {
  if (column.starts_with("i_")) Integer(cell);
  if (column.starts_with("f_")) Number(cell);
  if (column.starts_with("b_")) Flag(cell);
  if (column.starts_with("sts_")) TextIn(kStringTable)(cell);
  if (checks.contains(column)) checks.at(column)(cell);
}

const std::map<std::string, Schema, std::less<>>& TableSchemas() {
  using namespace Table;
  const auto function = [](std::span<const std::string_view> columns,
                           std::map<std::string_view, CellCheck> checks = {}) {
    // insert keeps entries that are already there, so a function table that brings its own check
    // for i_Index or i_NextItem would keep it. The map is taken by value, which lets each table
    // start from its own copy.
    checks.insert({{"i_Index", FunctionId}, {"i_NextItem", FunctionId}});
    return Schema{columns, checks};
  };
  const CellCheck picture = Parts(':', {MemberOf<E_SpriteObject>, SpriteName});
  // Lists nest by using a different separator at each depth. In sa_LevelScope an entry "2:0^1;1^1"
  // is cut at ':' into 2 and "0^1;1^1", then at ';' into two scopes, then at '^' into pairs of
  // integers. A new level needs a character that none of the others uses.
  const CellCheck scopes = ListOf(Parts('^', {Integer, Integer}), ';');

  // clang-format off
  static const std::map<std::string, Schema, std::less<>> schemas = {
      {"gamevaluedb", {GameValueDB::str_Keys, {{"s_Index", ConstantKey}, {"sa_Value", ConstantValue}}}},

      {"blockdb", {BlockInfo::s_Keys, {
          {"sa_ShapeDol", Required(ListOf(Parts(':', {MemberOf<E_ShapeType>, Required(kStone)})))}}}},
      {"doldb", {DolInfo::s_Keys, {
          {"s_Resource", SpriteName}, {"s_NextDol", NextForm("doldb", "s_NextDol")}, {"e_Ability", kAbility},
          {"sa_AbilityDol", ListOf(kStone)}, {"sa_LevelScore", kIntegers}, {"sa_LevelGaugePoint", kIntegers},
          {"i_PostIndex", FunctionId}, {"e_LineClearDamageType", kDamage}, {"e_BombDamageType", kDamage},
          {"e_ItemDamageType", kDamage}, {"sa_Eff_Idle", kIdles}}}},
      {"capsuledb", {CapsuleInfo::s_Keys, {
          {"s_Resource", SpriteName}, {"s_NextCapsule", NextForm("capsuledb", "s_NextCapsule")},
          {"ea_Ability", ListOf(kAbility)}, {"s_AbilityCapsule", kCapsule}, {"sa_LevelScore", kIntegers},
          {"e_LineClearDamageType", kDamage}, {"e_BombDamageType", kDamage}, {"e_ItemDamageType", kDamage}}}},
      {"gimmickdb", {GimmickInfo::s_Keys, {
          {"s_Resource", SpriteName}, {"s_Next", NextForm("gimmickdb", "s_Next")},
          {"e_CreatePosition", MemberOf<E_GimmickCreatePos>}, {"sa_MoveRange", Required(kRange)},
          {"e_Ability", kAbility}, {"sa_AbilityTarget", ListOf(StoneOrGimmick)}, {"sa_LevelScore", kIntegers},
          {"sa_Eff_Idle", kIdles}}}},
      {"tiledb", {TileInfo::s_Keys, {{"s_Resource", SpriteName}, {"s_NextTile", NextTile}, {"e_Ability", kAbility}}}},
      {"neondb", {NeonInfo::s_Keys, {{"s_Resource", SpriteName}, {"sa_Next", ListOf(RowOf("neondb"))}}}},

      {"zfuncbombdb", function(zFuncBomb::s_Keys, {
          {"sa_DamageRange", Required(ListOf(Parts(':', {Integer, Integer})))}})},
      {"zfuncturndb", function(zFuncTurn::s_Keys)},
      {"zfunctimedb", function(zFuncTime::s_Keys)},
      {"zfuncexpdb", function(zFuncExp::s_Keys, {{"sa_AddExp", kRange}})},
      {"zfuncmoneydb", function(zFuncMoney::s_Keys, {{"sa_AddCoin", kPair}, {"e_MoneyType", MemberOf<E_Money>}})},
      {"zfuncpaintdb", function(zFuncPaint::s_Keys, {{"sa_Range", kPair}, {"e_Paint", MemberOf<E_PaintType>}})},
      {"zfuncrandboxdb", function(zFuncRandBox::s_Keys, {
          {"sa_Dol", Required(ListOf(kStone))}, {"sa_Rate", kIntegers}})},
      {"zfuncskillgaugedb", function(zFuncSkillGauge::s_Keys, {{"sa_AddGage", kRange}})},

      {"skilldb", {SkillInfo::s_Keys, {
          {"e_Skill", MemberOf<E_SkillType>}, {"s_Resource", SpriteName}, {"sa_LevelTargetDol", ListOf(kStone)},
          {"sa_TargetCapsule", ListOf(kCapsule)}, {"e_UseEffectType", MemberOf<E_EffectType>},
          {"sa_LevelMaxGauge", Required(kIntegers)}, {"sa_LevelScore", kIntegers},
          {"sa_LevelScope", ListOf(Parts(':', {Integer, Required(scopes)}))}}}},
      {"itemskilldb", {SkillItemInfo::s_Keys, {
          {"s_Resource", SpriteName}, {"i_SkillIndex", kSkill}, {"sa_ShopId", ListOf(RowOf("shopdb"))}}}},

      {"missiondb", {MissionInfo::s_Keys, {
          {"s_Icon", SpriteName}, {"e_TargetType", MemberOf<E_MissionTargetType>},
          {"e_Process", Required(MemberOf<E_MissionProcess>)}, {"s_Target", MissionTarget}}}},
      {"goodsdb", {GoodsInfo::s_Keys, {
          {"e_Type", MemberOf<E_GoodsType>}, {"s_Resource", SpriteName}, {"sa_ShopId", ListOf(RowOf("shopdb"))}}}},
      {"shopdb", {ShopInfo::s_Keys, {
          {"s_Resource", SpriteName}, {"e_Money", MemberOf<E_Money>},
          {"sa_LinkItemCount", Required(ListOf(Parts(':', {ItemId, Integer, Integer}, 1)))}}}},
      {"packagedb", {PackageInfo::s_Keys, {{"sa_Items", ListOf(Parts(':', {ItemId, Integer}))}}}},
      {"collectiondb", {CollectionInfo::s_Keys, {
          {"s_ApplyIndex", Required(AppliedId)}, {"s_ApplyIndex_Auto", kSkill},
          {"e_ApplyType", MemberOf<E_CollectionApplyType>}, {"s_ResourceDisable", SpriteName},
          {"s_ReferenceResource", SpriteName}, {"sa_Costs", Required(kIntegers)},
          {"sa_LevelupPieces", Required(kIntegers)}}}},
      {"buffdb", {BuffInfo::s_Keys, {
          {"e_Type", MemberOf<E_AccountBuff>}, {"s_Resource", SpriteName},
          {"sa_LevelValue", ListOf(ListOf(Number, ':'))}}}},
      {"exploredb", {ExploreInfo::s_Keys, {
          {"sa_Resource", Required(Parts('/', {SpriteName, SpriteName}))}, {"sa_SkillPercentage", kIntegers},
          {"sa_SkillIndex", OneForEachSkill(kSkill)}, {"sa_SkillLevel", OneForEachSkill(Integer)},
          {"sa_SkillGauge", OneForEachSkill(Integer)}, {"sa_SkillReadyTime", OneForEachSkill(Number)}}}},
      {"explorematchdb", {ExploreMatchInfo::s_Keys, {
          {"s_ButtonResource", SpriteName}, {"s_BgResource", SpriteName},
          {"sa_Area", Required(ListOf(MemberOf<IngameData::E_StageFile>))}}}},
      {"guidedb", {GuideInfo::s_Keys, {
          {"e_GuideType", MemberOf<E_GuideType>},
          {"sa_Value", Parts('/', {MemberOf<E_GuideMsgPosType>, TextIn(kStringTable), Flag, picture, picture, picture},
                             3)}}}},
      {"tutorialdb", {TutorialInfo::s_Keys, {{"s_MsgKey", TextIn(kDictionary)}}}},
      {"sounddb", {SoundInfo::s_Keys, {
          {"e_Index", MemberOf<E_SoundIndex>}, {"s_Resource", Required(SoundName)},
          {"e_Type", MemberOf<E_SoundType>}}}},
      {"enumprefabdb", {EnumPrefabInfo::s_Keys, {{"s_Index", MemberOf<E_ShapeType>}}}},
  };
  // clang-format on
  return schemas;
}

// Its columns come from the same StageInfo::s_Keys that the stage source reader uses to lay out
// its rows, so both follow a change to that list. i_MapWidth and i_MapHeight get the integer rule
// of their prefix first and the board limit after it.
const Schema& StageSchema() {
  static const Schema schema = {Table::StageInfo::s_Keys,
                                {{"e_PlayMode", MemberOf<E_ModeType>},
                                 {"s_MissionType", Required(RowOf("missiondb"))},
                                 {"sa_ShapeSets", Required(ListOf(kBlock))},
                                 {"sa_InitialShapes", ListOf(kBlock)},
                                 {"sa_Hurdle", ListOf(Parts(':', {Integer, Required(kBlock)}))},
                                 {"e_ExtType", MemberOf<E_SupplyType>},
                                 {"i_MapWidth", FitsBoard(0)},
                                 {"i_MapHeight", FitsBoard(1)},
                                 {"json_Tiles", TileMap},
                                 {"json_Blocks", StoneMap},
                                 {"json_ExtBlocks", StoneMap},
                                 {"sa_Gimmicks", ListOf(kGimmick)}}};
  return schema;
}

const Schema& TextSchema() {
  // Static because the schema holds only a span over this vector, not a copy. The span is taken
  // after the last language has been added; a later push_back could move the elements and leave it
  // dangling.
  static std::vector<std::string_view> columns = {"key", "store"};
  static const Schema schema = [] {
    std::map<std::string_view, CellCheck> checks = {{"store", TextStore}};
    for (const std::string_view language : Languages()) {
      columns.push_back(language);
      // Each language gets a column of its own, and a text must be given in all of them. The name
      // is kept as a view, so what Languages() refers to has to live as long as the schema.
      checks[language] = Required(AnyText);
    }
    return Schema{columns, checks};
  }();
  return schema;
}
