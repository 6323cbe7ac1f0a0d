/*
 * Fills the loaders' maps from table files and answers look-ups by key. Loading goes through the
 * base class: each row is passed to a callback, which files a record or text under its key.
 * `BaseDB::Init` calls the virtual `Release`, so a loader that overrides it starts a new load with
 * empty maps. The look-ups hand out pointers into these maps, so a pointer must not be kept across
 * a `Release`, a new `Init` or, for texts, a look-up that follows a change of language.
 */
#include "data/loaders.h"

#include "core/state/my_player_prefs.h"
#include "data/game_value.h"

namespace {

template <class Map>
void AddText(Map& texts, typename Map::key_type key, const SQLiteQuery& row, std::string_view table) {
  // Checked before the text is read, so the text of a repeated key is never deciphered and cannot
  // make the load throw.
  if (texts.contains(key)) {
    GameLog::WarningLog(fmt::format("StringDB의 {}테이블에서 동일 키가 이미 로드되어 있음 : {}", table, key));
    return;
  }
  texts.emplace(std::move(key), row.GetString("s_Local"));
}

}  // namespace

const Table::ExploreMatchInfo* ExploreMatchDB::GetInfo(int level) const {
  // `upper_bound` finds the first entry level above `level`, and the record before it is the
  // match. With entry levels 1, 10 and 20, level 15 finds 20 and steps back to 10. Level 0 finds
  // the first record and gives null, as does an empty map.
  const auto above = GetAll().upper_bound(level);
  return above == GetAll().begin() ? nullptr : &std::prev(above)->second;
}

bool GameValueDB::Init() {
  return BaseDB::Init() && ReadFile("gamevaluedb", [](const SQLiteQuery& row) {
           const std::string key = row.GetString("s_Index");
           GameValue::SetInfo(key, row.GetArrayString("sa_Value"));
         });
}

template <class Function>
void zFuncDB::ReadKind(std::string_view file) {
  ReadFile(file, [this](const SQLiteQuery& row) {
    const int index = row.GetInt("i_Index");
    // All kinds share this one map, so an index must be unique across their files, not just within
    // one.
    if (dic_Item.contains(index)) {
      GameLog::WarningLog(fmt::format("{} : {}", kDuplicateRow, index));
      return;
    }
    auto function = std::make_unique<Function>();
    // Filled before it is stored: a row that throws leaves no half-read function in the map.
    function->SetInfo(index, row);
    dic_Item.emplace(index, std::move(function));
  });
}

bool zFuncDB::Init() {
  BaseDB::Init();
  // The order decides who keeps an index that occurs in two files: the one read earlier.
  ReadKind<Table::zFuncBomb>("zFuncBombDB");
  ReadKind<Table::zFuncTurn>("zfuncturndb");
  ReadKind<Table::zFuncTime>("zFuncTimeDB");
  ReadKind<Table::zFuncExp>("zFuncExpDB");
  ReadKind<Table::zFuncMoney>("zFuncMoneyDB");
  ReadKind<Table::zFuncPaint>("zFuncPaintDB");
  ReadKind<Table::zFuncRandBox>("zFuncRandBoxDB");
  ReadKind<Table::zFuncSkillGauge>("zfuncskillgaugedb");
  return true;
}

void zFuncDB::Release() {
  BaseDB::Release();
  dic_Item.clear();
}

const Table::zFunc* zFuncDB::GetInfo(int index) const {
  // The map holds owning pointers, so the search yields a pointer to a `unique_ptr`, which is
  // unwrapped only when found.
  const auto* function = FindRecord(dic_Item, index);
  return function ? function->get() : nullptr;
}

bool StringDB::Init() {
  BaseDB::Init();
  // Stored before the file is opened. If the file is missing, later look-ups see an unchanged
  // language and return null instead of trying the file again each time.
  e_LocalLang = MyPlayerPrefs::Language();
  // Opened by hand rather than with `ReadFile`, because two tables are read from the one file
  // before it is closed.
  ReadSqliteDB(fmt::format("stringdb_{}", EnumName(e_LocalLang)));
  if (!DB) return false;
  ReadRows("string", [this](const SQLiteQuery& row) {
    // Folded to lower case here and again in `GetInfo`, so "Title" and "TITLE" are one key and the
    // second row is skipped.
    AddText(dic_ByString, Helper::ToLower(row.GetString("s_Index")), row, "StringInfo");
  });
  ReadRows("integer", [this](const SQLiteQuery& row) { AddText(dic_ByInt, row.GetInt("i_Index"), row, "IndexInfo"); });
  DB.reset();
  return true;
}

void StringDB::Release() {
  BaseDB::Release();
  dic_ByString.clear();
  dic_ByInt.clear();
}

void StringDB::FollowLanguage() {
  if (e_LocalLang != MyPlayerPrefs::Language()) Init();
}

const std::string* StringDB::GetInfo(std::string_view key) {
  FollowLanguage();
  return FindRecord(dic_ByString, Helper::ToLower(key));
}

const std::string* StringDB::GetInfo(int key) {
  FollowLanguage();
  return FindRecord(dic_ByInt, key);
}

void StageGroupDB::Release() {
  BaseDB::Release();
  dic_StageGroupInfo.clear();
}

std::string StageGroupDB::GetGroupName(E_StageGroupType type, int number) {
  switch (type) {
    // Pads to at least three digits: 7 gives "sc007" and 1234 gives "sc1234".
    case E_StageGroupType::ScoreMode: return fmt::format("sc{:03}", number);
    case E_StageGroupType::CollectMode: return fmt::format("co{:03}", number);
    case E_StageGroupType::ExploreMode: return fmt::format("ex{:03}", number);
    default: return {};
  }
}

bool StageGroupDB::LoadTable(std::string_view name) {
  if (name.empty()) return false;
  if (dic_StageGroupInfo.contains(name)) return true;
  // Collected in a local group and stored only after the whole file was read, so a failure or a
  // throw leaves no partial group that the check above would take for a loaded one.
  Table::StageGroup stages;
  const auto add_stage = [&](const SQLiteQuery& row) { AddRecord(stages, row, "이미 동일 id의 스테이지가 있음"); };
  if (!ReadFile(name, add_stage)) return false;
  dic_StageGroupInfo.emplace(name, std::move(stages));
  return true;
}

const Table::StageInfo* StageGroupDB::GetInfo(std::string_view name, int stage_id) const {
  const Table::StageGroup* group = GetGroupInfo(name);
  return group ? FindRecord(*group, stage_id) : nullptr;
}
