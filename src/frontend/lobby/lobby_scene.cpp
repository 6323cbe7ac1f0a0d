/*
 * Runs the lobby: OnCreate sets the panels up, then Coroutine_PreviousScene lays out the carousel
 * and chooses between a resumed game, the guide, the visit count and the entry with a server
 * account. Menu clicks merely ask the carousel to move; its callbacks then set the static
 * e_CurPage, which the guide and the back key go by.
 */
#include "frontend/lobby/lobby_scene.h"

#include "core/game_manager.h"
#include "core/net/web_net_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/services/tutorial_manager.h"
#include "core/state/backup_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/state/my_race.h"
#include "core/util/helper.h"
#include "effects/cloud_drift.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "frontend/lobby/cover_follow_page.h"
#include "frontend/lobby/page_collect.h"
#include "frontend/lobby/page_home.h"
#include "frontend/lobby/panel_account.h"
#include "frontend/lobby/panel_lobby_guide.h"
#include "frontend/lobby/panel_season.h"
#include "frontend/lobby/stage_picker.h"
#include "frontend/popups/popup_scene.h"
#include "frontend/store_page.h"

namespace {

constexpr float kResumeDelay = 1.0f;
constexpr int kFirstHelpUsMax = 7;
constexpr int kHelpUsGrowth = 3;

// Asks for a recommendation now and then, and each time waits longer before it asks again. Only an entry into the
// lobby counts: the pages check the guide again as they settle, and that is no visit.
void CountHelpUsVisit() {
  int count = Prefs::GetInt("HelpUsCnt") + 1;
  int max = Prefs::GetInt("HelpUsMax", kFirstHelpUsMax);
  // With the first limit of 7 and a count from 0, the eighth visit asks. The count then starts
  // over and the limit is 10, so the next request comes 11 visits later.
  if (count > max) {
    PopupHooks::Get().OpenNoticeOk(Helper::GetLangString("UI_HelpUs"), {});
    count = 0;
    max += kHelpUsGrowth;
  }
  Prefs::SetInt("HelpUsCnt", count);
  Prefs::SetInt("HelpUsMax", max);
}

// While b_FirstInfo is unset, the account must be above level 1 and the guide over (negative) or
// past the shop step. Afterwards a started race asks again, and an ended one does so unless a
// request routine is already running.
bool NeedsRaceInfo() {
  if (!MyRace::b_FirstInfo) {
    const int guide = MyPlayerPrefs::LobbyGuide();
    return MyPlayerPrefs::Level() > 1 && (guide < 0 || guide > Panel_LobbyGuide::kShop);
  }
  return MyRace::e_RaceState == E_RaceState::Started ||
         (MyRace::e_RaceState == E_RaceState::Ended && !GameManager::Instance().coroutine_RequestRaceInfo.IsRunning());
}

}  // namespace

void LobbyScene::OnCreate() {
  SceneUICamera->GetNode().SetLocalPosition(Vec3());
  m_MotionBlur = SceneUICamera->GetNode().Add<MotionBlur>();
  SetActiveMotionBlur(false);
  // The value is static and outlives the scene, so it is set back before the carousel is sent to
  // it on entry.
  e_CurPage = E_LobbyPage::Page_Home;
  Obj_TestButton->Hide();
  if (obj_Lock) obj_Lock->Hide();
  panel_Account->SetInfo();
  panel_Season->SetInfo();
  panel_LobbyGuide->Hide();
}

Routine LobbyScene::Coroutine_PreviousScene() {
  if (page_CoverFollow) {
    page_CoverFollow->SetInfo(GameValue::LOBBY_PAGE_SIZE_X(), GameValue::LOBBY_PAGE_SIZE_Y(),
                              GameValue::LOBBY_PAGE_MOVEMENT());
    page_CoverFollow->callBackCenterStart = [this] { PageMoveStart(); };
    page_CoverFollow->callBackCenterFinished = [this] { PageMoveEnd(); };
    // The callbacks are set by now, so the page centred here can already report to the lobby.
    OnClickedLobbyMenu(e_CurPage);
  }

  if (!MyPlayerPrefs::InfiniteGame()) {
    co_await Coroutine_EnterWithServerAccount();
  } else if (BackupManager::Instance().hasPrevPlay()) {
    // Started without co_await, so the entry does not wait for the delay before the game resumes.
    StartRoutine(Coroutine_AutoResume());
  } else if (!SetLobbyGuide()) {
    CountHelpUsVisit();
  }
}

Routine LobbyScene::Coroutine_AutoResume() {
  // The button is off during the delay, so that the player does not start the game by hand just
  // before it starts by itself.
  page_Home->EnableScorePlayButton(false);
  co_await Seconds(kResumeDelay);
  page_Home->OnClicked_ScorePlay();
}

