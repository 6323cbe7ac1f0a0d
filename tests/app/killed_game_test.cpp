// The game is killed at random moments while it plays against the ranking server. After each kill the test reads the
// store that the killed process left, and the game, started again, must show exactly that: the account, the best
// scores, the season and its history, and the saved game resumed with its stones, tray and score. Each run of the game
// is a process of its own, as it would be on a phone. VELTHORN_KILLS sets how many kills (./check bench asks for 200)
// and VELTHORN_SEED their moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/season_manager.h"
#include "core/util/fx_json.h"
#include "core/util/helper.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "driver/state.h"
#include "engine/base/log.h"
#include "engine/platform/file.h"
#include "engine/platform/sqlite.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/round_game_mode.h"
#include "support/frames.h"
#include "support/ranking_server.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kNickName = "Keeper";
constexpr int kSeason = 3;  // an old one: the server's first answer begins its own and keeps this one as history

// The values that the game shows of its store, by the keys under which it stores them.
#define SHOWN(KEY)                                          \
  std::pair {                                               \
#KEY, +[]() -> int64_t { return MyPlayerPrefs::KEY(); } \
  }
const std::array kIntegers = {SHOWN(UserId),   SHOWN(BestScore), SHOWN(AccountBestScore), SHOWN(BestRcdTimeT),
                              SHOWN(BestRank), SHOWN(SeasonId),  SHOWN(SeasonEndTimeT)};
#undef SHOWN
constexpr std::array kRequired = {"UserId", "NickName", "BestScore", "SeasonId", "savedSeasonList"};

enum Status { kShown = 0, kNoStart = 1, kThrew = 2 };

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

bool InScene(e_SceneType scene) {
  const SceneLoadingManager* loader = SceneLoadingManager::Existing();
  return loader && loader->IsLoadingComplete && loader->CurrentScene == scene;
}

bool InLobbyOrRound() { return InScene(e_SceneType::Lobby) || InScene(e_SceneType::Ingame); }
bool InStartedRound() { return InScene(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }

// What the store holds, read as the test, without the game.
struct Stored {
  std::map<std::string, std::string, std::less<>> rows;
  std::optional<BackupManager::PlayStatus> game;  // one that waits to be resumed
  std::vector<int> seasons;                       // the history's ids

  std::string Text(std::string_view key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? "" : found->second;
  }
  int64_t Number(std::string_view key) const {
    int64_t value = 0;
    return Helper::GetIsIntByString(Text(key), value) ? value : 0;
  }
};

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// None, with a failure, when the store cannot be read whole: a kill must never leave it half written.
std::optional<Stored> ReadStore(const std::string& path) {
  Stored stored;
  try {
    SqliteDatabase database(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement check = database.Prepare("PRAGMA quick_check");
    while (check.Step()) EXPECT_EQ(check.Text(0), "ok") << "the store is damaged";
    SqliteStatement rows = database.Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.Step()) stored.rows.emplace(rows.Text(0), rows.Text(1));
  } catch (const SqliteError& error) {
    ADD_FAILURE() << "the store cannot be read: " << error.what();
    return std::nullopt;
  }
  for (const char* key : kRequired) EXPECT_TRUE(stored.rows.contains(key)) << key << " is not stored";

  const std::string saved = stored.Text(BackupManager::kKey);
  if (!saved.empty()) {
    const std::optional<BackupManager::PlayStatus> game = FXJson::TryRead<BackupManager::PlayStatus>(saved);
    EXPECT_TRUE(game) << "the saved game cannot be read: " << saved;
    if (game && game->isPlaying) stored.game = game;
  }
  for (const std::string& id : Helper::GetArrayString(stored.Text(SeasonManager::kListKey), '/')) {
    int number = 0;
    EXPECT_TRUE(Helper::GetIsIntByString(id, number)) << "the season list is damaged: " << id;
    stored.seasons.push_back(number);
  }
  return stored;
}

// After each placement, once nothing moves, the game that the player sees: its number among the fresh games that the
// store counts and its score, or that it has ended. Written whole each time.
void WriteSeen(const std::string& seen) {
  JsonValue round;
  if (IngameScene::Instance().IsGameEnd()) {
    round["ended"] = true;
  } else if (const std::optional<RoundView> view = RoundView::Current(); view && view->IsReady()) {
    round = {{"games", MyPlayerPrefs::TotalPlayCount()}, {"score", IngameMission::i_PlayScore}};
  } else {
    return;
  }
  if (!File::Write(seen, round.dump())) _exit(1);
}

// Runs in a child: the player's first start, which ends once the server's answer has begun its season.
[[noreturn]] void FirstStart(const std::string& folder, const std::string& host) {
  Log::SetVerbose(false);
  const Driver driver(Options{.data_dir = folder,
                              .prefs = {{"UserId", "1"},
                                        {"NickName", kNickName},
                                        {"LobbyGuide", "1"},
                                        {"BestScore", "5000"},
                                        {"SeasonId", std::to_string(kSeason)}},
                              .settings = {{"ranking.host", host}}});
  _exit(RunUntil([] { return InLobbyOrRound() && MyPlayerPrefs::SeasonId() != kSeason; }) ? 0 : 1);
}

// Runs in a child: plays endless games one after another until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, const std::string& host, const std::string& seen) {
  Log::SetVerbose(false);
  Driver driver(Options{.data_dir = folder, .settings = {{"ranking.host", host}}});
  for (;;) {
    if (!RunUntil(InLobbyOrRound)) _exit(1);
    driver.Wait(3);
    PopupScene::Instance().CloseAll(false);
    driver.Step();
    if (InScene(e_SceneType::Lobby)) driver.Tap("OnClicked_ScorePlay");
    if (!RunUntil(InStartedRound)) _exit(1);
    while (driver.Bot(1) == 1) WriteSeen(seen);
    if (IngameScene::Instance().IsGameEnd()) SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
  }
}

