/*
 * Builds the board from rows of tiles: the first SetInfo gathers them into a matrix, and each
 * SetInfo resets the tiles, places the nodes, lays the stage's map and then has the owner run
 * CheckEnableTile. The queries go through GetBaseTile, which answers null where there is no tile,
 * so they fall back to a neutral answer.
 */
#include "board/tile_info.h"

#include "board/player_board.h"
#include "core/game_manager.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "rules/engine/client_user.h"

// The offsets are symmetric about 0: with 8 cells, index 0 lies at -3.5 tile sizes and index 7 at
// +3.5.
float CellOffset(int index, int count) { return (index - (count - 1) * 0.5f) * GameManager::TileSize; }

BaseTile* TileLine::GetBaseTile(int x) const { return x >= 0 && x < std::ssize(Tiles) ? Tiles[x].Get() : nullptr; }

void TileLine::InitTilePos() {
  const int count = static_cast<int>(Tiles.size());
  for (int x = 0; x < count; ++x) Tiles[x]->GetNode().SetLocalPosition(CellOffset(x, count), 0);
}

void TileInfo::OnCreate() {
  Init();
  ParentBoard = GetNode().GetInParents<PlayerBoard>();
  if (!ParentBoard) GameLog::ErrorLog("부모 보드를 찾을 수 없음 : 큰일남 TileInfo");
}

// Turns rows into columns, so that a tile is reached as TileMatrix[x][y]. The matrix is kept until
// Release clears it.
void TileInfo::GatherTiles() {
  TileMatrix.assign(GameValue::BOARD_SIZE_X(), {});
  for (int x = 0; x < GameValue::BOARD_SIZE_X(); ++x) {
    for (const TileLine* line : Lines) TileMatrix[x].push_back(line->GetBaseTile(x));
  }
}

void TileInfo::SetInfo() {
  if (TileMatrix.empty()) GatherTiles();
  for (int y = 0; y < GameValue::BOARD_SIZE_Y(); ++y) {
    for (int x = 0; x < GameValue::BOARD_SIZE_X(); ++x) {
      BaseTile& tile = *TileMatrix[x][y];
      tile.Init();
      tile.SetInfo(x, y, ParentBoard);
      tile.SetActive(ParentBoard->IsValidPos(x, y));
      // Positions outside the board's shape get their coordinates and board, but neither a type
      // nor a paint.
      if (!tile.IsActive()) continue;
      tile.SetTile(GameValue::NormalTile());
      tile.SetPaintType(E_PaintType::None, true);
    }
  }
  InitTilePos();
  // Must follow the loop above, whose SetTile would otherwise put the normal type over the map's.
  SetTableInfo();
  ParentBoard->OwnerUser->CheckEnableTile();
}

void TileInfo::InitTilePos() {
  const int count = static_cast<int>(Lines.size());
  for (int y = 0; y < count; ++y) {
    Lines[y]->GetNode().SetLocalPosition(0, CellOffset(y, count));
    Lines[y]->InitTilePos();
  }
}

void TileInfo::SetTableInfo() {
  const Table::StageInfo* stage = PlayerBoard::Stage();
  if (!stage || !stage->MapTiles) return;
  for (const Table::MapTileInfo& map_tile : stage->MapTiles->Tiles) {
    // A map entry without a tile is only logged; the remaining entries are still laid.
    if (BaseTile* tile = GetBaseTile(map_tile.X, map_tile.Y)) {
      tile->SetTile(map_tile.Type);
      tile->SetMapInfo(map_tile);
    } else {
      GameLog::ErrorLog(
          Helper::GetAppendString("<color=red>스테이지 타일 위치 정보 에러 - 스테이지 : {0}, 위치 : ({1},{2})</color>",
                                  stage->i_StageId, map_tile.X, map_tile.Y));
    }
  }
  ParentBoard->CheckPushTile();
}

// The board may have taken the size of a stage that it then refused, so the matrix has the last word.
BaseTile* TileInfo::GetBaseTile(int x, int y) const {
  // The column is checked before TileMatrix[x] is read for its row count.
  if (!ParentBoard->IsValidPos(x, y) || x >= std::ssize(TileMatrix) || y >= std::ssize(TileMatrix[x])) return nullptr;
  return TileMatrix[x][y];
}

E_Ability TileInfo::GetTileAbility(int x, int y) const {
  const BaseTile* tile = GetBaseTile(x, y);
  return tile ? tile->GetTileAbility() : E_Ability::Max;
}

int TileInfo::GetTileAbilityCount(int x, int y) const {
  const BaseTile* tile = GetBaseTile(x, y);
  return tile ? tile->GetTileAbilityCount() : 0;
}

bool TileInfo::IsBroken(int x, int y, int damage) {
  // A missing tile counts as not broken, and the damage goes nowhere.
  BaseTile* tile = GetBaseTile(x, y);
  return tile && tile->IsBroken(damage);
}
