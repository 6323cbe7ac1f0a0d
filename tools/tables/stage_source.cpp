/*
 * Reads a stage source in two passes. The StageSource constructor sorts the lines into those of
 * the whole file, of patterns, of groups and of stages, without applying them; Expand then makes a
 * table for each group name and a row for each stage. For a row, MakeRow lays the lines one after
 * another from the general to the particular, fills in values that rise along a range of groups,
 * and feeds them to a Draft, whose Finish turns the grids into JSON cells. Every ParseError on the
 * way is rethrown by At as a SourceError with its line.
 */
#include "tables/stage_source.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/util/fx_json.h"
#include "core/util/helper.h"
#include "data/records/stage.h"

namespace {

using Lines = std::vector<SourceLine>;

constexpr char kEmptyCell = '.';

// The text before and after the first `separator`, both trimmed.
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  // A missing separator and an empty second part look the same to the caller; bare flags and
  // groups without a range rely on this.
  if (at == text.npos) return {std::string(Trimmed(text)), ""};
  return {std::string(Trimmed(text.substr(0, at))), std::string(Trimmed(text.substr(at + separator.size())))};
}

// One thing that a legend's character puts on its cell, as the JSON of a map entry.
struct MapEntry {
  std::string kind;
  JsonValue members;
};

JsonValue DefaultMembers(std::string_view kind) {
  // A default record written as JSON shows which members exist and what type each has, so
  // ParseMapEntry needs no list of its own and follows changes to the records.
  if (kind == "stone") return JsonValue::parse(FXJson::Write(Table::MapDolInfo{}));
  if (kind == "tile") return JsonValue::parse(FXJson::Write(Table::MapTileInfo{}));
  if (kind == "bottom") return JsonValue::parse(FXJson::Write(Table::BottomBlockInfo{}));
  throw ParseError(fmt::format("\"{}\" is not stone, tile or bottom", kind));
}

// From "stone rock_1 GenRate=50 KeepCount".
MapEntry ParseMapEntry(std::string_view text) {
  std::vector<std::string> words = Helper::GetArrayString(text, ' ');
  // Several spaces in a row leave empty words, which would otherwise be taken for the id or a
  // member.
  std::erase(words, "");
  if (words.size() < 2) throw ParseError("an entry needs its kind and its id");

  const JsonValue defaults = DefaultMembers(words[0]);
  // X and Y are filled in by MapText for each cell the entry stands on. Members that the legend
  // does not name are left out of the JSON.
  MapEntry entry{words[0], {{"X", 0}, {"Y", 0}, {"Type", words[1]}}};
  for (size_t i = 2; i < words.size(); ++i) {
    const auto [name, value] = Cut(words[i], "=");
    if (!defaults.contains(name)) throw ParseError(fmt::format("a {} has no {}", entry.kind, name));
    if (defaults[name].is_boolean()) {
      // A flag without a value means true, so "KeepCount" is enough to set it.
      entry.members[name] = value.empty() || Helper::GetBoolByString(value);
    } else if (defaults[name].is_number()) {
      entry.members[name] = Helper::GetIntByString(value);
    } else {
      entry.members[name] = value;
    }
  }
  return entry;
}

// A stage in the making. Lines are applied in order, and a later one overrides an earlier.
class Draft final {
 public:
  Draft() {
    // All columns exist from the start, which lets SetCell refuse a name it does not find.
    for (const std::string_view column : Table::StageInfo::s_Keys) cells_[std::string(column)] = "";
    cells_["e_PlayMode"] = "Round";
  }

  void Apply(std::string_view line) {
    if (line.starts_with('|')) return AddGridRow(line);
    // Any line that is not a grid row closes the open grid, so a legend line in the middle of a
    // board would leave the rows after it without one.
    grid_ = line == "board" ? &board_ : line == "supply" ? &supply_ : nullptr;
    // Naming a grid again starts it afresh: a stage that draws its own board replaces the whole
    // board of its pattern.
    if (grid_) return grid_->clear();
    if (line.starts_with("legend ")) return AddToLegend(Cut(line, " ").second);
    SetCell(line);
  }

  std::vector<std::string> Finish(int stage_id) {
    if (board_.empty()) throw ParseError("the stage has no board");
    if (!supply_.empty() && supply_[0].size() != board_[0].size()) throw ParseError("supply and board differ in width");
    // Written last, so the id, the sizes and the maps override whatever lines have set in these
    // columns.
    cells_["i_StageId"] = std::to_string(stage_id);
    cells_["i_MapWidth"] = std::to_string(board_[0].size());
    cells_["i_MapHeight"] = std::to_string(board_.size());
    cells_["i_ExtHeight"] = std::to_string(supply_.size());
    cells_["json_Tiles"] = MapText(board_, "tile", "Tiles");
    cells_["json_Blocks"] = MapText(board_, "stone", "Blocks");
    cells_["json_BottomBlocks"] = MapText(board_, "bottom", "list");
    cells_["json_ExtBlocks"] = MapText(supply_, "stone", "Blocks");

    std::vector<std::string> row;
    for (const std::string_view column : Table::StageInfo::s_Keys) row.push_back(cells_[std::string(column)]);
    return row;
  }

