// velthorn-play-figures: measures, in one process and on the virtual clock, what a frame of the game costs. Prints one
// line a figure, `name value unit`, for ./check bench:
//   frame_work_p99    a frame's logic and batching in processor time, 99th percentile, while a full board clears
//   draw_calls_rest   draw calls of a game at rest
//   screens_rest      pixels drawn in a game at rest, in screens
//   frames_drawn_rest how many frames of a second at rest change the picture
//   redrawn_lobby     the share of the screen redrawn in a second of the lobby at rest, in screens
//   redrawn_rest      the same in a new endless game at rest
//   redrawn_skills    the same in that game once both its skills are charged
//   driver_time       the driver's wall time for a second of play, pictures left out
//   memory_growth     growth of resident memory from the 10th game to the 200th
//   play_button       where the lobby's button to play is, in layout units, for a touch from outside
// The pictures are batched for a 720 x 1280 surface; nothing needs a GL context.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "board/table_block_container.h"
#include "core/services/scene_loading_manager.h"
#include "driver/driver.h"
#include "driver/own_host.h"
#include "driver/round_view.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_input.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/ingame_scene.h"
#include "rules/engine/client_user.h"
#include "rules/mode/round_game_mode.h"
#include "rules/skills/base_skill.h"

namespace {

constexpr IVec2 kSurface{720, 1280};
constexpr int kClears = 20;
constexpr double kClearSeconds = 3.0;
constexpr int kGames = 200;
constexpr int kFirstMeasuredGame = 10;
constexpr int kLongestGame = 3000;  // placements; a careless game ends far sooner

using Seconds = std::chrono::duration<double>;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Resident memory in megabytes, from the kernel's account of this process.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

bool InScene(e_SceneType scene) {
  const SceneLoadingManager* loader = SceneLoadingManager::Existing();
  return loader && loader->IsLoadingComplete && loader->CurrentScene == scene;
}

bool StepUntil(Driver& driver, bool (*condition)(), double limit_seconds = 30.0) {
  for (int left = static_cast<int>(limit_seconds / Engine::FrameTime()); !condition(); --left) {
    if (left == 0) return false;
    driver.Step();
  }
  return true;
}

bool InStartedRound() { return InScene(e_SceneType::Ingame) && IngameScene::Instance().IsStarted(); }
bool InLobby() { return InScene(e_SceneType::Lobby); }

ClientUser& Board() { return *static_cast<RoundGameMode&>(*IngameScene::GameMode()).UserMe; }

// From the lobby to the first touch of an endless game.
void StartGame(Driver& driver) {
  PopupScene::Instance().CloseAll(false);
  driver.Step();
  driver.Tap("OnClicked_ScorePlay");
  if (!StepUntil(driver, InStartedRound)) throw std::runtime_error("the endless game did not start");
  driver.Wait(1);
}

// Back to the lobby the way that a player who gave up would go.
void LeaveGame(Driver& driver) {
  PopupScene::Instance().CloseAll(false);
  driver.Step();
  if (!IngameScene::Instance().IsGameEnd()) {
    driver.Back();
    driver.Tap("OnClicked_Home");
  } else {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
  }
  if (!StepUntil(driver, InLobby)) throw std::runtime_error("the lobby did not come back");
  driver.Wait(2);
}

// Drops blocks anywhere until the round ends or a popup opens.
int PlayCarelessly(Driver& driver, std::minstd_rand& random) {
  int moves = 0;
  for (; moves < kLongestGame && driver.WaitUntilReady(); ++moves) {
    const int slot = static_cast<int>(random() % 3);
    const RoundView round = RoundView::Require();
    const std::optional<TrayBlock> block = round.Tray(slot);
    if (!block || block->banned) {
      driver.Step(4);
      continue;
    }
    std::vector<IVec2> corners;
    for (POS cell : Board().Cells()) {
      const IVec2 corner(cell.x, cell.y);
      if (std::ranges::all_of(block->cells, [&](IVec2 part) { return round.IsFree(corner + part); })) {
        corners.push_back(corner);
      }
    }
    if (corners.empty()) {
      driver.Turn(slot);
    } else {
      driver.Place(slot, corners[random() % corners.size()]);
    }
  }
  return moves;
}

// Processor time of this thread: on a busy machine, wall time would count the other programs' turns too.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One frame as the main loop runs it, less the drawing.
double TimedFrame() {
  const double start = ThreadSeconds();
  Engine::StepVirtual();
  Renderer::Prepare(kSurface);
  return ThreadSeconds() - start;
}

// Fills every cell but one and closes the gap with a single stone, so that every row and column clears at once.
double FullBoardClearP99(Driver& driver) {
  std::vector<double> frames;
  for (int clear = 0; clear < kClears; ++clear) {
    PopupScene::Instance().CloseAll(false);
    if (!driver.WaitUntilReady()) throw std::runtime_error("the board did not come to rest");
    for (POS cell : Board().Cells()) {
      if ((cell.x != 0 || cell.y != 0) && !Board().HasDol(cell)) {
        Board().CreateMapDol(cell.x, cell.y, "stone_blue", true, false);
      }
    }
    for (int slot = 0; slot < 3; ++slot) TableBlockContainer::ChangeCurrentBlock("D1", slot, E_Direction::Down);
    TableBlockContainer::IsNextBlockPlay = false;
    driver.Wait(0.25);
    driver.Place(0, {0, 0});
    for (int i = 0; i < static_cast<int>(kClearSeconds / Engine::FrameTime()); ++i) frames.push_back(TimedFrame());
  }
  std::ranges::sort(frames);
  return frames[frames.size() * 99 / 100];
}

void Print(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.4g} {}\n", name, value, unit);
  std::fflush(stdout);
}

