// The loaders: each reads its file into a map of records by key. The first row of a key wins; later ones are skipped
// with a warning.
#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/types/language.h"
#include "core/util/game_log.h"
#include "data/reader/base_db.h"
#include "data/records/functions.h"
#include "data/records/meta.h"
#include "data/records/pieces.h"
#include "data/records/skills.h"
#include "data/records/stage.h"

inline constexpr std::string_view kDuplicateRow = "이미 동일한 정보가 있음";

// A key as the log shows it.
template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (NamedEnum<Key>) {
    return std::string(EnumName(key));
  } else {
    return fmt::format("{}", key);
  }
}

// Adds the record that `row` stands on to `records`, unless its key is taken.
template <class Map>
void AddRecord(Map& records, const SQLiteQuery& row, std::string_view duplicate_message) {
  using Key = typename Map::key_type;
  using Record = typename Map::mapped_type;

  Key key;
  if constexpr (NamedEnum<Key>) {
    key = row.GetEnum<Key>(Record::s_Keys[0]);
  } else if constexpr (std::is_integral_v<Key>) {
    key = row.GetInt(Record::s_Keys[0]);
  } else {
    key = row.GetString(Record::s_Keys[0]);
  }
  if (records.contains(key)) {
    GameLog::WarningLog(fmt::format("{} : {}", duplicate_message, KeyText(key)));
    return;
  }
  Record record;
  record.SetInfo(key, row);
  records.emplace(std::move(key), std::move(record));
}

// The value under `key`, or null.
template <class Map, class Key>
const typename Map::mapped_type* FindRecord(const Map& records, const Key& key) {
  const auto found = records.find(key);
  return found == records.end() ? nullptr : &found->second;
}

// The loader of a plain table: one file, one kind of record.
template <class Key, class Record>
class RecordDB : public BaseDB {
 public:
  using Map = std::map<Key, Record, std::less<>>;

  explicit RecordDB(std::string_view file, std::string_view duplicate_message = kDuplicateRow)
      : file_(file), duplicate_message_(duplicate_message) {}

  bool Init() override {
    return BaseDB::Init() &&
           ReadFile(file_, [this](const SQLiteQuery& row) { AddRecord(records_, row, duplicate_message_); });
  }

  void Release() override {
    BaseDB::Release();
    records_.clear();
  }

  const Record* GetInfo(const auto& key) const { return FindRecord(records_, key); }
  const Map& GetAll() const { return records_; }

 private:
  std::string_view file_;
  std::string_view duplicate_message_;
  Map records_;
};

using BlockDB = RecordDB<std::string, Table::BlockInfo>;
using DolDB = RecordDB<std::string, Table::DolInfo>;
using CapsuleDB = RecordDB<std::string, Table::CapsuleInfo>;
using TileDB = RecordDB<std::string, Table::TileInfo>;
using GimmickDB = RecordDB<std::string, Table::GimmickInfo>;
using MissionDB = RecordDB<std::string, Table::MissionInfo>;
using EnumPrefabDB = RecordDB<std::string, Table::EnumPrefabInfo>;
using NeonDB = RecordDB<std::string, Table::NeonInfo>;
using SkillDB = RecordDB<int, Table::SkillInfo>;
using GoodsDB = RecordDB<int, Table::GoodsInfo>;
using SkillItemDB = RecordDB<int, Table::SkillItemInfo>;
using TutorialDB = RecordDB<int, Table::TutorialInfo>;
using PackageDB = RecordDB<int, Table::PackageInfo>;
using GuideDB = RecordDB<int, Table::GuideInfo>;
using ShopDB = RecordDB<int, Table::ShopInfo>;
using SoundDB = RecordDB<E_SoundIndex, Table::SoundInfo>;
using CollectionDB = RecordDB<int, Table::CollectionInfo>;
using ExploreDB = RecordDB<int, Table::ExploreInfo>;
using BuffDB = RecordDB<int, Table::BuffInfo>;

class ExploreMatchDB final : public RecordDB<int, Table::ExploreMatchInfo> {
 public:
  using RecordDB::RecordDB;

  // The record with the highest entry level that is not above `level`.
  const Table::ExploreMatchInfo* GetInfo(int level) const;
};

// Keeps no records: its rows go to GameValue, where the last row of a key wins.
class GameValueDB final : public BaseDB {
 public:
  static constexpr std::string_view str_Keys[] = {"s_Index", "sa_Value"};

  bool Init() override;
};

// The functions of all eight kinds, from a file each.
class zFuncDB final : public BaseDB {
 public:
  bool Init() override;
  void Release() override;

  const Table::zFunc* GetInfo(int index) const;

 private:
  template <class Function>
  void ReadKind(std::string_view file);

  std::map<int, std::unique_ptr<Table::zFunc>> dic_Item;
};

// The texts of one language. A look-up that finds the stored language changed reads the new one first.
class StringDB final : public BaseDB {
 public:
  bool Init() override;
  void Release() override;

  const std::string* GetInfo(std::string_view key);
  const std::string* GetInfo(int key);

 private:
  void FollowLanguage();

  std::unordered_map<std::string, std::string> dic_ByString;  // keys in lower case
  std::unordered_map<int, std::string> dic_ByInt;
  E_Language e_LocalLang = E_Language::Kor;
};

// The stage groups that have been asked for, by name.
class StageGroupDB final : public BaseDB {
 public:
  void Release() override;

  // Empty for a kind that names no group.
  static std::string GetGroupName(E_StageGroupType type, int number);

  // A group that fails to load is not remembered.
  bool LoadTable(std::string_view name);

  const Table::StageGroup* GetGroupInfo(std::string_view name) const { return FindRecord(dic_StageGroupInfo, name); }
  const Table::StageInfo* GetInfo(std::string_view name, int stage_id) const;

 private:
  std::map<std::string, Table::StageGroup, std::less<>> dic_StageGroupInfo;
};