// Runs in a child: starts the game again and writes what it shows of the stored state into the file `shown`: the
// values under their keys, the seasons of the history that the store lists, and the round if a game was saved.
[[noreturn]] void ShowStart(const std::string& folder, const std::string& host, const Stored& stored,
                            const std::string& shown) {
  Log::SetVerbose(false);
  JsonValue answer;
  {
    Driver driver(Options{.data_dir = folder, .settings = {{"ranking.host", host}}});
    if (!RunUntil(InLobbyOrRound)) _exit(kNoStart);
    answer["NickName"] = MyPlayerPrefs::NickName();
    for (const auto& [key, read] : kIntegers) answer[key] = read();
    for (const int id : stored.seasons) {
      const SeasonManager::SeasonInfo* season = SeasonManager::Instance().GetSeason(id);
      answer["seasons"].push_back(season ? JsonValue::parse(FXJson::Write(*season)) : JsonValue());
    }

    if (stored.game) {
      driver.Wait(3);
      PopupScene::Instance().CloseAll(false);
      driver.Step();
      if (InScene(e_SceneType::Lobby)) driver.Tap("OnClicked_ScorePlay");
      if (RunUntil(InStartedRound)) {
        JsonValue state;
        DescribeState(driver, state);
        answer["round"] = state["round"];
      }
    }
  }
  if (!File::Write(shown, answer.dump())) _exit(kThrew);
  _exit(kShown);
}

