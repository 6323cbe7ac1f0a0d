// The player's collection, an entry for each row of the collection table, and the two quick slots for skills.
// Every change made here is stored at once. Entries are removed only by Init(), so a pointer to one stays good until
// the next start.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "data/enums.h"

namespace Table {
struct BuffInfo;
struct CapsuleInfo;
struct CollectionInfo;
struct DolInfo;
struct GimmickInfo;
struct SkillInfo;
}  // namespace Table

class MyCollection {
 public:
  static constexpr int kLockedLevel = -1;

  struct Collection {
    // Stays empty when the table has no such row.
    Collection(int index, int level, int pieces);

    bool IsMaxLevel() const;
    bool IsEnableLevelUp() const;

    // What the next level takes; 0 when there is none.
    int LevelMaxPieceCount() const;
    int LevelUpCost() const;

    // True when the entry was not owned before.
    bool AddPiece(int count);
    void SetInfo(int level, int pieces);

    int i_Index = 0;
    int i_Level = 0;  // -1 locked, 0 not owned
    int i_PieceCount = 0;
    bool IsNew = false;

    // The entry's row, and the rows of what it applies to.
    const Table::CollectionInfo* TableInfo = nullptr;
    const Table::SkillInfo* TableSelectSkillInfo = nullptr;
    const Table::SkillInfo* TableAutoSkillInfo = nullptr;
    const Table::DolInfo* TableDolInfo = nullptr;
    const Table::GimmickInfo* TableGimmickInfo = nullptr;
    const Table::BuffInfo* TableBuffInfo = nullptr;
    const Table::CapsuleInfo* TableCapsuleInfo = nullptr;
  };

  // After the tables have been read.
  static void Init();

  // The store

  static void LoadList();
  static void SaveList();

  // Adds an entry for every row that has none, and saves.
  static void InitCollectInfo();

  // Entries

  static Collection* GetInfo(int index);
  static Collection* GetInfoByObject(std::string_view apply_key);
  static Collection* GetInfoBySkill(int skill_index);
  static Collection* GetInfoByBuff(E_AccountBuff buff);

  static void UpdateInfo(int index, int level, int pieces);
  static void AddPieceInfo(int index, int pieces);

  static bool GetIsLevelupEnable();
  static bool IsNewDol();

  // Quick slots, 0 and 1; each holds a collection index, or 0

  static int GetQuickSlotInfo(int slot);
  static void SetQuickSlotInfo(int index, int slot);
  static void ReleaseQuickSlotInfo(int slot);
  static void SaveQuickSlotInfo();
  static bool GetIsEquipedSkill(int index);

  // Whether a skill is owned while both slots are empty.
  static bool IsEquipSkillDol();

  // Every entry, in the stored order.
  static inline std::deque<Collection> dic_Collection;

 private:
  static Collection* AddNew(int index, int level, int pieces, bool loading);
  static void StoreChange(const Collection& entry);

  static inline std::array<int, 2> QuickSlot{};

  // Collection indexes by what the entry applies to.
  static inline std::map<int, int> dic_Skill;
  static inline std::map<E_AccountBuff, int> dic_Buff;
  static inline std::map<std::string, int, std::less<>> dic_Object;
};
