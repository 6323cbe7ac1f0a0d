// Plays endless games with the driver's bot, each in its own process, and prints how far they got: the median level at
// which a game ends, the level by which 95 % of them end, and how often a skill gauge fills in a level. The bot never
// fires a skill, so a full gauge is counted and emptied, as if spent.
//
//   velthorn-levels [GAMES] [game options]     e.g. velthorn-levels 200 --seed 1 --pref TapRotationOn=0
//
// The games take the seeds from --seed (1 when absent) upwards. Unless --set names a ranking host, they talk to one of
// this process's own, where nothing listens.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/start_up.h"
#include "driver/driver.h"
#include "driver/own_host.h"
#include "driver/round_view.h"
#include "engine/base/log.h"
#include "rules/engine/client_user.h"
#include "rules/mode/base_game_mode.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr int kDefaultGames = 200;
constexpr int kPlacementsAtMost = 5000;  // a game that runs longer counts as ended there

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

// Runs the game in a child process, whose driver then leaves nothing behind, and reads its result from a pipe.
class Game final {
 public:
  Game(const Options& options, uint64_t seed) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    folder_ = std::filesystem::temp_directory_path() / fmt::format("velthorn-levels-{}-{}", getpid(), seed);
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("no process");
    if (child_ == 0) {
      close(ends[0]);
      Options own = options;
      own.seed = seed;
      own.data_dir = folder_.string();
      std::filesystem::create_directories(folder_);
      const Result result = PlayOneGame(own);
      const std::string line = fmt::format("{} {} {} {} {}\n", result.level, result.charges[0], result.charges[1],
                                           result.placements, result.errors);
      if (write(ends[1], line.data(), line.size()) < 0) _exit(EXIT_FAILURE);
      _exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    pipe_ = ends[0];
  }

  // Waits for the end. None when the game failed.
  std::optional<Result> Finish() {
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = read(pipe_, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(pipe_);
    int status = 0;
    waitpid(child_, &status, 0);
    std::filesystem::remove_all(folder_);
    Result result;
    if (std::sscanf(text.c_str(), "%d %d %d %d %d", &result.level, &result.charges[0], &result.charges[1],
                    &result.placements, &result.errors) != 5)
      return {};
    return result;
  }

 private:
  std::filesystem::path folder_;
  pid_t child_ = -1;
  int pipe_ = -1;
};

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

}  // namespace

int main(int argc, char** argv) {
  int games = kDefaultGames;
  if (argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
    games = std::atoi(argv[1]);
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  constexpr const char* kDescription = "Plays endless games with the bot and prints the levels at which they end.";
  return RunProgram(kDescription, argc, argv, [games](const Options& given) {
    const Options options = OnOwnRankingHost(given);
    const uint64_t first = options.seed.value_or(1);
    const int jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4);
    std::vector<Result> results;
    std::vector<Game> running;
    int failed = 0;
    const auto finish_first = [&] {
      if (std::optional<Result> result = running.front().Finish()) {
        results.push_back(*result);
      } else {
        ++failed;
      }
      running.erase(running.begin());
    };
    for (int game = 0; game < games; ++game) {
      if (std::ssize(running) == jobs) finish_first();
      running.emplace_back(options, first + game);
    }
    while (!running.empty()) finish_first();
    if (failed > 0) fmt::print("{} games failed\n", failed);
    if (!results.empty()) Report(results);
  });
}
