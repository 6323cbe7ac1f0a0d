/*
 * Fills the season panel from MyPlayerPrefs: the season and its end first, then the rank, the rate
 * and the rank's change, and the score last. The score label is emptied at once, and a routine
 * types the best score into it after 1.1 seconds. The routine's handle stays in typing_, so that
 * filling the panel again stops a wait still running before it starts another.
 */
#include "frontend/lobby/panel_season.h"

#include <fmt/core.h>

#include <ctime>

#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/typing.h"

namespace {

constexpr float kScoreDelay = 1.1f;
// By the season's id modulo 4.
constexpr std::string_view kBackgrounds[] = {"RectA_04", "RectA_01", "RectA_02", "RectA_03"};

// Empty for no time, and for one that the calendar cannot hold.
std::string EndText(std::time_t end_time) {
  const std::tm* end = end_time > 0 ? std::localtime(&end_time) : nullptr;
  if (!end) return {};
  // Twelve-hour clock: hour 0 gives (0 + 11) % 12 + 1 = 12 AM, and hour 13 gives 24 % 12 + 1 = 1
  // PM.
  return fmt::format("Next: {:02}-{:02} {:02}:{:02} {}", end->tm_mon + 1, end->tm_mday, (end->tm_hour + 11) % 12 + 1,
                     end->tm_min, end->tm_hour < 12 ? "AM" : "PM");
}

}  // namespace

void Panel_Season::SetSeasonInfo() {
  ShowSeason();
  ShowRank();
  MyPlayerPrefs::SetMyLastRank(0);
  MyPlayerPrefs::SetMyLastRate(0);
  label_Score->SetText("");
  typing_.Stop();
  typing_ = StartRoutine(Coroutine_Score());
}

void Panel_Season::ShowSeason() {
  const int season = MyPlayerPrefs::SeasonId();
  // An id of 202307 reads "20.23-7": the id divided by 10000 to two decimals, then its last two
  // digits without a leading zero.
  label_Season->SetText(season > 0 ? Helper::GetAppendString("{0:F2}-{1}", season * 0.0001f, season % 100)
                                   : "No Season");
  label_EndSeason->SetText(season > 0 ? EndText(MyPlayerPrefs::SeasonEndTimeT()) : "");
  ui_SeasonInfo->SetSpriteName(kBackgrounds[std::max(season, 0) % std::size(kBackgrounds)]);
}

void Panel_Season::ShowRank() {
  const bool is_ranked = MyPlayerPrefs::BestScore() > 0 && MyPlayerPrefs::MyRank() > 0;
  label_Rank->SetText(is_ranked ? Helper::GetAppendString("No.{0}", MyPlayerPrefs::MyRank()) : "No. ?");
  // The rate is kept in tenths of a percent, so 125 reads "(12.5%)".
  label_Rate->SetText(is_ranked ? Helper::GetAppendString("({0:N1}%)", MyPlayerPrefs::MyRate() * 0.1f) : "(0%)");

  const int64_t change = MyPlayerPrefs::MyRankOff();
  obj_RankUp->SetActive(change > 0);
  obj_RankDown->SetActive(change < 0);
  label_RankOff->SetText(change != 0 ? std::to_string(std::abs(change)) : "");
}

Routine Panel_Season::Coroutine_Score() {
  co_await Seconds(kScoreDelay);
  TypeHeadline(*label_Score, std::to_string(std::max<int64_t>(MyPlayerPrefs::BestScore(), 0)));
}
