#include "tables/reach.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "core/util/fx_json.h"
#include "core/util/helper.h"
#include "data/enums.h"
#include "data/records/stage.h"
#include "tables/schema.h"

namespace {

using Ids = std::vector<std::string>;
using IdsOfCell = std::function<Ids(std::string_view cell)>;
using RowTest = std::function<bool(const SourceTable& table, const SourceRow& row)>;

constexpr std::string_view kNoWayIn = "is reached by no stage, shape set, hurdle, slot, opponent or reached row";

// Stands for every stage group where the name of a table goes.
constexpr std::string_view kStages = "stages";

// The tables whose rows must be reached.
const std::vector<std::string_view>& Watched() {
  static const std::vector<std::string_view> tables = [] {
    std::vector<std::string_view> names = {"doldb", "capsuledb", "tiledb", "gimmickdb", "blockdb", "skilldb"};
    names.insert(names.end(), std::begin(kFunctionTables), std::end(kFunctionTables));
    return names;
  }();
  return tables;
}

// The game reads member names whatever their case.
bool SameName(std::string_view a, std::string_view b) { return Helper::ToLower(a) == Helper::ToLower(b); }

// A column and the value that it must hold; no column is always met.
struct Condition {
  std::string_view column;
  std::string_view value;

  bool MetBy(const SourceTable& table, const SourceRow& row) const {
    return column.empty() || SameName(table.Cell(row, column), value);
  }
};

// How ids stand in a cell.

Ids List(std::string_view cell) { return Helper::GetArrayString(cell, '/'); }

// The part after the ':' of each item: "D1:bomb", "13:T4".
Ids Seconds(std::string_view cell) {
  Ids ids;
  for (const std::string& item : List(cell)) ids.push_back(item.substr(item.find(':') + 1));
  return ids;
}

// The entries of a stage map, whose JSON holds one list of them.
std::vector<JsonValue> MapEntries(std::string_view cell) {
  if (cell.empty()) return {};
  const JsonValue map = JsonValue::parse(cell);
  return map.empty() ? std::vector<JsonValue>() : map.begin()->get<std::vector<JsonValue>>();
}

IdsOfCell Members(std::vector<std::string_view> names) {
  return [names](std::string_view cell) {
    Ids ids;
    for (const JsonValue& entry : MapEntries(cell)) {
      for (const std::string_view name : names) {
        if (entry.contains(name)) ids.push_back(entry.at(name).get<std::string>());
      }
    }
    return ids;
  };
}

// Where play begins: every stage, as some matching plays each group; the skill entries of the collection, which the
// slots take; the explore opponents; and the tile that the board lays before its map.
struct Root {
  std::string_view table;
  Condition when = {};
};

const Root kRoots[] = {
    {kStages},
    {"collectiondb", {"e_ApplyType", "Skill"}},
    {"exploredb"},
    {"gamevaluedb", {"s_Index", "NormalTileName"}},
};

// The kinds of ability or skill, in `column`, that only seek out the rows that they name, to take them off the board.
struct Seekers {
  std::string_view column;
  std::vector<std::string_view> kinds;

