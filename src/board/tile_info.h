// The board's matrix of tiles, gathered from the rows that the layout builds.
#pragma once

#include <vector>

#include "board/base_object.h"
#include "board/base_tile.h"

class PlayerBoard;

// How far cell `index` of `count` lies from their middle, in layout units.
float CellOffset(int index, int count);

// One row; its tiles run from the left.
class TileLine final : public BaseObject {
 public:
  void OnCreate() override { Init(); }

  BaseTile* GetBaseTile(int x) const;

  // Spaces the tiles by the tile size.
  void InitTilePos();

  std::vector<Handle<BaseTile>> Tiles;
};

class TileInfo final : public BaseObject {
 public:
  void OnCreate() override;
  void Release() override { TileMatrix.clear(); }

  // Resets every tile and lays the current stage's map on them.
  void SetInfo();

  BaseTile* GetBaseTile(int x, int y) const;
  E_Ability GetTileAbility(int x, int y) const;
  int GetTileAbilityCount(int x, int y) const;
  bool IsBroken(int x, int y, int damage);

  std::vector<Handle<TileLine>> Lines;  // from the bottom
  Handle<PlayerBoard> ParentBoard;

 private:
  void GatherTiles();
  void InitTilePos();
  void SetTableInfo();

  std::vector<std::vector<Handle<BaseTile>>> TileMatrix;  // by column, then row
};