// Screens redrawn in a second, frame by frame as the main loop draws.
double RedrawnInASecond() {
  Renderer::Prepare(kSurface);
  double screens = 0.0;
  for (int i = 0; i < static_cast<int>(1.0 / Engine::FrameTime()); ++i) {
    Engine::StepVirtual();
    Renderer::Prepare(kSurface);
    screens += Renderer::FrameStatistics().redrawn;
  }
  return screens;
}

// Fills both gauges, as a resumed game with full gauges has them.
void ChargeSkills() {
  BaseGameMode& mode = *IngameScene::GameMode();
  for (int slot = 0; slot < BaseGameMode::kSkillSlots; ++slot) {
    mode.SetSkillItemPoint(slot, mode.UseSkill[slot]->i_MaxGuage);
    mode.UIUseInfo->UpdateSkillItemGauge(slot);
  }
}

void Measure(Driver& driver) {
  for (const UiInput::Reachable& button : UiInput::ReachableButtons()) {
    if (button.handler == "OnClicked_ScorePlay") fmt::print("play_button {} {}\n", button.point.x, button.point.y);
  }
  Print("redrawn_lobby", RedrawnInASecond(), "screens");
  StartGame(driver);
  Print("frame_work_p99", FullBoardClearP99(driver) * 1000.0, "ms");

  driver.WaitUntilReady();
  driver.Wait(5);
  Renderer::Prepare(kSurface);
  const Renderer::Statistics rest = Renderer::FrameStatistics();
  Print("draw_calls_rest", rest.draw_calls, "calls");
  Print("screens_rest", rest.screens, "screens");
  int drawn = 0;
  for (int i = 0; i < static_cast<int>(1.0 / Engine::FrameTime()); ++i) {
    Engine::StepVirtual();
    drawn += Renderer::Prepare(kSurface) ? 1 : 0;
  }
  Print("frames_drawn_rest", drawn, "a second");
  LeaveGame(driver);

  StartGame(driver);
  driver.Wait(5);
  Print("redrawn_rest", RedrawnInASecond(), "screens");
  ChargeSkills();
  driver.Wait(3);
  Print("redrawn_skills", RedrawnInASecond(), "screens");
  LeaveGame(driver);

  std::minstd_rand random(7);
  double measured_from = 0.0;
  int placements = 0;
  const double start = Now();
  const double game_start = Clock::GameTime();
  for (int game = 1; game <= kGames; ++game) {
    StartGame(driver);
    placements += PlayCarelessly(driver, random);
    LeaveGame(driver);
    if (game == kFirstMeasuredGame) measured_from = ResidentMegabytes();
  }
  Print("driver_time", (Now() - start) / (Clock::GameTime() - game_start), "of real time");
  Print("memory_growth", ResidentMegabytes() - measured_from, "MB");
  Print("placements_a_game", placements / double(kGames), "placements");
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kDescription = "Measures a frame's work, the drawing at rest, the driver's speed and leaks.";
  return RunProgram(kDescription, argc, argv, [](const Options& given) {
    Options options = OnOwnRankingHost(given);
    options.prefs.emplace_back("UserId", "1");
    options.prefs.emplace_back("NickName", "Bench");
    options.prefs.emplace_back("LobbyGuide", "1");
    Driver driver(options);
    if (!StepUntil(driver, InLobby)) throw std::runtime_error("the lobby did not open");
    driver.Wait(3);
    Measure(driver);
  });
}
