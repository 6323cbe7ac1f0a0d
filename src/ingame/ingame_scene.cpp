// The scene's set-up, and the way from a loaded round to the start of play.
#include "ingame/ingame_scene.h"

#include "board/player_board.h"
#include "core/ads/ads_manager.h"
#include "core/game_manager.h"
#include "core/services/guide_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/sprite.h"
#include "frontend/popups/popup_scene.h"
#include "frontend/tutorial/tutorial_scene.h"
#include "ingame/hud/panel_ingame_effect.h"
#include "ingame/hud/panel_use_info.h"
#include "ingame/panels/panel_mode_info.h"
#include "ingame/trail_anim_maker.h"
#include "rules/engine/client_user.h"
#include "rules/mode/ingame_mission.h"
#include "rules/mode/round_game_mode.h"

namespace {

constexpr int kLastStage = 10;
constexpr float kAfterAdvertTime = 0.5f;

// The pacing of the start advert. Rates are in percent.
constexpr int kRatePerLevel = 5;
constexpr int kRatePerEarlyResume = 10;
constexpr int kEarlyGameLevel = 2;
constexpr int kBeginnerLevel = 4;
constexpr int kBeginnerGamesPerAdvert = 4;

// Filled by LoadRound and read through GameMode(). It is still empty when loading stopped early,
// and Coroutine_PreviousScene takes that as the sign to go back to the lobby.
Handle<BaseGameMode> g_game_mode;

bool IsMode(E_RoundModeType mode) { return IngameData::e_RoundModeType == mode; }

E_Popup LuckyNotice() {
  if (IngameData::b_CollectLuckyMode && IsMode(E_RoundModeType::Collect)) return E_Popup::CollectLuckyNotify;
  if (IngameData::b_ScoreLuckyMode && IsMode(E_RoundModeType::Score)) return E_Popup::ScoreLuckyNotify;
  return E_Popup::None;
}

E_Popup TimedStartPopup() {
  if (!MyPlayerPrefs::IsTimeLimit()) return E_Popup::None;
  switch (IngameData::e_RoundModeType) {
    case E_RoundModeType::Score: return E_Popup::Score_Start;
    case E_RoundModeType::Collect: return E_Popup::Collect_Start;
    case E_RoundModeType::Explore: return E_Popup::Explore_Start;
    case E_RoundModeType::Stage: return E_Popup::StageStart;
    default: return E_Popup::None;
  }
}

// False when there is no such popup to wait for.
bool OpenBeforePlay(E_Popup kind, Action closed) {
  return kind != E_Popup::None && PopupScene::Instance().Open(kind, {}, std::move(closed));
}

void AddAdvertRate(int rate) { MyPlayerPrefs::SetNoAdsPlayRate(MyPlayerPrefs::NoAdsPlayRate() + rate); }

// Call it once for a started game: besides answering, it counts the game and raises the advert
// rate.
bool IsAdvertDueForFreshGame() {
  MyPlayerPrefs::SetTotalPlayCount(MyPlayerPrefs::TotalPlayCount() + 1);
  if (const int level = MyPlayerPrefs::LastGameLevel(); level > 0) {
    // A last level of 3 adds 3 * 5 + 1 = 16 percent. The level is then set to 0, so the same game
    // is not counted again at the next start.
    AddAdvertRate(level * kRatePerLevel + 1);
    MyPlayerPrefs::SetLastGameLevel(0);
  }
  MyPlayerPrefs::SetNoAdsPlayCount(MyPlayerPrefs::NoAdsPlayCount() + 1);
  // Up to level 4, the first three games since the last advert are let through, and the fourth is
  // the first to reach the draw. The rate goes on growing meanwhile.
  if (MyPlayerPrefs::Level() <= kBeginnerLevel && MyPlayerPrefs::NoAdsPlayCount() < kBeginnerGamesPerAdvert)
    return false;
  return Random::Float(0.0f, 1.0f) * 100.0f <= MyPlayerPrefs::NoAdsPlayRate();
}

bool IsAdvertDueForResumedGame() {
  // A resumed game past level 2 is due without a draw. An earlier one shows nothing, but adds 10
  // percent to the rate that a later fresh game draws against.
  if (MyPlayerPrefs::LastGameLevel() > kEarlyGameLevel) return true;
  AddAdvertRate(kRatePerEarlyResume);
  return false;
}

const Table::StageInfo* ChosenStage() {
  return TableManager::Instance().GetStageInfo(IngameData::s_StageFileName, IngameData::i_StageId);
}

}  // namespace

