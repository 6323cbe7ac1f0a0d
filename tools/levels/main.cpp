// Plays endless games with the driver's bot, each in its own process, and prints how far they got: the median level at
// which a game ends, the level by which 95 % of them end, and how often a skill gauge fills in a level. The bot never
// fires a skill, so a full gauge is counted and emptied, as if spent.
//
//   velthorn-levels [GAMES] [--jobs N] [game options]     e.g. velthorn-levels 200 --seed 1 --pref TapRotationOn=0
//
// With `stages` first it plays stage rounds instead: each named stage (FILE for all of a file's, FILE:ID for one; all
// the shipped stages of the stage road when none is named) GAMES times, and prints a line on each, then the stages that
// no game won. It fails when there are any.
//
//   velthorn-levels stages [GAMES] [FILE[:ID]...] [--jobs N] [game options]     e.g. velthorn-levels stages 5 st0001
//
// The games take the seeds from --seed (1 when absent) upwards. --jobs tells how many play at once. Unless --set names
// a ranking host, they talk to one of this process's own, where nothing listens.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/start_up.h"
#include "child_game.h"
#include "driver/driver.h"
#include "driver/own_host.h"
#include "driver/round_view.h"
#include "driver/shipped_stages.h"
#include "engine/base/log.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/skills/base_skill.h"
#include "stage_round.h"

