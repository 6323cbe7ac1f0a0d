/*
 * Turns one stage row of the database into a StageInfo. SetInfo() takes the query's columns and
 * hands the lists and the JSON maps to the small setters below it. The list setters add to what is
 * there, while the map setters replace a map only when there is text for it. A record is therefore
 * meant to be filled once, from its default state.
 */
#include "data/records/stage.h"

#include "core/util/fx_json.h"
#include "data/reader/sqlite_db.h"

namespace Table {
namespace {

void Append(std::vector<std::string>& list, const std::vector<std::string>& items) {
  list.insert(list.end(), items.begin(), items.end());
}

// An empty text leaves the optional as it was, so a stage without the map keeps nullopt, which
// differs from a map that was read but holds no entries.
template <class Map>
void ReadMap(std::optional<Map>& map, std::string_view json) {
  if (!json.empty()) map = FXJson::Read<Map>(json);
}

}  // namespace

// Only the figure counts here: "H3" and "V3" both give 3. An empty or unknown text gives 1, the
// stone alone.
int MapDolInfo::GroupCloneCount() const {
  if (GroupClone == "H2" || GroupClone == "V2") return 2;
  if (GroupClone == "H3" || GroupClone == "V3") return 3;
  if (GroupClone == "H4" || GroupClone == "V4") return 4;
  return 1;
}

void HurdleInfo::SetInfo(const std::vector<std::string>& parts) {
  // The parts {"10", "A"} give a line count of 10 and the block "A".
  if (parts.size() != 2) return;
  i_LineCount = Helper::GetIntByString(parts[0]);
  s_HurdleBlock = parts[1];
}

void StageInfo::SetInfo(int key, const SQLiteQuery& query) {
  i_StageId = key;
  e_ModeType = query.GetEnum<E_ModeType>("e_PlayMode");
  i_ModeCount = query.GetInt("i_ModeCount");
  s_MissionIndex = query.GetString("s_MissionType");
  i_MissionCount = query.GetInt("i_MissionCount");
  i_Star3Score = query.GetInt("i_Star3Score");
  // These setters append, so a second SetInfo() on the same record would double its lists.
  SetBlockInfo(query.GetArrayString("sa_ShapeSets"));
  SetInitialBlock(query.GetArrayString("sa_InitialShapes"));
  SetHurdles(query.GetArrayString("sa_Hurdle"));
  SetGimmick(query.GetArrayString("sa_Gimmicks"));
  e_SupplyType = query.GetEnum<E_SupplyType>("e_ExtType");
  i_ExtHeight = query.GetInt("i_ExtHeight");
  i_CoolTime = query.GetInt("i_CoolTime");
  i_MapWidth = query.GetInt("i_MapWidth");
  i_MapHeight = query.GetInt("i_MapHeight");
  i_Difficult = query.GetInt("i_Difficult");
  b_SlideOff = query.GetBool("b_SlideOff");
  b_MakeBomb = query.GetBool("b_MakeBomb");
  SetMapTileInfo(query.GetString("json_Tiles"));
  SetMapBlockInfo(query.GetString("json_Blocks"), false);
  SetMapBlockInfo(query.GetString("json_ExtBlocks"), true);
  SetBottomBlockInfo(query.GetString("json_BottomBlocks"));
  SetOptionInfo(query.GetArrayString("ea_Options"));
}

void StageInfo::SetBlockInfo(const std::vector<std::string>& blocks) { Append(list_SupplyBlock, blocks); }
void StageInfo::SetInitialBlock(const std::vector<std::string>& blocks) { Append(list_InitBlock, blocks); }
void StageInfo::SetGimmick(const std::vector<std::string>& gimmicks) { Append(list_Gimmick, gimmicks); }
void StageInfo::SetOptionInfo(const std::vector<std::string>& options) { Append(list_Option, options); }

void StageInfo::SetHurdles(const std::vector<std::string>& hurdles) {
  // Each entry is built in place at the end of the list and then filled from its own text, split
  // at the colon.
  for (const std::string& hurdle : hurdles) list_Hurdle.emplace_back().SetInfo(Helper::GetArrayString(hurdle, ':'));
}

void StageInfo::SetMapTileInfo(std::string_view json) { ReadMap(MapTiles, json); }
// Board and supply rows share one JSON form, so the flag only picks which of the two maps is
// filled.
void StageInfo::SetMapBlockInfo(std::string_view json, bool is_ext) { ReadMap(is_ext ? MapSupplyDols : MapDols, json); }
void StageInfo::SetBottomBlockInfo(std::string_view json) { ReadMap(json_BottomBlocks, json); }

}  // namespace Table
