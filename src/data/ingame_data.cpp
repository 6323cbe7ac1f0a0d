/*
 * Chooses the stage file, stage and round type for the next round and leaves them in IngameData's
 * static fields. A matching first clears the mode flags, may then roll for a lucky stage, loads a
 * stage group and picks a stage from it. The round type is set last, so a matching that finds no
 * stage leaves the old type, though file names and flags may already have changed. Failure counts
 * and stored stages live in the player's preferences and carry over from one matching to the next.
 */
#include "data/ingame_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/table_manager.h"

namespace {

using E_StageFile = IngameData::E_StageFile;

// SC001 to SC020 and CO001 to CO020; higher levels stay on the last.
constexpr int kLevelsWithFiles = 20;
constexpr int kStagesPerNumberedFile = 15;
constexpr int kGuideStepWithoutLuck = 7;
// In percentage points: a chance of 3 becomes 8.
constexpr float kAdvertLuckBonus = 5;

// What differs between the score mode and the collect mode.
struct LevelMode {
  std::string_view matching;
  E_RoundModeType mode;
  E_StageFile first_file;
  E_StageFile lucky_file;
  int most_failures;          // the roll after so many is lucky without a draw
  float latest_window_start;  // in percent
  // Functions rather than values, because the preferences change between matchings and must be
  // read anew.
  int (*failures)();
  void (*set_failures)(int);
  int (*stored_stage)();
  void (*set_stored_stage)(int);
};

constexpr LevelMode kScoreMode = {
    .matching = "ScoreMatching",
    .mode = E_RoundModeType::Score,
    .first_file = E_StageFile::SC001,
    .lucky_file = E_StageFile::SE002,
    .most_failures = 20,
    .latest_window_start = 50,
    .failures = MyPlayerPrefs::ScoreLuckyFaillCount,
    .set_failures = [](int count) { MyPlayerPrefs::SetScoreLuckyFaillCount(count); },
    .stored_stage = MyPlayerPrefs::ScoreModeStage,
    .set_stored_stage = [](int stage) { MyPlayerPrefs::SetScoreModeStage(stage); },
};

constexpr LevelMode kCollectMode = {
    .matching = "CollectMatching",
    .mode = E_RoundModeType::Collect,
    .first_file = E_StageFile::CO001,
    .lucky_file = E_StageFile::SE001,
    .most_failures = 10,
    .latest_window_start = 70,
    .failures = MyPlayerPrefs::CollectLuckyFailCount,
    .set_failures = [](int count) { MyPlayerPrefs::SetCollectLuckyFailCount(count); },
    .stored_stage = MyPlayerPrefs::CollectModeStage,
    .set_stored_stage = [](int stage) { MyPlayerPrefs::SetCollectModeStage(stage); },
};

// Has to run before a matching sets its own flag. It leaves b_CollectLuckyPenalty and
// i_ExploreCount alone, since both carry over from the round before.
void BeginMatching() {
  IngameData::b_CollectLuckyMode = false;
  IngameData::b_ScoreLuckyMode = false;
  IngameData::b_InfiniteMode = false;
}

void BeginRound(E_RoundModeType mode) {
  IngameData::b_ScorePlayContinue = false;
  IngameData::SetRoundModeType(mode);
}

void LogMatching(std::string_view matching) {
  GameLog::Log(fmt::format("{} [{}][{}] (eModeType:[E_RoundModeType.{}])", matching, IngameData::s_StageFileName,
                           IngameData::i_StageId, EnumName(IngameData::e_RoundModeType)));
}

// A value that is no member gives its digits.
std::string FileName(E_StageFile file) { return Helper::ToLower(Helper::GetAppendString("{0}", file)); }

// Makes `name` the round's file. Null when it has no stages.
const Table::StageGroup* LoadGroup(std::string_view name) {
  // Set before the load, so the name stays even when the group turns out to be missing or empty.
  IngameData::SetStageFileName(name);
  TableManager& tables = TableManager::Instance();
  tables.LoadStageGroup(name);
  const Table::StageGroup* group = tables.GetStageGroupInfo(name);
  return group && !group->empty() ? group : nullptr;
}

const Table::StageGroup* LoadMatchFile(E_StageFile file) {
  // ChooseStage builds the match index from this field, so the file must be set before a stage is
  // chosen.
  IngameData::e_MatchFile = file;
  return LoadGroup(FileName(file));
}

void ChooseStage(int stage_id) {
  IngameData::i_StageId = stage_id;
  // SC003 with stage 12 gives 312, and CO001 with stage 5 gives 20105.
  IngameData::i_MatchIndex = ToInt(IngameData::e_MatchFile) * IngameData::kCodesPerFile + stage_id;
}

// The id is drawn without a look-up, so the group must not be empty and its stages are expected to
// be numbered from 1 without gaps.
void PickStage(const Table::StageGroup& group) { ChooseStage(Random::Int(1, static_cast<int>(group.size()) + 1)); }

bool RollLucky(const LevelMode& mode, float percent) {
  // This roll is counted before the test, so in score mode 20 misses make the 21st roll certain.
  // MatchByLevel sets the count back once the lucky group is loaded.
  mode.set_failures(mode.failures() + 1);
  if (mode.failures() > mode.most_failures) return true;
  // The window's place is random but its width is the chance: start 40 with 30 percent wins on
  // draws from 40 to 70. The start is capped so that the window can fit below 100, as score mode's
  // widest does, ending at 80 at most.
  const float window_start = Random::Float(0, mode.latest_window_start);
  const float draw = Random::Float(0, 100);
  return window_start <= draw && draw <= window_start + percent;
}

E_StageFile FileOfAccountLevel(const LevelMode& mode) {
  const int level = std::clamp(MyPlayerPrefs::Level(), 1, kLevelsWithFiles);
  // Relies on the files of a mode having consecutive values: level 3 gives SC003 or CO003, and
  // level 35 gives the twentieth file.
  return static_cast<E_StageFile>(ToInt(mode.first_file) + level - 1);
}

bool MatchByLevel(const LevelMode& mode, bool lucky) {
  const Table::StageGroup* group = LoadMatchFile(lucky ? mode.lucky_file : FileOfAccountLevel(mode));
  if (!group) return false;

  // A stored stage above 0 is played again if the account level's file has it. A lucky round
  // passes over it and leaves it stored for a later matching.
  const int stored_stage = mode.stored_stage();
  if (lucky) {
    mode.set_failures(0);
    PickStage(*group);
  } else if (stored_stage > 0 && group->contains(stored_stage)) {
    ChooseStage(stored_stage);
  } else {
    // The stored stage is not in this file, as can happen when a new level brings another file, so
    // it is dropped and a new one drawn.
    if (stored_stage > 0) mode.set_stored_stage(0);
    PickStage(*group);
  }
  BeginRound(mode.mode);
  LogMatching(mode.matching);
  return true;
}

}  // namespace

