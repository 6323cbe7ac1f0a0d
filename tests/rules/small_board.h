// A small board drawn as text, for positions that a test resolves and then reads back the same way.
//
// Each letter stands for one stone kind, '.' for an empty cell and 'x' for a tile that takes no stones and keeps its
// line from being full. The first row of a picture is the board's top row.
#pragma once

#include <map>

#include "board/base_tile.h"
#include "board/board_fixture.h"
#include "rules/engine/client_user.h"

class SmallBoard : public BoardFixture {
 public:
  using Tiles = std::vector<std::pair<POS, std::string>>;

 protected:
  // Sizes the stage to the picture and lays its stones on those tiles. Gimmicks are added to `stage` before.
  void Lay(const Picture& picture, const Tiles& tiles = {}) {
    stage.MapTiles->Tiles.clear();
    stage.MapDols->Blocks.clear();
    for (const auto& [cell, kind] : tiles) AddTile(cell.x, cell.y, kind);
    Resize(static_cast<int>(picture.at(0).size()), static_cast<int>(picture.size()));
    for (size_t row = 0; row < picture.size(); ++row) {
      const int y = static_cast<int>(picture.size() - 1 - row);
      for (size_t x = 0; x < picture[row].size(); ++x) {
        const char letter = picture[row][x];
        if (letter == 'x') {
          AddTile(static_cast<int>(x), y, "tile_x");
        } else if (letter != '.') {
          AddStone(static_cast<int>(x), y, Kinds().at(letter));
        }
      }
    }
    Build();
    Deal("D1");
  }

  // The board in the letters of Lay(); '?' for a stone of a kind that has no letter.
  static Picture Show() {
    Picture rows(Board().CurHeight, std::string(Board().CurWidth, '.'));
    for (POS cell : User().Cells()) {
      char& letter = rows[rows.size() - 1 - cell.y][cell.x];
      if (const BaseDol* dol = User().GetDol(cell)) {
        letter = Letter(dol->ObjectName);
      } else if (const BaseTile* tile = Board().GetBaseTile(cell.x, cell.y); tile && !tile->IsDrawEnable()) {
        letter = 'x';
      }
    }
    return rows;
  }

  static char Letter(std::string_view kind) {
    for (const auto& [letter, name] : Kinds()) {
      if (name == kind) return letter;
    }
    return '?';
  }

  // Runs the board's cascade as after a placement, and lets everything that it started land.
  static void Resolve(double seconds = 6) {
    User().IsCheckLine = true;
    User().StartRoutine(User().Corouine_AddMainProcess());
    RunSeconds(seconds);
  }

  static const std::map<char, std::string>& Kinds() {
    static const std::map<char, std::string> kinds{
        {'r', "stone_rose"},  {'g', "stone_green"},   {'b', "stone_blue"},  {'y', "stone_yellow"},
        {'1', "rock_1"},      {'2', "rock_2"},        {'3', "rock_3"},      {'C', "crate"},
        {'G', "gem"},         {'B', "bomb"},          {'R', "rocket_row"},  {'D', "drill"},
        {'T', "extra_turn"},  {'t', "extra_time"},    {'P', "paint_blue"},  {'X', "mystery_box"},
        {'+', "battery"},     {'$', "coin_stone"},    {'*', "star_stone"},  {'k', "cracker"},
        {'E', "egg_2"},       {'e', "egg_1"},         {'L', "lantern_lit"}, {'l', "lantern_dark"},
        {'<', "beetle_left"}, {'>', "beetle_right"},  {'^', "beetle_up"},   {'v', "beetle_down"},
        {'f', "frog"},        {'m', "mushroom"},      {'u', "bud"},         {'w', "flower"},
        {'c', "clam"},        {'p', "pearl"},         {'a', "acorn"},       {'s', "steel"},
        {'z', "zapper"},      {'|', "rocket_column"},
    };
    return kinds;
  }
};