  bool Include(const SourceTable& table, const SourceRow& row) const {
    const std::string_view cell = table.Cell(row, column);
    const std::string_view kind = cell.substr(0, cell.find(':'));
    return std::ranges::any_of(kinds, [&](std::string_view seeker) { return SameName(seeker, kind); });
  }
};

// A column through which a reached row of `from` brings in the rows of `to` that it names, unless it is a seeker.
struct Link {
  std::string_view from;
  std::string_view column;
  IdsOfCell ids;
  std::vector<std::string_view> to;
  Seekers seekers = {};
};

const std::vector<Link>& Links() {
  static const std::vector<Link> links = [] {
    const std::vector<std::string_view> functions(std::begin(kFunctionTables), std::end(kFunctionTables));
    return std::vector<Link>{
        // What a stage places, draws and asks for
        {kStages, "json_Tiles", Members({"Type"}), {"tiledb"}},
        {kStages, "json_Blocks", Members({"Type", "RandChange"}), {"doldb"}},
        {kStages, "json_Blocks", Members({"Capsule"}), {"capsuledb"}},
        {kStages, "json_ExtBlocks", Members({"Type", "RandChange"}), {"doldb"}},
        {kStages, "json_ExtBlocks", Members({"Capsule"}), {"capsuledb"}},
        {kStages, "sa_ShapeSets", List, {"blockdb"}},
        {kStages, "sa_InitialShapes", List, {"blockdb"}},
        {kStages, "sa_Hurdle", Seconds, {"blockdb"}},
        {kStages, "sa_Gimmicks", List, {"gimmickdb"}},
        {kStages, "s_MissionType", List, {"missiondb"}},
        // What a piece turns into, creates or sets off
        {"blockdb", "sa_ShapeDol", Seconds, {"doldb"}},
        {"doldb", "s_NextDol", List, {"doldb"}},
        {"doldb", "sa_AbilityDol", List, {"doldb"}, {"e_Ability", {"DeleteDolByGenTile"}}},
        {"doldb", "i_PostIndex", List, functions},
        {"capsuledb", "s_NextCapsule", List, {"capsuledb"}},
        {"gimmickdb", "s_Next", List, {"gimmickdb"}},
        {"gimmickdb", "sa_AbilityTarget", List, {"doldb", "gimmickdb"}},
        {"tiledb", "s_NextTile", List, {"tiledb"}},
        {"zfuncrandboxdb", "sa_Dol", List, {"doldb"}},
        // The skills of the slots and of the opponents, and what they put on the board
        {"collectiondb", "s_ApplyIndex", List, {"skilldb"}},
        {"collectiondb", "s_ApplyIndex_Auto", List, {"skilldb"}},
        {"exploredb", "sa_SkillIndex", List, {"skilldb"}},
        {"skilldb", "sa_LevelTargetDol", List, {"doldb"}, {"e_Skill", {"DeleteDol"}}},
        {"skilldb", "sa_TargetCapsule", List, {"capsuledb"}},
        // The one constant that is reached: the tile that the board lays before its map
        {"gamevaluedb", "sa_Value", List, {"tiledb"}},
    };
  }();
  return links;
}

// The stage groups for kStages, else the table of that name.
void ForEachTable(const Content& content, std::string_view name, const auto& each) {
  if (name != kStages) return each(content.tables.find(name)->second);
  for (const auto& [group, table] : content.stage_groups) each(table);
}

// The rows that play reaches.
class Walk final {
 public:
  explicit Walk(const Content& content) : content_(content) {
    for (const Root& root : kRoots) {
      ForEachTable(content, root.table, [&](const SourceTable& table) {
        for (const SourceRow& row : table.rows) {
          if (root.when.MetBy(table, row)) Reach(root.table, table, row);
        }
      });
    }
    while (!open_.empty()) {
      const Open open = open_.back();
      open_.pop_back();
      Follow(open);
    }
  }

  bool Reached(const SourceRow& row) const { return reached_.contains(&row); }

 private:
  struct Open {
    std::string_view name;
    const SourceTable* table;
    const SourceRow* row;
  };

  void Reach(std::string_view name, const SourceTable& table, const SourceRow& row) {
    if (reached_.insert(&row).second) open_.push_back({name, &table, &row});
  }

  void Follow(const Open& open) {
    for (const Link& link : Links()) {
      if (link.from != open.name || link.seekers.Include(*open.table, *open.row)) continue;
      for (const std::string& id : link.ids(open.table->Cell(*open.row, link.column))) {
        for (const std::string_view to : link.to) {
          if (const SourceRow* row = content_.Find(to, id)) Reach(to, content_.tables.find(to)->second, *row);
        }
      }
    }
  }