// Clears the mode flags and chooses nothing: file, stage and round type stay as they were.
void IngameData::InfiniteTutor() { BeginMatching(); }

bool IngameData::InfiniteMatching() {
  BeginMatching();
  b_InfiniteMode = true;
  // The small files have no member of their own, so SC001 stands in and stage 1 gets the match
  // index 101.
  e_MatchFile = E_StageFile::SC001;
  if (!LoadGroup(MyPlayerPrefs::TapRotationOn() ? "mini_rotation" : "mini_fixed")) return false;
  ChooseStage(1);
  BeginRound(E_RoundModeType::Score);
  GameLog::Log(fmt::format("InfiniteMatching [{}][{}]", s_StageFileName, i_StageId));
  return true;
}

bool IngameData::ScoreMatching(bool is_check_lucky) {
  BeginMatching();
  // When a condition fails there is no roll, and the failure count stays as it is.
  if (is_check_lucky && MyPlayerPrefs::BestScore() > 0 && MyRace::i_LuckyRemain >= 1 && !MyRace::b_LuckyPenalty) {
    b_ScoreLuckyMode = RollLucky(kScoreMode, GameValue::GetScoreCoinPercent(MyRace::i_MyRank));
  }
  // Cleared even when no roll was asked for, so the penalty lasts for one score matching.
  MyRace::b_LuckyPenalty = false;
  return MatchByLevel(kScoreMode, b_ScoreLuckyMode);
}

