// The results of past ranking seasons, kept on the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"

class JsonFields;

class SeasonManager final : public MonoSingleton<SeasonManager> {
 public:
  static constexpr std::string_view kListKey = "savedSeasonList";

  struct SeasonInfo {
    void Fields(JsonFields& json);

    int seasonId = 0;
    std::string no1Name;
    int64_t no1Score = 0;
    int myRank = 0;
    int myRate = 0;
  };

  void Init() override;

  // Records the season whose values are in the preference store, before a new one overwrites them.
  void AddCurSeason();

  bool hasSeason(int season_id) const { return GetSeason(season_id) != nullptr; }
  const SeasonInfo* GetSeason(int season_id) const;

  static std::optional<SeasonInfo> LoadSeason(int season_id);
  static void SaveSeason(const SeasonInfo& season);

 private:
  std::vector<SeasonInfo> dic_seasons;  // each id once, in the order in which they were first recorded
};
