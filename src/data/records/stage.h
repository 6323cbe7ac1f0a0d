// A stage: one playable board with its maps, its blocks, its mission and its limits. The maps are stored as JSON.
#pragma once

#include <map>
#include <optional>

#include "data/enums.h"
#include "data/records/record.h"

namespace Table {

struct MapTileInfo {
  void Fields(auto& json) {
    json("X", X)("Y", Y)("Type", Type)("GenBan", GenBan)("SubOrder", SubOrder)("Paint", Paint);
  }

  int X = 0;
  int Y = 0;
  std::string Type;
  bool GenBan = false;    // random generation may not pick it
  bool SubOrder = false;  // its push chain runs second
  std::string Paint;      // the name of an E_PaintType, or empty
};

struct MapTileInfos {
  void Fields(auto& json) { json("Tiles", Tiles); }
  MapTileInfos Clone() const { return *this; }

  std::vector<MapTileInfo> Tiles;
};

// A stone of the map or of a supply row, with the rules of its creation.
struct MapDolInfo {
  void Fields(auto& json) {
    json("X", X)("Y", Y)("Type", Type)("Capsule", Capsule)("GenRate", GenRate)("ToggleGen", ToggleGen);
    json("KeepCount", KeepCount)("RandChange", RandChange)("RandPos", RandPos)("RandBoard", RandBoard);
    json("GroupClone", GroupClone);
  }
  MapDolInfo Clone() const { return *this; }

  // How many stones the entry lays, to the right of (X, Y).
  int GroupCloneCount() const;

  int X = 0;
  int Y = 0;
  std::string Type;
  std::string Capsule;
  int GenRate = 100;       // percent
  bool ToggleGen = false;  // only at every second attempt
  bool KeepCount = false;  // only while fewer such stones stand than the map began with
  std::string RandChange;  // a stone that may come in its place
  bool RandPos = false;    // anywhere in its row
  bool RandBoard = false;  // anywhere on the board
  std::string GroupClone;
};

struct MapDolInfos {
  void Fields(auto& json) { json("Blocks", Blocks); }
  MapDolInfos Clone() const { return *this; }

  std::vector<MapDolInfo> Blocks;
};

struct BottomBlockInfo {
  void Fields(auto& json) {
    json("X", X)("Y", Y)("Type", Type)("IsVertical", IsVertical)("IsGroupToggle", IsGroupToggle);
    json("IsRandomPosX", IsRandomPosX)("IsRandomOffset", IsRandomOffset)("Multiply", Multiply);
  }

  int X = 0;
  int Y = 0;
  std::string Type;
  bool IsVertical = true;
  bool IsGroupToggle = false;
  bool IsRandomPosX = false;
  bool IsRandomOffset = false;
  int Multiply = 1;
};

struct BottomBlockInfos {
  void Fields(auto& json) { json("list", list); }
  BottomBlockInfos Clone() const { return *this; }

  std::vector<BottomBlockInfo> list;
};

// A block that joins the pool once so many rows are cleared.
struct HurdleInfo {
  // From the two parts of "rows:block"; anything else changes nothing.
  void SetInfo(const std::vector<std::string>& parts);

  int i_LineCount = 0;
  std::string s_HurdleBlock;
};

struct StageInfo {
  static constexpr std::string_view s_Keys[] = {
      "i_StageId",         "e_PlayMode",   "i_ModeCount",      "s_MissionType", "i_MissionCount", "i_Star3Score",
      "i_Difficult",       "sa_ShapeSets", "sa_InitialShapes", "sa_Hurdle",     "e_ExtType",      "i_ExtHeight",
      "i_CoolTime",        "i_MapWidth",   "i_MapHeight",      "json_Tiles",    "json_Blocks",    "json_ExtBlocks",
      "json_BottomBlocks", "ea_Options",   "b_SlideOff",       "b_MakeBomb",    "sa_Gimmicks"};
  void SetInfo(int key, const SQLiteQuery& query);
  StageInfo Clone() const { return *this; }

  // Each appends to its list.
  void SetBlockInfo(const std::vector<std::string>& blocks);
  void SetInitialBlock(const std::vector<std::string>& blocks);
  void SetHurdles(const std::vector<std::string>& hurdles);
  void SetGimmick(const std::vector<std::string>& gimmicks);
  void SetOptionInfo(const std::vector<std::string>& options);

  // Each reads a map, unless the text is empty.
  void SetMapTileInfo(std::string_view json);
  void SetMapBlockInfo(std::string_view json, bool is_ext);
  void SetBottomBlockInfo(std::string_view json);

  int i_StageId = 0;
  E_ModeType e_ModeType = E_ModeType::Max;
  int i_ModeCount = 0;
  std::string s_MissionIndex;
  int i_MissionCount = 0;
  int i_Star3Score = 0;
  std::vector<std::string> list_SupplyBlock;  // what the tray draws from
  std::vector<std::string> list_InitBlock;    // the first tray
  std::vector<HurdleInfo> list_Hurdle;
  std::vector<std::string> list_Gimmick;
  E_SupplyType e_SupplyType = E_SupplyType::FillFall;
  int i_ExtHeight = 0;  // supply rows
  int i_CoolTime = 0;
  int i_MapWidth = 0;
  int i_MapHeight = 0;
  int i_Difficult = 0;
  bool b_SlideOff = false;  // stones stay where they are when rows under them clear
  bool b_MakeBomb = true;
  std::optional<MapTileInfos> MapTiles;
  std::optional<MapDolInfos> MapDols;
  std::optional<MapDolInfos> MapSupplyDols;
  std::optional<BottomBlockInfos> json_BottomBlocks;
  std::vector<std::string> list_Option;
};

// The stages of one file, by id.
using StageGroup = std::map<int, StageInfo>;

}  // namespace Table