 private:
  using Grid = std::vector<std::string>;  // rows from the top

  void AddGridRow(std::string_view line) {
    if (!grid_) throw ParseError("a row must follow \"board\" or \"supply\"");
    std::string row(line);
    // Bars and spaces are only for looks: "|. m m|" becomes ".mm", three cells wide.
    std::erase_if(row, [](char c) { return c == '|' || c == ' '; });
    if (!grid_->empty() && row.size() != grid_->front().size()) throw ParseError("the rows differ in length");
    grid_->push_back(std::move(row));
  }

  // From "m = tile tile_moss_1; stone gem".
  void AddToLegend(std::string_view text) {
    // The spaces around the sign belong to the separator, so the '=' in "GenRate=50" does not
    // count. The symbol must be a single byte.
    const auto [symbol, entries] = Cut(text, " = ");
    if (symbol.size() != 1) throw ParseError("a legend line is: legend <character> = <entries>");
    std::vector<MapEntry>& meaning = legend_[symbol[0]];
    // A later line for the same character replaces its meaning and adds nothing to the old one.
    meaning.clear();
    for (const std::string& entry : Helper::GetArrayString(entries, ';')) meaning.push_back(ParseMapEntry(entry));
  }

  // From "column = value" or "column += items".
  void SetCell(std::string_view line) {
    const bool adds = line.find("+=") != line.npos;
    const auto [column, value] = Cut(line, adds ? "+=" : "=");
    const auto cell = cells_.find(column);
    if (cell == cells_.end()) throw ParseError(fmt::format("a stage has no column \"{}\"", column));
    // After "sa_ShapeSets = a", the line "sa_ShapeSets += b/c" gives "a/b/c". Adding to an empty
    // cell leaves out the slash.
    cell->second = adds && !cell->second.empty() ? cell->second + "/" + value : value;
  }

  // The entries of one kind, from the bottom row up. Empty when there are none.
  std::string MapText(const Grid& grid, std::string_view kind, std::string_view member) const {
    JsonValue entries = JsonValue::array();
    for (size_t y = 0; y < grid.size(); ++y) {
      // Grids are stored from the top but Y counts from the bottom: of three rows, y = 0 takes
      // grid[2].
      const std::string& row = grid[grid.size() - 1 - y];
      for (size_t x = 0; x < row.size(); ++x) {
        if (!legend_.contains(row[x])) throw ParseError(fmt::format("'{}' is not in the legend", row[x]));
        // Copied on purpose, since the members are changed and moved away below while the legend
        // is used again for other cells.
        for (MapEntry entry : legend_.at(row[x])) {
          if (entry.kind != kind) continue;
          entry.members["X"] = x;
          entry.members["Y"] = y;
          entries.push_back(std::move(entry.members));
        }
      }
    }
    return entries.empty() ? "" : JsonValue{{member, entries}}.dump();
  }

  std::map<std::string, std::string> cells_;
  std::map<char, std::vector<MapEntry>> legend_ = {{kEmptyCell, {}}};
  Grid board_;
  Grid supply_;
  Grid* grid_ = nullptr;  // the one being drawn
};

// From "mini_fixed" or "sc001..sc020".
std::vector<std::string> GroupNames(std::string_view text) {
  const auto [first, last] = Cut(text, "..");
  if (last.empty()) return {first};
  // For "sc001..sc020" this is 2, the prefix is "sc" and numbers are padded to three digits,
  // giving twenty names.
  const size_t digits_at = first.find_last_not_of("0123456789") + 1;
  const std::string prefix = first.substr(0, digits_at);
  // The names are compared as text, so "sc9..sc10" is refused while "sc09..sc10" works.
  if (!last.starts_with(prefix) || last <= first) throw ParseError("a range of groups is written sc001..sc020");

  std::vector<std::string> names;
  const int end = Helper::GetIntByString(last.substr(digits_at));
  for (int number = Helper::GetIntByString(first.substr(digits_at)); number <= end; ++number) {
    names.push_back(fmt::format("{}{:0{}}", prefix, number, first.size() - digits_at));
  }
  return names;
}

// Replaces each "{10..40}" by the whole number that lies `progress` of the way along it.
std::string Interpolated(std::string line, double progress) {
  for (size_t open = line.find('{'); open != line.npos; open = line.find('{', open)) {
    const size_t close = line.find('}', open);
    const auto [from, to] = Cut(line.substr(open + 1, close - open - 1), "..");
    if (close == line.npos || to.empty()) throw ParseError("a rising value is written {first..last}");
    // Halfway along "{10..15}" lies 12.5, which lround takes away from zero to 13.
    const double value = std::lerp(Helper::GetIntByString(from), Helper::GetIntByString(to), progress);
    line.replace(open, close + 1 - open, std::to_string(std::lround(value)));
  }
  return line;
}

