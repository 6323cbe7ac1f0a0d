// Each player's best score of each season. A season is a week, from Monday 00:00 UTC. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/sqlite.h"

struct Season {
  static Season At(int64_t time);

  int id;  // year, month and week of the month of its last day: 261204
  int64_t begin;
  int64_t end;
};

class Leaderboard final {
 public:
  struct Entry {
    std::string user;
    int64_t score = 0;
  };

  // Equal scores share a rank. The rate is the rank as a share of all players, in tenths of a percent. No place has
  // rank 0 and the rate that the game also starts with, 99.9 %.
  struct Place {
    int rank = 0;
    int rate = 999;
  };

  explicit Leaderboard(const std::string& path);

  // Keeps the score if it is above 0 and the player's best.
  void Submit(int season, const Entry& entry, int64_t time);

  // An empty entry while nobody has scored; of equal scores, the earliest.
  Entry Leader(int season);
  int64_t BestOf(int season, const std::string& user);

  // Where that score stands among the other players' bests. A score of 0 has no place.
  Place PlaceOf(int season, const Entry& entry);

 private:
  SqliteDatabase database_;
};