// The status with which a child ended, or -1 when it was killed or crashed.
int RunChild(const std::function<void()>& child, int kill_after_milliseconds = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      child();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
    _exit(kThrew);
  }
  if (kill_after_milliseconds >= 0) {
    usleep(kill_after_milliseconds * 1000);
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Stone = std::tuple<int, int, std::string, std::string>;  // x, y, stone, capsule
using Gimmick = std::tuple<std::string, int, std::string>;     // side, place, gimmick

void ExpectResumed(const BackupManager::PlayStatus& saved, const JsonValue& round) {
  ASSERT_TRUE(round.is_object()) << "the saved game is not resumed";
  EXPECT_EQ(round["score"], saved.playScore);
  EXPECT_EQ(round["level"], saved.gameLevel);
  EXPECT_EQ(round["levelPoint"], saved.levelPoint);

  std::vector<Stone> stones, saved_stones;
  for (const JsonValue& stone : round["stones"])
    stones.emplace_back(stone["x"], stone["y"], stone["id"], stone["capsule"]);
  for (const BackupManager::DolInfo& dol : saved.allDols) saved_stones.emplace_back(dol.X, dol.Y, dol.dol, dol.capsule);
  std::ranges::sort(stones);
  std::ranges::sort(saved_stones);
  EXPECT_EQ(stones, saved_stones) << "the stones";

  std::vector<Gimmick> gimmicks, saved_gimmicks;
  for (const JsonValue& gimmick : round["gimmicks"])
    gimmicks.emplace_back(gimmick["side"], gimmick["pos"], gimmick["id"]);
  for (const BackupManager::GmkInfo& gimmick : saved.allGimmicks)
    saved_gimmicks.emplace_back(EnumName(gimmick.dir), gimmick.pos, gimmick.gimmick);
  std::ranges::sort(gimmicks);
  std::ranges::sort(saved_gimmicks);
  EXPECT_EQ(gimmicks, saved_gimmicks) << "the gimmicks";

  // A game saved after its tray's last block was placed resumes with the next tray, which is not yet drawn.
  const bool tray_used_up = std::ranges::all_of(saved.drawblock, &std::string::empty);
  for (int slot = 0; slot < BackupManager::kTraySlots; ++slot) {
    const JsonValue& block = round["tray"][slot];
    if (tray_used_up) {
      EXPECT_FALSE(block.is_null()) << "tray slot " << slot << " is not refilled";
    } else {
      EXPECT_EQ(block.is_null() ? "" : block["shape"].get<std::string>(), saved.drawblock[slot])
          << "tray slot " << slot;
    }
  }
  EXPECT_EQ(round["gauges"], JsonValue::array({saved.skillLeft, saved.skillRight})) << "the skill gauges";
}

// Whether the restarted game shows all that the store held.
void ExpectShown(const Stored& stored, const JsonValue& shown) {
  EXPECT_EQ(shown["NickName"], stored.Text("NickName"));
  for (const auto& [key, read] : kIntegers) EXPECT_EQ(shown[key], stored.Number(key)) << key;

  ASSERT_EQ(shown["seasons"].size(), stored.seasons.size());
  for (size_t index = 0; index < stored.seasons.size(); ++index) {
    const std::string key = "SS" + std::to_string(stored.seasons[index]);
    EXPECT_EQ(shown["seasons"][index], JsonValue::parse(stored.Text(key), nullptr, false)) << key;
  }

  if (stored.game) ExpectResumed(*stored.game, shown["round"]);
}

// A game that the player saw at rest is saved, or a later state of it, unless it has ended since.
void ExpectSaved(const JsonValue& seen, const Stored& stored) {
  if (seen.contains("ended") || stored.Number("TotalPlayCount") != seen["games"]) return;
  if (!stored.game) return;
  EXPECT_GE(stored.game->playScore, seen["score"]) << "the saved game is older than the one that was seen";
}

// What may only grow from one kill to the next: the best scores, within a season for its own, and the history.
void ExpectNothingFellBack(const Stored& before, const Stored& after) {
  if (after.Number("SeasonId") == before.Number("SeasonId")) {
    EXPECT_GE(after.Number("BestScore"), before.Number("BestScore")) << "the season's best fell back";
  }
  EXPECT_GE(after.Number("AccountBestScore"), before.Number("AccountBestScore")) << "the account's best fell back";
  for (const int season : before.seasons) EXPECT_TRUE(Contains(after.seasons, season)) << season;
}

// The failures of the running test so far: it records nothing else, as it neither skips nor succeeds outright.
int FailureCount() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

// The kills that lost nothing, printed at the end however the test ends. ./check bench reads the line.
struct Tally {
  ~Tally() { std::printf("Kills with nothing lost: %d of %d, %d of them with a saved game\n", whole, kills, resumed); }

  int kills = 0;
  int whole = 0;
  int resumed = 0;
};

TEST(KilledGame, StartsAgainWithTheAccountTheBestAndTheSeasonAndResumesItsGame) {
  const int kills = FromEnvironment("VELTHORN_KILLS", 6);
  const int seed = FromEnvironment("VELTHORN_SEED", 1);
  std::minstd_rand random(seed);
  const RankingServer server;
  TempFolder folder, shown;
  ASSERT_EQ(RunChild([&] { FirstStart(folder.Path(), server.host); }), 0) << "the first start did not meet the server";
  std::optional<Stored> before = ReadStore(folder.Path("prefs.db"));
  ASSERT_TRUE(before);
  Tally tally{.kills = kills};
  for (int kill = 0; kill < kills; ++kill) {
    const int moment = 100 + static_cast<int>(random() % 2000);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", kill " << kill << " after " << moment << " ms");
    const int failed_before = FailureCount();

    File::Remove(shown.Path("seen"));
    EXPECT_EQ(RunChild([&] { PlayUntilKilled(folder.Path(), server.host, shown.Path("seen")); }, moment), -1)
        << "the game ended by itself";
    const std::optional<Stored> read = ReadStore(folder.Path("prefs.db"));
    ASSERT_TRUE(read);
    const Stored& stored = *read;
    EXPECT_EQ(stored.Text("UserId"), "1");
    EXPECT_EQ(stored.Text("NickName"), kNickName);
    EXPECT_TRUE(Contains(stored.seasons, kSeason)) << "the first season is not in the history";
    ExpectNothingFellBack(*before, stored);
    if (const std::optional<std::string> seen = File::Read(shown.Path("seen")))
      ExpectSaved(JsonValue::parse(*seen), stored);

    ASSERT_EQ(RunChild([&] { ShowStart(folder.Path(), server.host, stored, shown.Path("shown")); }), kShown)
        << "1: no start, 2: an error was thrown";
    ExpectShown(stored, JsonValue::parse(File::Read(shown.Path("shown")).value_or("{}")));

    tally.resumed += stored.game ? 1 : 0;
    tally.whole += FailureCount() == failed_before ? 1 : 0;
    before = stored;
  }
}

}  // namespace