BaseGameMode* IngameScene::GameMode() { return g_game_mode; }

UIIngame_Panel_ModeInfo* IngameScene::UIModeInfo() const {
  // The order matters: the tutorial comes before the infinite game, and both come before the
  // round's own mode. A mode with no panel gives null.
  if (IsMode(E_RoundModeType::Tutorial)) return panel_ModeTutorial;
  if (MyPlayerPrefs::InfiniteGame()) return panel_ModeInfinite;
  switch (IngameData::e_RoundModeType) {
    case E_RoundModeType::Score: return IngameData::b_ScoreLuckyMode ? panel_ModeCoin : panel_ModeScore;
    case E_RoundModeType::Collect: return panel_ModeCollect;
    case E_RoundModeType::Explore: return panel_ModeExplore;
    case E_RoundModeType::Stage: return panel_ModeStage;
    default: return nullptr;
  }
}

void IngameScene::OnCreate() {
  // Without a board or UI camera the set-up ends here, and the panels keep the state they had.
  if (!Board || !SceneUICamera) return GameLog::ErrorLog("IngameScene 인스펙터 확인!!!!");
  AddImageEffects();

  for (UIIngame_Panel_ModeInfo* panel : {panel_ModeTutorial, panel_ModeScore, panel_ModeCollect, panel_ModeExplore,
                                         panel_ModeCoin, panel_ModeStage, panel_ModeInfinite}) {
    if (panel) panel->Hide();
  }
  panel_UseInfo->Hide();
  panel_Effect->Show();
  fingerPointer->Hide();

  if (!MyPlayerPrefs::InfiniteGame()) return;
  obj_ScoreBg->Hide();
  obj_CollectBg->Hide();
  tex_ExploreBg->Show();
  if (!IsMode(E_RoundModeType::Tutorial)) ScatterStars();
}

// Has to run before LoadRound, which uses thisTrailer and sets cur_stage_info_, the field cleared
// here.
void IngameScene::OnStart() {
  Init();
  game_end_ = EnableUpdate = ads_reward_ = started_ = paused_ = false;
  cur_stage_info_ = nullptr;
  thisTrailer = GetNode().GetOrAdd<TrailAnimMaker>();
}

void IngameScene::Release() {
  MonoSingleton::Release();
  if (g_game_mode) g_game_mode->Release();
}

Routine IngameScene::Coroutine_LoadDynamicResource() {
  LoadRound();
  co_return;
}

// A failure is logged and ends the load without a game mode. The stage is looked up first, because
// its mode type decides whether a game mode is made at all.
void IngameScene::LoadRound() {
  if (IngameData::s_StageFileName.empty()) return GameLog::ErrorLog("IngameStageGroupName정보를 찾을 수 없다");
  cur_stage_info_ = ChosenStage();
  if (!cur_stage_info_) {
    return GameLog::ErrorLog(Helper::GetAppendString("찾으려고 하는 스테이지 정보가 없다 : {0}-{1}스테이지",
                                                     IngameData::s_StageFileName, IngameData::i_StageId));
  }
  GameManager::TileSize = GameValue::TILE_GAP().at(0);

  Node& holder = GetNode().AddChild("GameMode");
  if (cur_stage_info_->e_ModeType != E_ModeType::Round) {
    return GameLog::ErrorLog("벨토른에서는 다른 게임 모드를 지원하지 않습니다.");
  }
  g_game_mode = holder.Add<RoundGameMode>();
  g_game_mode->Init(SceneUICamera);
  IngameMission::SetMission(IsMode(E_RoundModeType::Score) || IsMode(E_RoundModeType::Explore) ||
                            IsMode(E_RoundModeType::Stage));
  thisTrailer->SetInfo();
}

