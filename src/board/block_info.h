// The board's stone factory. It lays the stones of the stage map, the supply rows and the saved game, each by its own
// rules of creation, and spawns the stones' views. A refusal is logged and answered with false or null.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/base_object.h"
#include "core/types/pos.h"
#include "data/records/stage.h"

class BaseDol;
class PlayerBoard;

class BlockInfo final : public BaseObject {
 public:
  void OnCreate() override;

  // Lays the stage's map stones, or the saved ones of an unfinished endless game.
  void SetInfo();

  // A map stone, or with `target_row` a supply stone.
  bool CreateMapBlock(const Table::MapDolInfo& entry, bool firm, std::optional<int> target_row = std::nullopt);

  // A stone of the saved game.
  bool CreateInstantMapBlock(POS cell, std::string_view dol, std::string_view capsule, bool firm);

  // A remembered stone at that cell, or at its own when x or y is negative.
  BaseDol* CreateRecalDol(const Table::MapDolInfo* entry, bool firm, int x, int y, bool is_recall);

  // The view alone; the board engine calls it for each stone that it registers.
  BaseDol* CreateDol(std::string_view dol, int x, int y, bool firm);

  // The stone that an entry gives this time, after its random change and the stone's own choice of a target.
  static std::string ChooseKind(const Table::MapDolInfo& entry);

  static bool IsPlacedAtRandom(const Table::MapDolInfo& entry) { return entry.RandPos || entry.RandBoard; }

  Handle<PlayerBoard> ParentBoard;

 private:
  void LayMap(const Table::StageInfo& stage);
  bool PassesGates(const Table::MapDolInfo& entry);
  std::optional<POS> ChoosePlace(const Table::MapDolInfo& entry, int row);
  void Equip(BaseDol& dol, const Table::MapDolInfo& entry);
};
