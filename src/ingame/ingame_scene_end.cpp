// Pausing, ending, continuing and retrying a game.
#include "board/player_board.h"
#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/util/game_log.h"
#include "data/ingame_data.h"
#include "frontend/popups/popup_scene.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/ingame_scene.h"
#include "ingame/panels/panel_mode_info.h"
#include "ingame/popups/popup_end_infinite.h"
#include "ingame/popups/popup_pause.h"
#include "rules/mode/ai_enemy.h"
#include "rules/mode/base_game_mode.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/ingame_timer.h"

namespace {

using enum E_GameResult;

// Below this many seconds, turns or rounds the board shows its warning.
constexpr int kRunningLow = 10;

constexpr float kEndBannerHold = 1.5f;  // seconds after the end banner

template <class Popup>
void OpenWithInfo(E_Popup kind) {
  if (Popup* popup = PopupScene::Instance().Open<Popup>(kind)) popup->SetInfo();
}

// A failed mission outweighs any score. With the mission cleared, reaching the goal is enough: for
// a goal of 500, a score of 500 succeeds and 499 fails the reward.
E_GameResult StageResult() {
  if (!IngameMission::IsMissionClear) return Stage_Mission_Failed;
  return IngameMission::i_PlayScore < IngameMission::i_StageModeScore ? Stage_Reward_Failed : Stage_Reward_Succeed;
}

// Anything but the two failures gets the clear banner, so this must be given a corrected stage
// result. The routine is handed back for the caller to await.
Routine StageBanner(Panel_Ingame_Effect& banners, E_GameResult result) {
  if (result == Stage_Mission_Failed) return banners.Coroutine_TimeOver();
  if (result == Stage_Reward_Failed) return banners.Coroutine_RewardFailed();
  return banners.Coroutine_StageClear();
}

// The race state is tested first, so a round outside a started race sends the plain record even in
// lucky mode.
void ReportScoreRound(E_GameResult result) {
  WebNetManager& net = WebNetManager::Instance();
  if (MyRace::e_RaceState != E_RaceState::Started) {
    net.Send_PlayRecord();
  } else if (IngameData::b_ScoreLuckyMode) {
    net.Send_PlayRecordCoin();
  } else {
    net.Send_PlayEnd(result);
  }
}

}  // namespace

// A call that changes nothing returns early, so a second pause does not open a second popup.
// `show` matters only when pausing.
void IngameScene::SetPause(bool pause, bool show) {
  if (pause == paused_) return;
  paused_ = pause;
  if (pause && show) OnClicked_Pause();
}

void IngameScene::OnClicked_Pause() { OpenWithInfo<PopupPause>(E_Popup::Pause); }

// The pause comes when focus returns, not when it is lost. An endless game is never paused here,
// nor is a tutorial or a round that already has a popup open.
void IngameScene::OnFocus(bool focused) {
  if (MyPlayerPrefs::InfiniteGame()) return;
  GameLog::Log(focused ? "IngameScene focus : True" : "IngameScene focus : False");
  // While the cover hides a round that is being left, its popups are closed already and a pause would outlive it.
  if (!SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame)) return;
  if (focused && IngameData::e_RoundModeType != E_RoundModeType::Tutorial && PopupScene::Instance().PopupCount() == 0) {
    SetPause(true, true);
  }
}

// A tutorial ends within this call, with no wait for the board, no banner and no report. Every
// other result goes through the routine.
void IngameScene::GameEnd(E_GameResult result) {
  if (result != Tutorial) {
    StartRoutine(Coroutine_GameEndDelay(result));
    return;
  }
  game_end_ = true;
  game_result_ = result;
  GameMode()->GameEnd();
}

Routine IngameScene::Coroutine_GameEndDelay(E_GameResult result) {
  // The flag is set before the first wait, so a request that comes while the board is still
  // settling finds it set and leaves without touching the result.
  if (game_end_) co_return;
  game_end_ = true;
  game_result_ = result;

  while (GameMode()->co_CheckPlay.IsRunning()) co_await NextFrame();
  GameMode()->GameEnd();
  IngameTimer::SetPause(true);

  // The endless game leaves before the correction, the banners and the change to the lobby; its
  // popup takes over from here.
  if (MyPlayerPrefs::InfiniteGame()) {
    EndEndlessGame();
    co_return;
  }

  // This must follow the wait, since the last check pass can still change score, mission and
  // enemy. It must also precede the banner and the report, which read the stored result and not
  // the parameter.
  CorrectResult();
  if (game_result_ == TimeOver_Ok || game_result_ == TimeOver_Fail || game_result_ == Explore_Fail) {
    co_await panel_Effect->Coroutine_TimeOver();
  }
  MyPlayerPrefs::SetBestRound(std::max(MyPlayerPrefs::BestRound(), GameMode()->i_CurRoundCount()));
  co_await Coroutine_ReportRound();

  // No server answers the end of a stage round, so once its banner has been read the round goes back to the lobby.
  co_await Seconds(kEndBannerHold);
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
}