  const Content& content_;
  std::set<const SourceRow*> reached_;
  std::vector<Open> open_;
};

// Something that the game can do for a stage, which a reached row of `table` asks for when `asks`.
struct Use {
  std::string what;
  std::string_view table;
  RowTest asks;
};

// The checks that a mission installs, by its process and target type.
constexpr std::pair<std::string_view, std::string_view> kMissionChecks[] = {
    {"Gain", "Score"},       {"Gain", "DolType"},     {"Gain", "DolIndex"},   {"Gain", "CapsuleType"},
    {"Gain", "GimmickType"}, {"Gain", "TileType"},    {"Gain", "TileIndex"},  {"Gain", "LineClear"},
    {"Gain", "DrawCount"},   {"Occupy", "TilePaint"}, {"Occupy", "DolIndex"}, {"Occupy", "GimmickIndex"},
};

// The stage columns that change how a round plays when they are filled.
constexpr std::string_view kStageColumns[] = {"sa_InitialShapes", "sa_Hurdle", "sa_Gimmicks", "json_ExtBlocks",
                                              "b_SlideOff"};

std::vector<Use> Uses() {
  std::vector<Use> uses;
  // A map entry's member is used where it holds something other than what an entry without it holds.
  const auto flags = [&](std::string_view map, const JsonValue& defaults, std::vector<std::string_view> columns) {
    for (const auto& item : defaults.items()) {
      const std::string member = item.key();
      const JsonValue unset = item.value();
      if (member == "X" || member == "Y" || member == "Type") continue;
      uses.push_back({fmt::format("the {} map's {}", map, member), kStages,
                      [columns, member, unset](const SourceTable& table, const SourceRow& row) {
                        for (const std::string_view column : columns) {
                          for (const JsonValue& entry : MapEntries(table.Cell(row, column))) {
                            if (entry.contains(member) && entry.at(member) != unset) return true;
                          }
                        }
                        return false;
                      }});
    }
  };
  flags("tile", JsonValue::parse(FXJson::Write(Table::MapTileInfo{})), {"json_Tiles"});
  flags("stone", JsonValue::parse(FXJson::Write(Table::MapDolInfo{})), {"json_Blocks", "json_ExtBlocks"});

  for (const std::string_view column : kStageColumns) {
    uses.push_back({fmt::format("the column {}", column), kStages, [column](const auto& table, const auto& row) {
                      const std::string_view cell = table.Cell(row, column);
                      return !cell.empty() && cell != "0";
                    }});
  }
  for (const EnumMember& type : EnumMembers<E_SupplyType>()) {
    if (type.value == ToInt(E_SupplyType::Max)) continue;
    uses.push_back({fmt::format("the supply type {}", type.name), kStages, [type](const auto& table, const auto& row) {
                      const std::string_view rows = table.Cell(row, "i_ExtHeight");
                      return !rows.empty() && Helper::GetIntByString(rows) > 0 &&
                             ToInt(Helper::GetEnumType<E_SupplyType>(table.Cell(row, "e_ExtType"))) == type.value;
                    }});
  }
  for (const auto& [process, target] : kMissionChecks) {
    uses.push_back({fmt::format("the mission check {} {}", process, target), "missiondb",
                    [process, target](const auto& table, const auto& row) {
                      return SameName(table.Cell(row, "e_Process"), process) &&
                             SameName(table.Cell(row, "e_TargetType"), target);
                    }});
  }
  for (size_t kind = 0; kind < std::size(kFunctionTables); ++kind) {
    const std::string_view name = EnumName(static_cast<E_FuncLinkType>(ToInt(E_FuncLinkType::Bomb) + kind));
    uses.push_back({fmt::format("the function kind {}", name), kFunctionTables[kind],
                    [](const auto&, const auto&) { return true; }});
  }
  return uses;
}

}  // namespace

std::vector<std::string> Unreached(const Content& content) {
  const Walk walk(content);
  std::vector<std::string> lines;
  for (const std::string_view name : Watched()) {
    const SourceTable& table = content.tables.find(name)->second;
    const std::string_view key_column = TableSchemas().find(name)->second.columns[0];
    for (const SourceRow& row : table.rows) {
      if (walk.Reached(row)) continue;
      lines.push_back(
          fmt::format("{}:{}: {} row {} {}", row.file, row.line, name, table.Cell(row, key_column), kNoWayIn));
    }
  }

  for (const Use& use : Uses()) {
    bool used = false;
    ForEachTable(content, use.table, [&](const SourceTable& table) {
      for (const SourceRow& row : table.rows) used = used || (walk.Reached(row) && use.asks(table, row));
    });
    if (!used) lines.push_back(fmt::format("{}: no stage uses {}", use.table, use.what));
  }
  return lines;
}
