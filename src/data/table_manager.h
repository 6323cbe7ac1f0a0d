// Owns the game's tables and answers look-ups by key. Init() reads them all but the stage groups, which are read when
// a round first needs them. A look-up gives the shared record, good until the next Init() or Release(), or null.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "data/records/functions.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/records/skills.h"
#include "data/records/stage.h"

class TableManager final : public MonoSingleton<TableManager> {
 public:
  TableManager();
  ~TableManager() override;

  // A missing file leaves its table empty. A broken row throws, naming its file and column.
  void Init() override;
  void Release() override;

  // These log an error for a key that is neither empty nor found.
  const Table::BlockInfo* GetBlockInfo(std::string_view block) const;
  const Table::DolInfo* GetDolInfo(std::string_view dol) const;
  const Table::CapsuleInfo* GetCapsuleInfo(std::string_view capsule) const;
  const Table::TileInfo* GetTileInfo(std::string_view tile) const;
  const Table::GimmickInfo* GetGimmickInfo(std::string_view gimmick) const;
  const Table::MissionInfo* GetMissionInfo(std::string_view mission) const;
  const Table::zFunc* GetFuncInfo(int index) const;

  // These are silent.
  const Table::EnumPrefabInfo* GetEnumPerfabInfo(std::string_view member) const;
  const Table::NeonInfo* GetNeonInfo(std::string_view neon) const;
  const Table::SkillInfo* GetSkillInfo(int index) const;
  const Table::GoodsInfo* GetGoodsInfo(int index) const;
  const Table::SkillItemInfo* GetSkillItemInfo(int index) const;
  const Table::TutorialInfo* GetTutorialInfo(int step) const;
  const Table::PackageInfo* GetPackageInfo(int index) const;
  const Table::GuideInfo* GetGuideInfo(int match_index) const;
  const Table::ShopInfo* GetShopInfo(int index) const;
  const Table::SoundInfo* GetSoundInfo(E_SoundIndex index) const;
  const Table::CollectionInfo* GetCollectionInfo(int index) const;
  const std::map<int, Table::CollectionInfo, std::less<>>& GetCollectionAllInfo() const;
  const std::map<std::string, Table::CapsuleInfo, std::less<>>& GetCapsuleAllInfo() const;
  const std::map<std::string, Table::GimmickInfo, std::less<>>& GetGimmickAllInfo() const;
  const Table::ExploreInfo* GetExploreInfo(int index) const;
  const Table::BuffInfo* GetBuffInfo(int index) const;

  // The run with the highest entry level that is not above `level`.
  const Table::ExploreMatchInfo* GetExploreMatchInfo(int level) const;

  // The text in the stored language; empty when there is none. Text keys match in any letter case.
  std::string GetString(std::string_view key);
  std::string GetString(int key);

  // Reads a stage group unless it is in memory already. False when it cannot be had.
  bool LoadStageGroup(std::string_view group);
  bool LoadStageGroup(E_StageGroupType type, int number);

  // These find only what is loaded, and log an error otherwise.
  const Table::StageGroup* GetStageGroupInfo(std::string_view group) const;
  const Table::StageGroup* GetStageGroupInfo(E_StageGroupType type, int number) const;
  const Table::StageInfo* GetStageInfo(std::string_view group, int stage_id) const;
  const Table::StageInfo* GetStageInfo(E_StageGroupType type, int number, int stage_id) const;

 private:
  struct Loaders;
  std::unique_ptr<Loaders> loaders_;
};