// The other popups are closed before the end popup opens, or it would be closed with them. The
// continue count chooses which of the two end popups appears.
void IngameScene::EndEndlessGame() {
  WebNetManager::Instance().Send_RankRecord();
  PopupScene::Instance().CloseAll(false);
  if (GameMode()->i_continueCount <= 0) {
    OpenWithInfo<PopupPlayEndInfinite>(E_Popup::PlayEnd_Infinite);
  } else {
    OpenWithInfo<PopupGameEndInfinite>(E_Popup::GameEnd_Infinite);
  }
}

// The last check pass may have won what looked lost when the end was asked for.
void IngameScene::CorrectResult() {
  // A failed mission is judged afresh by the full stage rule, while a failed reward needs only the
  // score. With a goal of 1000, a score of 900 that the last pass lifts to 1050 turns
  // Stage_Reward_Failed into Stage_Reward_Succeed. Results not named here stay as they are.
  if (game_result_ == Stage_Mission_Failed) {
    game_result_ = StageResult();
  } else if (game_result_ == Stage_Reward_Failed) {
    if (IngameMission::i_PlayScore >= IngameMission::i_StageModeScore) game_result_ = Stage_Reward_Succeed;
  } else if (game_result_ == Explore_Fail) {
    if (GameMode()->AiEnemy->CurHp <= 0) game_result_ = Explore_Success;
  }
}

// A won Explore round shows its banner here, before the report; a lost one had the time-over
// banner from the caller. Modes without a branch send nothing.
Routine IngameScene::Coroutine_ReportRound() {
  const E_RoundModeType mode = IngameData::e_RoundModeType;
  if (mode == E_RoundModeType::Score) {
    ReportScoreRound(game_result_);
  } else if (mode == E_RoundModeType::Collect) {
    if (game_result_ == TimeOver_Ok) WebNetManager::Instance().Send_PlayRecordGem();
  } else if (mode == E_RoundModeType::Explore) {
    if (game_result_ == Explore_Success) co_await panel_Effect->Coroutine_ExploreSuccess();
    WebNetManager::Instance().Send_ExploreEnd();
  } else if (mode == E_RoundModeType::Stage) {
    co_await StageBanner(*panel_Effect, game_result_);
    WebNetManager::Instance().Send_StageEnd();
  }
}

// The end closed any pause popup without its resume, so the game goes on unpaused.
void IngameScene::GameEndAddPlay() {
  game_end_ = paused_ = false;
  GameMode()->GameEndAddPlay();
  if (PopupScene& popups = PopupScene::Instance(); popups.IsActive(E_Popup::Pause)) popups.Close(E_Popup::Pause);
}

// The mode's objects are recycled before the scene change, while the old round is still the
// current one.
void IngameScene::Retry() {
  IngameData::InfiniteMatching();
  GameMode()->ObjectRecycle();
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Ingame);
}

// The round runs out only at exactly 0. With 0.4 seconds left the cast gives 0, so the panel shows
// 0 but play goes on.
void IngameScene::CheckIngameTime() {
  if (IngameTimer::f_RemainTime == 0) {
    UIModeInfo()->SetTimeCount(0);
    return RunOut();
  }
  const int seconds = static_cast<int>(IngameTimer::f_RemainTime);
  // The panel and the warning are touched only when the whole second changes. The warning starts
  // at 9: 10.2 seconds still count as 10.
  if (seconds == i_IngameOldTime) return;
  i_IngameOldTime = seconds;
  GameMode()->UIModeInfo->SetTimeCount(seconds);
  Board->SetActiveTimeBg(seconds < kRunningLow);
}

void IngameScene::CheckIngameModeRemains() {
  // A count below zero is shown as 0 and ends the round like 0 itself.
  const int count = std::max(GameMode()->i_ModeCount, 0);
  UIModeInfo()->SetModeCount(count);
  if (count == 0) return RunOut();
  Board->SetActiveTimeBg(count < kRunningLow);
}

// No time, turn or round is left.
void IngameScene::RunOut() {
  SoundManager::Instance().Play(E_SoundIndex::Cuckoo);
  switch (IngameData::e_RoundModeType) {
    case E_RoundModeType::Score:
    case E_RoundModeType::Collect: GameEnd(TimeOver_Ok); break;
    case E_RoundModeType::Explore: GameEnd(Explore_Fail); break;
    // This is a first verdict; CorrectResult judges a failure again once the board has settled.
    case E_RoundModeType::Stage: GameEnd(StageResult()); break;
    default: break;
  }
  Board->SetActiveTimeBg(false);
}
