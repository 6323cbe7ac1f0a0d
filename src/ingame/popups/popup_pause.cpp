/*
 * Handles the buttons and switches of the pause window over a round. Resuming only closes the
 * window and lifts the pause, while retry and home also give up an endless game before they hand
 * over to the scene or the lobby. The sound and music switches store the new setting first and
 * then redraw the off marks from the stored value, so the window keeps no copy of it.
 */
#include "ingame/popups/popup_pause.h"

#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "data/ingame_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ingame/ingame_scene.h"
#include "ingame/popups/popup_end_infinite.h"
#include "rules/mode/base_game_mode.h"

namespace {

void PlayClick() { SoundManager::Instance().Play(E_SoundIndex::Click); }

// An endless game that the player leaves must not stay open for resuming; in other modes this does
// nothing.
void ResetPlay() {
  if (IngameData::b_InfiniteMode) CloseEndlessGame();
}

}  // namespace

void PopupPause::OnCreate() {
  KeepLocalised({label_Title, label_Continue, label_Exit, label_Retry, label_BlockDrawView, label_GenerousDraw});
  button_Retry->Hide();
}

void PopupPause::SetInfo() {
  PlayClick();
  ShowOffMarks();
  toggle_BlockDrawView->SetValue(MyPlayerPrefs::IsBlockDrawView, false);
}

void PopupPause::GoBack() {
  OnClose(true);
  IngameScene::Instance().SetPause(false, false);
}

void PopupPause::OnClicked_Retry() {
  if (!IsTop()) return;
  OnClose(true);
  ResetPlay();
  IngameScene::Instance().Retry();
}

void PopupPause::OnClicked_Home() {
  if (!IsTop()) return;
  OnClose(true);

  // Walking out of a round forfeits the next lucky draw.
  if (IngameData::e_RoundModeType == E_RoundModeType::Score) MyRace::b_LuckyPenalty = true;
  if (IngameData::e_RoundModeType == E_RoundModeType::Collect) IngameData::b_CollectLuckyPenalty = true;

  // Play stops while the round is still intact, before the endless game is closed and the scene
  // changes.
  IngameScene::GameMode()->StopPlay();
  ResetPlay();
  SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
}

void PopupPause::OnClicked_SoundOnOff() {
  PlayClick();
  MyAccount::SetSoundOn(!MyPlayerPrefs::SoundOn());
  ShowOffMarks();
}

void PopupPause::OnClicked_MusicOnOff() {
  PlayClick();
  MyAccount::SetMusicOn(!MyPlayerPrefs::MusicOn());
  ShowOffMarks();
}

void PopupPause::OnChanged_BlockDrawView() {
  MyPlayerPrefs::IsBlockDrawView = toggle_BlockDrawView->Value();
  IngameScene::Instance().SetBlockDrawView();
}

void PopupPause::ShowOffMarks() {
  obj_MusicOff->SetActive(!MyPlayerPrefs::MusicOn());
  obj_SoundOff->SetActive(!MyPlayerPrefs::SoundOn());
}
