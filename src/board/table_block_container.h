// The queue of the blocks that the player is offered; its front entries are the tray. It is filled from a shuffled
// pool: the stage's supply blocks, and the hurdle blocks that join them as rows are cleared.
//
// A picker answers a block id, or the empty text when it has none. An id without a record never becomes an entry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/direction.h"
#include "data/records/pieces.h"
#include "data/records/stage.h"

class TableBlockContainer {
 public:
  using BlockList = std::vector<std::string>;

  struct NextInfo {
    const std::string& DolIndex() const { return s_ChangeDolIndex.empty() ? Info.s_DolIndex : s_ChangeDolIndex; }

    std::string strBlock;
    Table::BlockShapeDol Info;
    std::string s_ChangeDolIndex;  // a stone that a skill has put in place of the block's own
  };

  // The pool

  // Builds pool and queue for the current stage, or for the given one.
  static void SetInfo();
  static void SetInfo(const Table::StageInfo* stage);
  static void Reset();
  static void SetBlockList(const BlockList& blocks);
  static void ReSetBlockList();
  static void SetBlockHudleList(const std::vector<Table::HurdleInfo>& hurdles);
  static void HurdleCheck(int line_count);
  static const BlockList& GetFullList() { return list_FullBlock; }

  // Pickers

  static std::string GetRandomizedBlock();
  static std::string GetOrderBlock();
  static std::string GetRandomFullBlock();
  static std::string GetRandomHardBlock();
  static std::string GetRandomEasyBlock();
  static std::string GetFailSupportBlock();

  // Reading the queue. A lone entry stands in the middle slot. An entry's address is good until the queue changes.

  static int GetNextCount() { return static_cast<int>(list_Next.size()); }
  static NextInfo* GetNextBlockInfo(int slot);
  static E_ShapeType GetCurrentShapeType(int slot);
  static bool GetIsSingleBlock(int slot);

  // Changing the queue

  static void ChangeDolInfo(int slot, std::string_view dol);

  // Puts the block at the front.
  static NextInfo* InstantNextInfo(std::string_view block);

  // Drops the first entries, fills up and has the tray rebuilt.
  static void ShiftBlockQ(int count);

  // Each replaces one entry and has its slot redrawn.
  static void ShiftNextBlock(int slot);
  static void ChangeCurrentBlock(std::string_view block, int slot, E_Direction direction);
  static void ChangeCurrentBlock(bool single);

  // Puts the block second; while the tray is being rebuilt, not until that is done.
  static void InsertBlock(std::string_view block);
  static void UpdateUI();

  static inline bool IsNextBlockPlay = false;  // the tray is being rebuilt

 private:
  static std::optional<NextInfo> MakeEntry(std::string_view block);
  static bool Insert(int index, std::string_view block);
  static bool Replace(int index, std::string_view block);
  static void FillUp();
  static void EndShift();

  static inline BlockList list_FullBlock;
  static inline BlockList list_HardBlock;
  static inline BlockList list_EasyBlock;
  static inline std::map<int, BlockList> dic_listBlockHurdle;  // by cleared rows
  static inline int i_OrderIndex = 0;
  static inline float f_FailSupportRate = 0;
  static inline std::string (*GetNextBlock)() = nullptr;
  static inline std::vector<NextInfo> list_Next;
  static inline BlockList list_InsertBlockReservation;
};
