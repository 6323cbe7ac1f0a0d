/*
 * Routes each look-up to the loader that holds the kind of record asked for. Init() empties the
 * loaders and reads them again, while stage groups come in later through LoadStageGroup() and must
 * be there before GetStageInfo() can find them. Most look-ups are one call to a loader. Those
 * whose miss is worth a log entry pass through Reported() or FindOrReport(), which hand on the
 * same pointer and differ only in how they treat an empty key.
 */
#include "data/table_manager.h"

#include <fmt/format.h>

#include "data/loaders.h"

namespace {

// KeyText() turns keys of different types into texts, which are then joined: a type, a number and
// a stage id appear as three values with commas between them. At least one key is needed, because
// the array can't be empty.
template <class... Keys>
std::string MissingMessage(std::string_view look_up, const Keys&... keys) {
  const std::string texts[] = {KeyText(keys)...};
  return fmt::format("테이블 정보가 없음 : {}() - {}", look_up, fmt::join(texts, ", "));
}

// Passes `record` on, with an error in the log when it is null.
template <class Record, class... Keys>
const Record* Reported(const Record* record, std::string_view look_up, const Keys&... keys) {
  // The message is put together only on a miss, so a look-up that succeeds pays nothing for it.
  if (!record) GameLog::ErrorLog(MissingMessage(look_up, keys...));
  return record;
}

// For text keys, where an empty key means that nothing was asked for: it gives null without a
// search and without a log entry.
template <class Record>
const Record* FindOrReport(const RecordDB<std::string, Record>& loader, std::string_view key,
                           std::string_view look_up) {
  return key.empty() ? nullptr : Reported(loader.GetInfo(key), look_up, key);
}

}  // namespace

// Defined here and only declared in the header, so that code which includes the header does not
// depend on the loaders.
struct TableManager::Loaders {
  // The loaders that keep records, in the order in which they are read.
  std::vector<BaseDB*> AtStart() {
    // Init() and Release() both walk this list. A new loader needs an entry here as well as a
    // member below, or it is neither read nor emptied. The stage groups are left out because they
    // are read on demand. The pointers lead into this object and hold as long as it does.
    return {&m_StringDB,     &m_BlockDB,        &m_DolDB,        &m_CapsuleDB, &m_TileDB,  &m_FuncDB,
            &m_GimmickDB,    &m_MissionDB,      &m_EnumPrefabDB, &m_NeonDB,    &m_SkillDB, &m_GoodsDB,
            &m_SkillItemDB,  &m_TutorialDB,     &m_PackageDB,    &m_GuideDB,   &m_ShopDB,  &m_SoundDB,
            &m_CollectionDB, &m_ExploreMatchDB, &m_ExploreDB,    &m_BuffDB};
  }

  // Not in AtStart(): Init() reads it by a call of its own, ahead of the others.
  GameValueDB m_GameValueDB;
  StringDB m_StringDB;
  BlockDB m_BlockDB{"blockdb"};
  DolDB m_DolDB{"DolDB", "이미 동일한 돌이 있음.. 확인요망"};
  CapsuleDB m_CapsuleDB{"CapsuleDB"};
  TileDB m_TileDB{"TileDB"};
  zFuncDB m_FuncDB;
  GimmickDB m_GimmickDB{"gimmickdb"};
  MissionDB m_MissionDB{"missiondb"};
  EnumPrefabDB m_EnumPrefabDB{"enumprefabdb"};
  NeonDB m_NeonDB{"neondb"};
  SkillDB m_SkillDB{"skilldb"};
  GoodsDB m_GoodsDB{"goodsdb"};
  SkillItemDB m_SkillItemDB{"itemskilldb"};
  TutorialDB m_TutorialDB{"tutorialdb"};
  PackageDB m_PackageDB{"packagedb"};
  GuideDB m_GuideDB{"guidedb"};
  ShopDB m_ShopDB{"shopdb"};
  SoundDB m_SoundDB{"sounddb"};
  CollectionDB m_CollectionDB{"CollectionDB", "이미 동일한 Collection이 있음.. 확인요망"};
  ExploreMatchDB m_ExploreMatchDB{"explorematchdb"};
  ExploreDB m_ExploreDB{"exploredb"};
  BuffDB m_BuffDB{"buffdb"};
  StageGroupDB m_StageGroupDB;
};