namespace {

constexpr int kDefaultGames = 200;
constexpr int kDefaultStageGames = 5;
constexpr int kPlacementsAtMost = 5000;  // a game that runs longer counts as ended there

// Far above what a game takes here, under a second for an endless game and a tenth of one for a stage round: a game
// still running then is stopped as hung.
constexpr auto kGameLimit = std::chrono::minutes(5);
constexpr auto kStageLimit = std::chrono::seconds(30);

struct Result {
  int level = 0;
  std::array<int, BaseGameMode::kSkillSlots> charges{};
  int placements = 0;
  int errors = 0;  // error lines logged
};

// Counts and empties the gauges that are full.
void SpendFullGauges(BaseGameMode& mode, Result& result) {
  for (int slot = 0; slot < BaseGameMode::kSkillSlots; ++slot) {
    const BaseSkill* skill = mode.UseSkill[slot];
    if (!skill || mode.i_CurSkillPoint[slot] < skill->i_MaxGuage) continue;
    mode.i_CurSkillPoint[slot] = 0;
    ++result.charges[slot];
  }
}

// From the lobby of a player who has an account to the end of one endless game.
Result PlayOneGame(Options options) {
  options.prefs.insert(options.prefs.begin(), {{"UserId", "1"}, {"NickName", "Bot"}, {"LobbyGuide", "1"}});
  Driver driver(options);
  driver.Wait(3);
  driver.Tap("OnClicked_ScorePlay");
  if (!driver.WaitUntilReady()) throw DriverError("the endless game did not start");

  Result result;
  while (result.placements < kPlacementsAtMost && driver.Bot(1) == 1) {
    ++result.placements;
    const std::optional<RoundView> round = RoundView::Current();
    if (!round || round->HasEnded()) break;
    SpendFullGauges(round->mode, result);
  }
  if (const std::optional<RoundView> round = RoundView::Current()) result.level = round->mode.UserMe->gameLevel;
  result.errors = Log::ErrorCount();
  return result;
}

int Percentile(std::vector<int> values, double share) {
  std::ranges::sort(values);
  const size_t at = static_cast<size_t>(share * (values.size() - 1) + 0.5);
  return values.at(at);
}

void Report(const std::vector<Result>& results) {
  std::vector<int> levels;
  std::array<int, BaseGameMode::kSkillSlots> charges{};
  int levels_played = 0, placements = 0, with_errors = 0;
  for (const Result& result : results) {
    levels.push_back(result.level);
    with_errors += result.errors > 0;
    for (int slot = 0; slot < BaseGameMode::kSkillSlots; ++slot) charges[slot] += result.charges[slot];
    levels_played += result.level;
    placements += result.placements;
  }
  std::vector<int> count(*std::ranges::max_element(levels) + 1);
  for (int level : levels) ++count[level];
  for (size_t level = 1; level < count.size(); ++level)
    fmt::print("level {:2}: {} games end here\n", level, count[level]);
  fmt::print("games {}, placements {:.0f} a game, games with error lines {}\n", results.size(),
             placements / double(results.size()), with_errors);
  fmt::print("median end level {}\n", Percentile(levels, 0.5));
  fmt::print("95 % end by level {}\n", Percentile(levels, 0.95));
  fmt::print("charges a level: first skill {:.2f}, second skill {:.2f}\n", charges[0] / double(levels_played),
             charges[1] / double(levels_played));
}

// The endless games.
void PlayEndless(const Options& options, int games, int jobs) {
  const uint64_t first = options.seed.value_or(1);
  std::vector<Result> results;
  int failed = 0;
  const auto play = [](const Options& own) {
    const Result result = PlayOneGame(own);
    return fmt::format("{} {} {} {} {}", result.level, result.charges[0], result.charges[1], result.placements,
                       result.errors);
  };
  PlayAll(
      games, jobs, [&](int game) { return ChildGame(options, first + game, kGameLimit, play); },
      [&](int, std::optional<std::string> answer) {
        Result result;
        if (answer && std::sscanf(answer->c_str(), "%d %d %d %d %d", &result.level, &result.charges[0],
                                  &result.charges[1], &result.placements, &result.errors) == 5) {
          results.push_back(result);
        } else {
          ++failed;
        }
      });
  if (failed > 0) fmt::print("{} games failed\n", failed);
  if (!results.empty()) Report(results);
}

// The stage rounds

// One line a shipped stage: whether the stage road plays it, its mode, file and id.
std::vector<std::pair<bool, Stage>> ListStages(const Options& options) {
  const auto list = [](const Options& own) {
    const Driver driver(own);
    std::string lines;
    for (const auto& [group, stage] : ShippedStages()) {
      const bool on_road = !group.endless && group.mode != E_RoundModeType::Tutorial;
      lines += fmt::format("{} {} {} {}\n", on_road ? 1 : 0, ToInt(stage.mode), stage.file, stage.id);
    }
    return lines;
  };
  const std::optional<std::string> answer = ChildGame(options, 1, kStageLimit, list).Finish();
  if (!answer) throw std::runtime_error("the shipped stages could not be listed");
  std::vector<std::pair<bool, Stage>> stages;
  std::istringstream lines(*answer);
  int on_road = 0, mode = 0;
  for (Stage stage; lines >> on_road >> mode >> stage.file >> stage.id;) {
    stage.mode = static_cast<E_RoundModeType>(mode);
    stages.emplace_back(on_road == 1, stage);
  }
  return stages;
}

// The named stages, in the order of the shipped ones; all of the stage road's when none is named. The endless game's
// levels are measured by its own games, and the tutorial is only ever started by itself.
std::vector<Stage> ChooseStages(const Options& options, const std::vector<std::string>& names) {
  const std::vector<std::pair<bool, Stage>> shipped = ListStages(options);
  std::vector<Stage> chosen;
  for (const auto& [on_road, stage] : shipped) {
    if (names.empty() && on_road) chosen.push_back(stage);
  }
  for (const std::string& name : names) {
    size_t found = 0;
    for (const auto& [on_road, stage] : shipped) {
      if (name != stage.file && name != NameOf(stage.file, stage.id)) continue;
      if (!on_road) throw std::runtime_error(fmt::format("{} is not a stage of the stage road", name));
      chosen.push_back(stage);
      ++found;
    }
    if (found == 0) throw std::runtime_error(fmt::format("there is no shipped stage {}", name));
  }
  return chosen;
}

struct StageGames {
  std::string mission;
  int won = 0;
  int failed = 0;  // crashed or stopped at the time limit
  std::vector<int> placements;
  std::vector<int> turns_left;
  std::map<E_GameResult, int> lost_by;  // how the games that were not won ended
};

// Plays each stage that many times and prints a line on each, then the stages never won. False when there are any.
bool PlayStages(const Options& options, const std::vector<std::string>& names, int games, int jobs) {
  const std::vector<Stage> stages = ChooseStages(options, names);
  const uint64_t first = options.seed.value_or(1);
  std::vector<StageGames> tally(stages.size());
  std::vector<std::string> never_won;
  const auto play = [&](int game) {
    const Stage& stage = stages[game / games];
    return ChildGame(options, first + game % games, kStageLimit, [&stage](const Options& own) {
      const StageRound round = PlayStage(own, stage);
      return fmt::format("{} {} {} {} {}", round.won ? 1 : 0, ToInt(round.result), round.placements, round.turns_left,
                         round.mission);
    });
  };
  const auto done = [&](int game, std::optional<std::string> answer) {
    StageGames& stage_games = tally[game / games];
    std::istringstream line(answer.value_or(""));
    int won = 0, result = 0, placements = 0, turns_left = 0;
    if (line >> won >> result >> placements >> turns_left) {
      stage_games.won += won;
      if (won == 0) ++stage_games.lost_by[static_cast<E_GameResult>(result)];
      stage_games.placements.push_back(placements);
      stage_games.turns_left.push_back(turns_left);
      std::getline(line >> std::ws, stage_games.mission);
    } else {
      ++stage_games.failed;
    }
    if (game % games != games - 1) return;
    const Stage& stage = stages[game / games];
    const std::string name = NameOf(stage.file, stage.id);
    const auto median = [](const std::vector<int>& values) {
      return values.empty() ? std::string("-") : std::to_string(Percentile(values, 0.5));
    };
    std::string lost;
    for (const auto& [result, count] : stage_games.lost_by) lost += fmt::format("  {} {}", EnumName(result), count);
    if (stage_games.failed > 0) lost += fmt::format("  failed {}", stage_games.failed);
    fmt::print("{:12} {:8} {:22} won {}/{}  placements {:>3}  turns left {:>2}{}\n", name, EnumName(stage.mode),
               stage_games.mission, stage_games.won, games, median(stage_games.placements),
               median(stage_games.turns_left), lost);
    std::fflush(stdout);
    if (stage_games.won == 0) never_won.push_back(name);
  };
  PlayAll(static_cast<int>(stages.size()) * games, jobs, play, done);
  if (never_won.empty()) {
    fmt::print("every stage was won\n");
  } else {
    fmt::print("never won, {} of {}: {}\n", never_won.size(), stages.size(), fmt::join(never_won, " "));
  }
  return never_won.empty();
}

// Takes the leading words that are no options, and --jobs N, out of the command line.
struct CommandLine {
  bool stages = false;
  std::optional<int> games;
  std::vector<std::string> names;
  std::optional<int> jobs;
  std::vector<char*> rest;
};

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  line.rest.push_back(argv[0]);
  int at = 1;
  line.stages = at < argc && std::string_view(argv[at]) == "stages";
  at += line.stages;
  if (at < argc && std::isdigit(static_cast<unsigned char>(argv[at][0]))) line.games = std::atoi(argv[at++]);
  while (line.stages && at < argc && argv[at][0] != '-') line.names.emplace_back(argv[at++]);
  for (; at < argc; ++at) {
    if (std::string_view(argv[at]) == "--jobs" && at + 1 < argc) {
      line.jobs = std::max(1, std::atoi(argv[++at]));
    } else {
      line.rest.push_back(argv[at]);
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  constexpr const char* kDescription =
      "Plays endless games with the bot and prints the levels at which they end. With `stages` first, plays stage "
      "rounds and tells which stages the bot wins.";
  bool all_won = true;
  const int ran =
      RunProgram(kDescription, static_cast<int>(line.rest.size()), line.rest.data(), [&](const Options& given) {
        const Options options = OnOwnRankingHost(given);
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        if (line.stages) {
          all_won = PlayStages(options, line.names, std::max(line.games.value_or(kDefaultStageGames), 1),
                               line.jobs.value_or(std::max(cores, 1)));
        } else {
          PlayEndless(options, line.games.value_or(kDefaultGames), line.jobs.value_or(std::clamp(cores / 4, 1, 4)));
        }
      });
  return ran == EXIT_SUCCESS && !all_won ? EXIT_FAILURE : ran;
}
