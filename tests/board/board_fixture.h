// A running endless game whose board a test rebuilds from a stage of its own.
#pragma once

#include "board/pieces/base_dol.h"
#include "board/player_board.h"
#include "data/game_value.h"
#include "support/played_game.h"

class BoardFixture : public PlayedGame {
 protected:
  using Picture = std::vector<std::string>;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartEndless());
    stage.i_MapWidth = stage.i_MapHeight = 9;
    stage.MapTiles.emplace();
    stage.MapDols.emplace();
    stage.MapSupplyDols.emplace();
  }

  static PlayerBoard& Board() { return *IngameScene::Instance().Board; }
  static ClientUser& User() { return PlayedGame::Board(); }

  // Empties the board and builds it from `stage`.
  void Build() {
    auto& current = const_cast<Table::StageInfo&>(*IngameScene::CurStageInfo());
    current.MapDols.reset();
    current.list_Gimmick.clear();
    User().Reset();
    current = stage;
    Board().SetBoardNextStage();
  }

  Table::MapTileInfo& AddTile(int x, int y, std::string id) { return Add(stage.MapTiles->Tiles, x, y, id); }
  Table::MapDolInfo& AddStone(int x, int y, std::string id = "stone_rose") {
    return Add(stage.MapDols->Blocks, x, y, id);
  }
  Table::MapDolInfo& AddSupply(int x, int y, std::string id) { return Add(stage.MapSupplyDols->Blocks, x, y, id); }

  // The board from its top row down: the first letter of a plain stone's colour, '#' for any other stone.
  static Picture Rows() {
    Picture rows(Board().CurHeight, std::string(Board().CurWidth, '.'));
    for (POS cell : User().Cells()) {
      const BaseDol* dol = User().GetDol(cell);
      if (!dol) continue;
      rows[rows.size() - 1 - cell.y][cell.x] = dol->ObjectName.starts_with("stone_") ? dol->ObjectName[6] : '#';
    }
    return rows;
  }

  // Builds the board of a picture, top row first: '.' a free cell, '#' a stone, 'x' a tile that takes no stones.
  void Lay(const Picture& rows) {
    Resize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int row = 0; row < std::ssize(rows); ++row) {
      const int y = static_cast<int>(rows.size()) - 1 - row;
      for (int x = 0; x < std::ssize(rows[row]); ++x) {
        if (rows[row][x] == '#') AddStone(x, y);
        if (rows[row][x] == 'x') AddTile(x, y, "tile_wall");
      }
    }
    Build();
  }

  void Resize(int width, int height) {
    stage.i_MapWidth = width;
    stage.i_MapHeight = height;
  }

  Table::StageInfo stage;

 private:
  template <class Entry>
  static Entry& Add(std::vector<Entry>& map, int x, int y, const std::string& id) {
    Entry& entry = map.emplace_back();
    entry.X = x;
    entry.Y = y;
    entry.Type = id;
    return entry;
  }
};