TableManager::TableManager() : loaders_(std::make_unique<Loaders>()) {}

// Defaulted here and not in the header, because unique_ptr can delete Loaders only where the type
// is complete.
TableManager::~TableManager() = default;

void TableManager::Init() {
  // Clears the old records first, so that a second Init() does not read on top of them. Pointers
  // handed out earlier end here. InitService() has to follow, since Release() also runs the
  // release of the singleton base.
  Release();
  InitService("TableManager");

  loaders_->m_GameValueDB.Init();
  for (BaseDB* loader : loaders_->AtStart()) loader->Init();
}

void TableManager::Release() {
  for (BaseDB* loader : loaders_->AtStart()) loader->Release();
  // Loaded stage groups go as well, so after another Init() a round has to load its group again.
  loaders_->m_StageGroupDB.Release();
  MonoSingleton::Release();
}

const Table::BlockInfo* TableManager::GetBlockInfo(std::string_view block) const {
  return FindOrReport(loaders_->m_BlockDB, block, "GetBlockInfo");
}

const Table::DolInfo* TableManager::GetDolInfo(std::string_view dol) const {
  return FindOrReport(loaders_->m_DolDB, dol, "GetDolInfo");
}

const Table::CapsuleInfo* TableManager::GetCapsuleInfo(std::string_view capsule) const {
  return FindOrReport(loaders_->m_CapsuleDB, capsule, "GetCapsuleInfo");
}

const Table::TileInfo* TableManager::GetTileInfo(std::string_view tile) const {
  return FindOrReport(loaders_->m_TileDB, tile, "GetTileInfo");
}

const Table::GimmickInfo* TableManager::GetGimmickInfo(std::string_view gimmick) const {
  return FindOrReport(loaders_->m_GimmickDB, gimmick, "GetGimmickInfo");
}

const Table::MissionInfo* TableManager::GetMissionInfo(std::string_view mission) const {
  return FindOrReport(loaders_->m_MissionDB, mission, "GetMissionInfo");
}

const Table::zFunc* TableManager::GetFuncInfo(int index) const {
  // A number has no empty form, so index 0 is logged like any other when it is not found.
  return Reported(loaders_->m_FuncDB.GetInfo(index), "GetItemInfo", index);
}

const Table::EnumPrefabInfo* TableManager::GetEnumPerfabInfo(std::string_view member) const {
  // An empty member name gives null without a search, and a name that is not found stays out of
  // the log.
  return member.empty() ? nullptr : loaders_->m_EnumPrefabDB.GetInfo(member);
}

const Table::NeonInfo* TableManager::GetNeonInfo(std::string_view neon) const {
  return neon.empty() ? nullptr : loaders_->m_NeonDB.GetInfo(neon);
}

const Table::SkillInfo* TableManager::GetSkillInfo(int index) const { return loaders_->m_SkillDB.GetInfo(index); }

const Table::GoodsInfo* TableManager::GetGoodsInfo(int index) const { return loaders_->m_GoodsDB.GetInfo(index); }

const Table::SkillItemInfo* TableManager::GetSkillItemInfo(int index) const {
  return loaders_->m_SkillItemDB.GetInfo(index);
}

const Table::TutorialInfo* TableManager::GetTutorialInfo(int step) const {
  return loaders_->m_TutorialDB.GetInfo(step);
}

const Table::PackageInfo* TableManager::GetPackageInfo(int index) const { return loaders_->m_PackageDB.GetInfo(index); }

const Table::GuideInfo* TableManager::GetGuideInfo(int match_index) const {
  return loaders_->m_GuideDB.GetInfo(match_index);
}

