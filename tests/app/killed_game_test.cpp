// The game is killed at random moments while it plays, and each time it must start again with the player's account,
// best score and season, and resume the game that it saved. Each run of the game is a process of its own, as it would
// be on a phone. VELTHORN_KILLS sets how many kills (./check bench asks for 200) and VELTHORN_SEED their moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/round_game_mode.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

constexpr int kBestScore = 5000;
constexpr int kSeason = 3;

enum Fault {
  kNone = 0,
  kNoStart = 1,
  kAccountLost = 2,
  kBestLost = 4,
  kSeasonLost = 8,
  kSaveNotResumed = 16,
  kThrew = 32
};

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

ClientUser& Board() { return *static_cast<RoundGameMode&>(*IngameScene::GameMode()).UserMe; }

// Runs in a child: plays endless games one after another until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, bool first) {
  Log::SetVerbose(false);
  Options options{.data_dir = folder};
  if (first) {
    options.prefs = {{"UserId", "1"},
                     {"NickName", "Keeper"},
                     {"LobbyGuide", "1"},
                     {"BestScore", std::to_string(kBestScore)},
                     {"SeasonId", std::to_string(kSeason)}};
  }
  Driver driver(options);
  for (;;) {
    if (!RunUntil(InLobbyOrRound)) _exit(1);
    driver.Wait(3);
    PopupScene::Instance().CloseAll(false);
    driver.Step();
    if (InScene(e_SceneType::Lobby)) driver.Tap("OnClicked_ScorePlay");
    if (!RunUntil(InStartedRound)) _exit(1);
    while (driver.Bot(1) == 1) {
    }
    if (IngameScene::Instance().IsGameEnd()) SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
  }
}

// Runs in a child: starts the game again and answers the faults that it finds.
[[noreturn]] void CheckStart(const std::string& folder) {
  Log::SetVerbose(false);
  int faults = kNone;
  {
    Driver driver(Options{.data_dir = folder});
    if (!RunUntil(InLobbyOrRound)) _exit(kNoStart);
    if (MyPlayerPrefs::UserId() != 1 || MyPlayerPrefs::NickName() != "Keeper") faults |= kAccountLost;
    if (MyPlayerPrefs::BestScore() < kBestScore) faults |= kBestLost;
    if (MyPlayerPrefs::SeasonId() != kSeason) faults |= kSeasonLost;

    BackupManager::Instance().LoadPlayData();
    if (BackupManager::Instance().hasPrevPlay()) {
      driver.Wait(3);
      PopupScene::Instance().CloseAll(false);
      driver.Step();
      if (InScene(e_SceneType::Lobby)) driver.Tap("OnClicked_ScorePlay");
      const bool resumed = RunUntil(InStartedRound) &&
                           std::ranges::any_of(Board().Cells(), [](POS cell) { return Board().HasDol(cell); });
      if (!resumed) faults |= kSaveNotResumed;
    }
  }
  _exit(faults);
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

TEST(KilledGame, StartsAgainWithTheAccountTheBestAndTheSeasonAndResumesItsGame) {
  const int kills = FromEnvironment("VELTHORN_KILLS", 6);
  const int seed = FromEnvironment("VELTHORN_SEED", 1);
  std::minstd_rand random(seed);
  TempFolder folder;
  for (int kill = 0; kill < kills; ++kill) {
    // The first run has the time to store the account before it is killed.
    const int moment = (kill == 0 ? 3000 : 100) + static_cast<int>(random() % 2000);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", kill " << kill << " after " << moment << " ms");
    EXPECT_EQ(RunChild([&] { PlayUntilKilled(folder.Path(), kill == 0); }, moment), -1) << "the game ended by itself";
    ASSERT_EQ(RunChild([&] { CheckStart(folder.Path()); }), kNone)
        << "1: no start, 2: account, 4: best score, 8: season, 16: saved game not resumed, 32: an error was thrown";
  }
}

}  // namespace