bool IngameData::CollectMatching(bool is_ads_view) {
  BeginMatching();
  if (!b_CollectLuckyPenalty && MyPlayerPrefs::LobbyGuide() != kGuideStepWithoutLuck) {
    const float percent = MyAccount::f_CollectSecretPercent() + (is_ads_view ? kAdvertLuckBonus : 0);
    b_CollectLuckyMode = RollLucky(kCollectMode, percent);
  }
  b_CollectLuckyPenalty = false;
  return MatchByLevel(kCollectMode, b_CollectLuckyMode);
}

bool IngameData::ExploreMatching(bool next) {
  BeginMatching();
  // A new run starts at area 0. In a run of three areas, going on from area 2 asks for area 3 and
  // answers false, with i_ExploreCount still 2.
  const int area = next ? i_ExploreCount + 1 : 0;
  const Table::ExploreMatchInfo* run = MyAccount::ExploreMatchInfo;
  if (!run || area < 0 || area >= std::ssize(run->Array_Area)) return false;
  i_ExploreCount = area;

  const Table::StageGroup* group = LoadMatchFile(run->Array_Area[area]);
  if (!group) return false;
  PickStage(*group);
  BeginRound(E_RoundModeType::Explore);
  LogMatching("ExploreMatching");
  return true;
}

bool IngameData::StageMatching() {
  BeginMatching();
  b_ScorePlayContinue = false;
  // The numbered files are not in E_StageFile, so there is no match index to build.
  i_MatchIndex = 0;

  const int cleared = MyPlayerPrefs::StageClearIndex();
  // With 31 stages cleared, the next is number 32: stage 31 % 15 + 1 = 2 of file 31 / 15 + 1 = 3,
  // "st0003".
  i_StagePlayIndex = cleared + 1;
  i_StageId = cleared % kStagesPerNumberedFile + 1;
  s_StageFileName = fmt::format("st{:04}", cleared / kStagesPerNumberedFile + 1);

  TableManager& tables = TableManager::Instance();
  // This check must come before the next line, which uses the group's pointer without testing it.
  if (!tables.LoadStageGroup(s_StageFileName)) return false;
  if (!tables.GetStageGroupInfo(s_StageFileName)->contains(i_StageId)) return false;
  SetRoundModeType(E_RoundModeType::Stage);
  LogMatching("StageMatching");
  return true;
}

bool IngameData::SelectMatching(int stage_code, bool is_score_play) {
  BeginMatching();
  // Code 20512 is file 205, CO005, and stage 12.
  const auto file = static_cast<E_StageFile>(stage_code / kCodesPerFile);
  b_CollectLuckyMode = file == E_StageFile::SE001;
  // A typed code may name a file that the tables do not have, which is the player's slip and no fault of the tables.
  if (!TableManager::Instance().LoadStageGroup(FileName(file))) return false;
  // LoadGroup also sets the file name, so a code without a file has left the previous name in
  // place.
  const Table::StageGroup* group = LoadGroup(FileName(file));
  i_StageId = stage_code % kCodesPerFile;
  if (!group || !group->contains(i_StageId)) return false;
  BeginRound(is_score_play ? E_RoundModeType::Score : E_RoundModeType::Collect);
  return true;
}