const Table::ShopInfo* TableManager::GetShopInfo(int index) const { return loaders_->m_ShopDB.GetInfo(index); }

const Table::SoundInfo* TableManager::GetSoundInfo(E_SoundIndex index) const {
  return loaders_->m_SoundDB.GetInfo(index);
}

const Table::CollectionInfo* TableManager::GetCollectionInfo(int index) const {
  return loaders_->m_CollectionDB.GetInfo(index);
}

const Table::ExploreInfo* TableManager::GetExploreInfo(int index) const { return loaders_->m_ExploreDB.GetInfo(index); }

const Table::BuffInfo* TableManager::GetBuffInfo(int index) const { return loaders_->m_BuffDB.GetInfo(index); }

const Table::ExploreMatchInfo* TableManager::GetExploreMatchInfo(int level) const {
  return loaders_->m_ExploreMatchDB.GetInfo(level);
}

// Gives the loader's own map and not a copy, so a reference to it must not be used across Init()
// or Release().
const std::map<int, Table::CollectionInfo, std::less<>>& TableManager::GetCollectionAllInfo() const {
  return loaders_->m_CollectionDB.GetAll();
}

const std::map<std::string, Table::CapsuleInfo, std::less<>>& TableManager::GetCapsuleAllInfo() const {
  return loaders_->m_CapsuleDB.GetAll();
}

const std::map<std::string, Table::GimmickInfo, std::less<>>& TableManager::GetGimmickAllInfo() const {
  return loaders_->m_GimmickDB.GetAll();
}

// A missing text is only a warning, and the caller gets an empty string. A key such as "250" that
// reads as a number gives the empty string without the warning.
std::string TableManager::GetString(std::string_view key) {
  if (key.empty()) return {};
  if (const std::string* text = loaders_->m_StringDB.GetInfo(key)) return *text;
  // Labels that show a figure pass it as their key.
  if (int number = 0; !Helper::GetIsIntByString(key, number)) GameLog::WarningLog(MissingMessage("GetString", key));
  return {};
}

std::string TableManager::GetString(int key) {
  if (const std::string* text = loaders_->m_StringDB.GetInfo(key)) return *text;
  // Key 0 counts as no key, so it is searched for like the rest but causes no warning.
  if (key != 0) GameLog::WarningLog(MissingMessage("GetString", key));
  return {};
}

bool TableManager::LoadStageGroup(std::string_view group) { return loaders_->m_StageGroupDB.LoadTable(group); }

// Type and number are turned into the group's name, the same one that the look-ups below use. A
// group loaded through either form can thus be found through both.
bool TableManager::LoadStageGroup(E_StageGroupType type, int number) {
  return LoadStageGroup(StageGroupDB::GetGroupName(type, number));
}

const Table::StageGroup* TableManager::GetStageGroupInfo(std::string_view group) const {
  return group.empty() ? nullptr : Reported(loaders_->m_StageGroupDB.GetGroupInfo(group), "GetStageGroupInfo", group);
}

const Table::StageGroup* TableManager::GetStageGroupInfo(E_StageGroupType type, int number) const {
  // The search goes by name, but the log shows the type and number that the caller gave.
  const std::string group = StageGroupDB::GetGroupName(type, number);
  return Reported(loaders_->m_StageGroupDB.GetGroupInfo(group), "GetStageGroupInfo", type, number);
}

// An empty group name is not let through silently here, unlike in GetStageGroupInfo(): it is
// reported with the stage id.
const Table::StageInfo* TableManager::GetStageInfo(std::string_view group, int stage_id) const {
  return Reported(loaders_->m_StageGroupDB.GetInfo(group, stage_id), "GetStageInfo", group, stage_id);
}

const Table::StageInfo* TableManager::GetStageInfo(E_StageGroupType type, int number, int stage_id) const {
  const std::string group = StageGroupDB::GetGroupName(type, number);
  return Reported(loaders_->m_StageGroupDB.GetInfo(group, stage_id), "GetStageInfo", type, number, stage_id);
}