Routine LobbyScene::Coroutine_EnterWithServerAccount() {
  if (!GameManager::Instance().coroutin_Login.IsRunning() && GameManager::b_ReLogin) {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Title);
    // Leaving for the title, the entry neither asks for race info nor shows the guide.
    co_return;
  }
  // The server account answers the request on the device and sends nothing, so no reply may ever come: wait only
  // while one is on its way.
  if (NeedsRaceInfo() && WebNetManager::Instance().Send_UserRaceInfo(false)) {
    while (!MyRace::b_ReceiveInfo && WebNetManager::Instance().IsWaiting(E_Protocol::User_RaceInfo)) {
      co_await NextFrame();
    }
  }
  SetLobbyGuide();
}

void LobbyScene::SetActiveUICamera(bool active) {
  if (SceneUICamera) SceneUICamera->SetShown(active);
}

void LobbyScene::SetActiveMotionBlur(bool active) {
  if (m_MotionBlur) m_MotionBlur->SetEnabled(active);
}

void LobbyScene::RefreshCoin() { panel_Account->SetCoin(); }

void LobbyScene::RefreshRuby() { panel_Account->SetRuby(); }

void LobbyScene::RefreshKey() { panel_Account->SetKey(); }

void LobbyScene::RefreshRanking() {
  panel_Account->SetAccoutInfo();
  panel_Season->SetSeasonInfo();
}

bool LobbyScene::SetLobbyGuide() {
  const int guide = MyPlayerPrefs::LobbyGuide();
  if (MyPlayerPrefs::InfiniteGame()) {
    // An infinite game shows just the kPlay step. True here also keeps the entry from counting
    // this visit.
    const bool is_first_visit = guide == Panel_LobbyGuide::kPlay;
    if (is_first_visit) ShowGuide();
    return is_first_visit;
  }
  panel_LobbyGuide->Hide();
  if (guide < 0) return false;
  if (Panel_LobbyGuide::IsDue(guide, e_CurPage)) ShowGuide();
  // True even when the step is not due on the current page: the guide is still going on, it just
  // stays hidden.
  return true;
}

void LobbyScene::ShowGuide() {
  panel_LobbyGuide->Show();
  panel_LobbyGuide->SetInfo();
}

// The back key goes to the first taker: an open stage picker, then the collection page if it can
// use the key, then the popup for leaving the game.
void LobbyScene::Esc() {
  if (auto* picker = GetNode().GetInChildren<StagePicker>(true); picker && picker->IsStageSelectOn) {
    return picker->OnClicked_StageSelectOnOff();
  }
  BasePage* page = page_CoverFollow->GetCurrentPage();
  if (e_CurPage == E_LobbyPage::Page_Collect && page && page->Esc()) return;
  PopupScene::Instance().Open(E_Popup::ClientExit);
}

void LobbyScene::Clicked_HomeSkillSlot(int slot) {
  OnClickedLobbyMenu(E_LobbyPage::Page_Collect);
  if (!page_Collect) return;
  slot == 0 ? page_Collect->OnClicked_Slot0() : page_Collect->OnClicked_Slot1();
}

void LobbyScene::OnClickedLobbyMenu(E_LobbyPage page) {
  SoundManager::Instance().Play(E_SoundIndex::Click);
  page_CoverFollow->SetCenterObject(page);
}

void LobbyScene::PageMoveStart() {
  if (BasePage* page = TakeCenteredPage()) page->SetStartPage();
}

void LobbyScene::PageMoveEnd() {
  if (BasePage* page = TakeCenteredPage()) page->SetMoveEndPage();
}

// With no centred page of a known kind, e_CurPage keeps its value. Otherwise it is set before the
// page's own method runs, so that method already finds its page current.
BasePage* LobbyScene::TakeCenteredPage() {
  if (page_CoverFollow->GetCurrentPageEnum() == E_LobbyPage::None) return nullptr;
  e_CurPage = page_CoverFollow->GetCurrentPageEnum();
  return page_CoverFollow->GetCurrentPage();
}

void LobbyScene::PlayCloud() { StartCloudDrift(*this, tex_Cloud); }

void LobbyScene::OnClicked_AccountDel() { PopupScene::Instance().Open(E_Popup::DelAccountDesc); }

void LobbyScene::OnClicked_Tutorial() { TutorialManager::Instance().SetInfo(true); }

void LobbyScene::OnClicked_GotoIntroGame() { OpenStorePage(PlatformKind::Android); }

void LobbyScene::OnClicked_CopyClipBoard() { Application::SetClipboard("Test"); }
