#include "stage_round.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/ingame_data.h"
#include "data/records/meta.h"
#include "data/records/stage.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "ingame/ingame_scene.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"

namespace {

constexpr int kPlacementsAtMost = 2000;  // far more than any stage's turns give
constexpr double kStep = 0.25;           // seconds
constexpr double kLongestPause = 30.0;   // a popup or a refill that keeps the bot from the tray
constexpr double kLongestEnd = 60.0;     // from the last move to the settled end: a cascade and the end routine's wait

// What the stage asks for, from its records.
std::string Mission() {
  const Table::MissionInfo* mission = IngameMission::TableInfo;
  const Table::StageInfo* stage = IngameScene::CurStageInfo();
  if (!mission || !stage) return "none";
  const std::string target = mission->s_Target.empty() ? "" : " " + mission->s_Target;
  return fmt::format("{}{} {}", EnumName(mission->e_TargetType), target, stage->i_MissionCount);
}

bool Won(E_RoundModeType mode, E_GameResult result) {
  using enum E_GameResult;
  switch (mode) {
    case E_RoundModeType::Score: return IngameMission::IsMissionClear;
    case E_RoundModeType::Collect: return result == TimeOver_Ok && IngameMission::i_PlayRewardPoint() > 0;
    case E_RoundModeType::Explore: return result == Explore_Success;
    case E_RoundModeType::Stage: return result == Stage_Reward_Succeed;
    default: return false;
  }
}

// A popup in the way of the tray, such as the timed stage's start, closes by its own button; a guide without one
// closes at a tap beside it.
void CloseAnyPopup(Driver& driver) {
  const std::vector<std::string> buttons = driver.Buttons();
  for (const std::string_view close : {"OnClicked_Close", "OnClicked_Bg"}) {
    if (std::ranges::find(buttons, close) != buttons.end()) return driver.Tap(close);
  }
}

}  // namespace

StageRound EndOfRound(Driver& driver) {
  // The end routine waits for the last check pass and then corrects its result, all before its banners, while the
  // round is still on screen. A round whose end never came counts as not ended.
  StageRound round;
  for (double waited = 0.0; waited < kLongestEnd; waited += kStep) {
    const std::optional<RoundView> view = RoundView::Current();
    if (!view) break;
    if (view->HasEnded() && !view->mode.co_CheckPlay.IsRunning()) {
      driver.Step(2);
      round.result = IngameScene::Instance().GameResult();
      round.won = Won(IngameData::e_RoundModeType, round.result);
      round.turns_left = view->mode.i_ModeCount;
      break;
    }
    driver.Wait(kStep);
  }
  round.mission = Mission();
  return round;
}

StageRound PlayStage(Options options, const Stage& stage) {
  options.prefs.insert(options.prefs.begin(),
                       {{"UserId", "1"}, {"NickName", "Bot"}, {"LobbyGuide", "1"}, {"InfiniteGame", "0"}});
  Driver driver(options);
  driver.Wait(3);
  driver.StartRound(stage.mode, stage.file, stage.id);
  driver.Wait(1);
  if (!RoundView::Current()) throw DriverError(fmt::format("{} did not start", NameOf(stage.file, stage.id)));

  int placements = 0;
  for (double paused = 0.0; placements < kPlacementsAtMost && paused < kLongestPause;) {
    const std::optional<RoundView> round = RoundView::Current();
    if (!round || round->HasEnded()) break;
    if (const int made = driver.Bot(1); made > 0) {
      placements += made;
      paused = 0.0;
      continue;
    }
    CloseAnyPopup(driver);
    driver.Wait(kStep);
    paused += kStep;
  }
  StageRound round = EndOfRound(driver);
  round.placements = placements;
  return round;
}
