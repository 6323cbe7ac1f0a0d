/*
 * Names the week that a time falls in and keeps one row for each player and season in SQLite. A
 * stored best is replaced only when beaten; leaders and places are computed from the rows on each
 * query, so no second table has to be kept in step.
 */
#include "ranking/leaderboard.h"

#include <chrono>

Season Season::At(int64_t time) {
  using namespace std::chrono;
  const sys_days today = floor<days>(sys_seconds(seconds(time)));
  // Weekdays subtract modulo 7: from a Sunday this goes back six days, never forward.
  const sys_days monday = today - (weekday(today) - Monday);
  const year_month_day sunday(monday + days(6));

  const int year = static_cast<int>(sunday.year()) % 100;
  const int month = static_cast<unsigned>(sunday.month());
  const int week = (static_cast<unsigned>(sunday.day()) + 6) / 7;
  const auto unix_time = [](sys_seconds point) { return point.time_since_epoch().count(); };
  // The week that ends on Sunday 27 December 2026 gives week (27 + 6) / 7 = 4 and the id 261204.
  return {year * 10000 + month * 100 + week, unix_time(monday), unix_time(monday + weeks(1))};
}

Leaderboard::Leaderboard(const std::string& path) : database_(path, SqliteDatabase::Mode::ReadWrite) {
  database_.Execute(
      "CREATE TABLE IF NOT EXISTS bests(season INTEGER, user TEXT, score INTEGER, time INTEGER, "
      "PRIMARY KEY(season, user))");
}

void Leaderboard::Submit(int season, const Entry& entry, int64_t time) {
  // No row counts as 0, so a score of 0 is never stored; an equal score keeps its earlier time.
  if (entry.score <= BestOf(season, entry.user)) return;
  database_.Prepare("REPLACE INTO bests VALUES(?, ?, ?, ?)").Bind(season, entry.user, entry.score, time).Run();
}

Leaderboard::Entry Leaderboard::Leader(int season) {
  SqliteStatement query =
      database_.Prepare("SELECT user, score FROM bests WHERE season = ? ORDER BY score DESC, time LIMIT 1");
  return query.Bind(season).Step() ? Entry{std::string(query.Text(0)), query.Int(1)} : Entry{};
}

int64_t Leaderboard::BestOf(int season, const std::string& user) {
  SqliteStatement query = database_.Prepare("SELECT score FROM bests WHERE season = ? AND user = ?");
  return query.Bind(season, user).Step() ? query.Int(0) : 0;
}

Leaderboard::Place Leaderboard::PlaceOf(int season, const Entry& entry) {
  if (entry.score <= 0) return {};
  // The player's own row is left out and added back as one, since the score asked about may not be
  // their best.
  SqliteStatement others =
      database_.Prepare("SELECT count(*) FILTER (WHERE score > ?), count(*) FROM bests WHERE season = ? AND user <> ?");
  others.Bind(entry.score, season, entry.user).Step();

  const int64_t rank = others.Int(0) + 1;
  const int64_t players = others.Int(1) + 1;
  // Rounds up: rank 2 of 3 players gives (2000 + 2) / 3 = 667.
  return {static_cast<int>(rank), static_cast<int>((rank * 1000 + players - 1) / players)};
}
