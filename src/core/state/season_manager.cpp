/*
 * Keeps past season results in memory and in the preference store. Each season is a JSON record
 * under its own key, and one list of ids, joined by slashes, says which records to load. Init
 * rebuilds dic_seasons from that list, and AddCurSeason adds or replaces an entry, then writes the
 * record and the list.
 */
#include "core/state/season_manager.h"

#include <algorithm>

#include "core/state/my_player_prefs.h"
#include "core/util/fx_json.h"
#include "core/util/helper.h"
#include "engine/platform/prefs.h"

namespace {

// A text below this length counts as no record and is dropped without a warning.
constexpr size_t kShortestRecord = 10;

std::string KeyOf(int season_id) { return "SS" + std::to_string(season_id); }

}  // namespace

// These names are the keys in the stored JSON, so renaming one cuts it off from records already
// saved.
void SeasonManager::SeasonInfo::Fields(JsonFields& json) {
  json("seasonId", seasonId)("no1Name", no1Name)("no1Score", no1Score)("myRank", myRank)("myRate", myRate);
}

void SeasonManager::Init() {
  InitService("SeasonManager");
  for (const std::string& piece : Helper::GetArrayString(Prefs::GetString(kListKey), '/')) {
    int id = 0;
    // Skips pieces that are no number and repeated ids, which keeps each id once in dic_seasons.
    // An id whose record fails to load is left out too, and the next AddCurSeason writes the list
    // without it.
    if (!Helper::GetIsIntByString(piece, id) || hasSeason(id)) continue;
    if (std::optional<SeasonInfo> season = LoadSeason(id)) dic_seasons.push_back(std::move(*season));
  }
}

void SeasonManager::AddCurSeason() {
  const SeasonInfo season{MyPlayerPrefs::SeasonId(), MyPlayerPrefs::No1Name(), MyPlayerPrefs::No1Score(),
                          MyPlayerPrefs::MyRank(), MyPlayerPrefs::MyRate()};
  // A known season is replaced in place, so it keeps its position in the list.
  if (const auto known = std::ranges::find(dic_seasons, season.seasonId, &SeasonInfo::seasonId);
      known != dic_seasons.end()) {
    *known = season;
  } else {
    dic_seasons.push_back(season);
  }

  std::string ids;
  for (const SeasonInfo& each : dic_seasons) ids += (ids.empty() ? "" : "/") + std::to_string(each.seasonId);
  // The record goes in before the list that names it. Seasons 3, 4 and 7 give the list "3/4/7".
  SaveSeason(season);
  Prefs::SetString(kListKey, ids);
}

// The pointer goes into the vector, so a later AddCurSeason can invalidate it; don't hold on to
// it.
const SeasonManager::SeasonInfo* SeasonManager::GetSeason(int season_id) const {
  const auto found = std::ranges::find(dic_seasons, season_id, &SeasonInfo::seasonId);
  return found == dic_seasons.end() ? nullptr : &*found;
}

std::optional<SeasonManager::SeasonInfo> SeasonManager::LoadSeason(int season_id) {
  const std::string text = Prefs::GetString(KeyOf(season_id));
  if (text.size() < kShortestRecord) return std::nullopt;
  const std::optional<SeasonInfo> season = FXJson::TryRead<SeasonInfo>(text);
  // The id inside the record must match the key that it was read from.
  if (season && season->seasonId == season_id) return season;
  StoredValue::WarnUnreadable(KeyOf(season_id));
  return std::nullopt;
}

void SeasonManager::SaveSeason(const SeasonInfo& season) {
  Prefs::SetString(KeyOf(season.seasonId), FXJson::Write(season));
}