// A "pattern" or "stage" line with what stands under it.
struct Block {
  SourceLine head;
  std::string name;
  std::vector<std::string> patterns;  // the groups of a range take them in turn
  Lines lines;
};

struct Group {
  std::vector<std::string> names;
  Lines lines;
  std::vector<Block> stages;
};

class StageSource final {
 public:
  StageSource(std::string_view text, std::string_view file) : file_(file) {
    for (const SourceLine& line : SourceLines(text)) At(line, [&] { Sort(line); });
  }

  std::map<std::string, SourceTable> Expand() const {
    std::map<std::string, SourceTable> tables;
    for (const Group& group : groups_) {
      for (size_t place = 0; place < group.names.size(); ++place) {
        SourceTable& table = tables[group.names[place]];
        // Two groups of the same name share a table, and the rows of the later one are added to
        // it.
        table.columns.assign(std::begin(Table::StageInfo::s_Keys), std::end(Table::StageInfo::s_Keys));
        for (const Block& stage : group.stages) table.rows.push_back(MakeRow(group, place, stage));
      }
    }
    return tables;
  }

 private:
  // Runs `step`, and blames `line` when it fails.
  void At(const SourceLine& line, const auto& step) const {
    try {
      step();
    } catch (const ParseError& error) {
      throw SourceError(file_, line.number, error.what());
    }
  }

  // Opens a section, or adds the line to the open one.
  void Sort(const SourceLine& line) {
    const auto [word, rest] = Cut(line.text, " ");
    if (word == "group") {
      open_ = &groups_.emplace_back(Group{GroupNames(rest)}).lines;
    } else if (word == "stage") {
      if (groups_.empty()) throw ParseError("a stage must follow a group");
      open_ = &groups_.back().stages.emplace_back(OpenBlock(line, rest)).lines;
    } else if (word == "pattern") {
      // OpenBlock accepts only patterns already stored, and this one is not stored yet, so
      // patterns cannot form a circle and AppendLines comes to an end.
      const Block pattern = OpenBlock(line, rest);
      if (!patterns_.emplace(pattern.name, pattern).second) throw ParseError("there is such a pattern already");
      open_ = &patterns_[pattern.name].lines;
    } else {
      open_->push_back(line);
    }
  }

  Block OpenBlock(const SourceLine& head, std::string_view text) const {
    const auto [name, patterns] = Cut(text, " from ");
    Block block{head, name, Helper::GetArrayString(patterns, '/')};
    for (const std::string& pattern : block.patterns) {
      if (!patterns_.contains(pattern)) throw ParseError(fmt::format("no pattern \"{}\" stands above", pattern));
    }
    return block;
  }

  void AppendLines(Lines& lines, const Block& block, size_t place) const {
    // With "from a/b" the first group of a range takes a, the second b, the third a again. Pattern
    // lines go in ahead of the block's own so that the block can override them.
    if (!block.patterns.empty()) AppendLines(lines, patterns_.at(block.patterns[place % block.patterns.size()]), place);
    lines.insert(lines.end(), block.lines.begin(), block.lines.end());
  }

  SourceRow MakeRow(const Group& group, size_t place, const Block& stage) const {
    Lines lines = file_lines_;
    lines.insert(lines.end(), group.lines.begin(), group.lines.end());
    AppendLines(lines, stage, place);

    // Runs from 0 in the first group to 1 in the last: three groups get 0, 0.5 and 1. A single
    // group gets 0, which avoids dividing by zero.
    const double progress = group.names.size() > 1 ? place / (group.names.size() - 1.0) : 0;
    Draft draft;
    // Each line keeps its own number, so a mistake in a pattern is reported where the pattern is
    // written. Failures in Finish concern the stage as a whole and go to its head line.
    for (const SourceLine& line : lines) At(line, [&] { draft.Apply(Interpolated(line.text, progress)); });
    SourceRow row{file_, stage.head.number};
    At(stage.head, [&] { row.cells = draft.Finish(Helper::GetIntByString(stage.name)); });
    return row;
  }

  std::string file_;
  Lines file_lines_;  // before the first section; they hold for every stage
  std::map<std::string, Block> patterns_;
  std::vector<Group> groups_;
  // Points into the vectors and the map above. Growing a vector may move its elements, so Sort
  // sets this anew whenever it adds a section.
  Lines* open_ = &file_lines_;
};

}  // namespace

std::map<std::string, SourceTable> ReadStageSource(std::string_view text, std::string_view file) {
  return StageSource(text, file).Expand();
}