void IngameScene::SetActiveUICamera(bool active) {
  if (SceneUICamera) SceneUICamera->SetShown(active);
}

void IngameScene::SetUserBoardInfo(ClientUser* user) {
  user->GetNode().SetParent(&GetNode());
  user->BoardInfo = Board;
  Board->SetInfo(user);
  Board->StartCreateRecallFixDol();
}

// Leads from the loaded round to play, one step after another: the lucky notice, the guide, then
// the timed start popup or an advert. Each step that opens something hands the rest over to its
// closing callback, so play does not begin behind it.
Routine IngameScene::Coroutine_PreviousScene() {
  if (!g_game_mode) {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
    co_return;
  }
  g_game_mode->PrePlayStart();
  // The callback may run much later, so it holds a handle and does nothing if the scene has gone
  // by then.
  const Action go_on = [scene = Handle<IngameScene>(this)] {
    if (scene) scene->StartAfterGuide();
  };
  if (!OpenBeforePlay(LuckyNotice(), go_on)) go_on();
}

// A guide that opens starts play itself when it closes.
void IngameScene::StartAfterGuide() {
  if (!GuideManager::Instance().CheckGuide()) StartRoutine(Coroutine_PlayStart());
}

Routine IngameScene::Coroutine_PlayStart() {
  const Action start = [scene = Handle<IngameScene>(this)] {
    if (scene) scene->PlayStart();
  };
  // With a timed popup, play starts when it closes, and the advert check below is skipped.
  if (OpenBeforePlay(TimedStartPopup(), start)) co_return;
  if (MyPlayerPrefs::InfiniteGame() && CheckStartAds()) co_return;
  PlayStart();
  // Reached only when play starts directly. The tutorial comes this way, since it has no start
  // popup and CheckStartAds turns it down.
  if (TutorialScene* overlay = TutorialScene::Existing()) overlay->PlayEffect();
}

// True means that an advert has taken over the start, and the caller must not start play as well.
bool IngameScene::CheckStartAds() {
  if (IsMode(E_RoundModeType::Tutorial)) return false;
  // Just one of the two checks runs, since both change the stored advert counters.
  const bool due = BackupManager::Instance().hasPrevPlay() ? IsAdvertDueForResumedGame() : IsAdvertDueForFreshGame();
  if (!due) return false;

  // Count and rate are cleared before the advert is shown, so the pacing starts again from zero
  // however it ends.
  MyPlayerPrefs::SetNoAdsPlayCount(0);
  MyPlayerPrefs::SetNoAdsPlayRate(0);
  AdsManager::Instance().ShowAds(true, [scene = Handle<IngameScene>(this)](bool watched) {
    if (scene) scene->CallBackShowEnd(watched);
  });
  return true;
}

void IngameScene::CallBackShowEnd(bool watched) { StartRoutine(Coroutine_AdsEnd(watched)); }

Routine IngameScene::Coroutine_AdsEnd(bool watched) {
  // The result is only recorded; play starts half a second later whether or not the advert was
  // watched.
  ads_reward_ = watched;
  co_await Seconds(kAfterAdvertTime);
  PlayStart();
}

// Expects a game mode, which Coroutine_PreviousScene has checked before any step leads here. The
// flags are set first, so the mode's PlayStart already finds the scene started and unpaused.
void IngameScene::PlayStart() {
  paused_ = game_end_ = false;
  EnableUpdate = started_ = true;
  g_game_mode->PlayStart();
}

void IngameScene::SetStage(int stage_id) {
  // The id is stored before the lookup, because ChosenStage reads it from IngameData. Ids above 10
  // are cut to 10, so 12 selects stage 10.
  IngameData::SetStageId(std::min(stage_id, kLastStage));
  cur_stage_info_ = ChosenStage();
}

void IngameScene::SetNextStage() {
  // On the last stage nothing changes, and the current stage stays selected.
  if (IngameData::i_StageId < kLastStage) SetStage(IngameData::i_StageId + 1);
}
