/*
 * Takes the player from the logo to the next step of the game. OnStart() leads, directly or
 * through Coroutine_Logo(), to CheckClientVersion(), then to Start() and Coroutine_Start(), which
 * reads the tables, loads the shared scenes on a first start and chooses the way on. Failed tables
 * or a missing network end in an overlay instead. A retry hides the overlays and enters again at
 * CheckClientVersion(), so the steps from there on must bear being repeated.
 */
#include "frontend/title/title_scene.h"

#include "core/game_manager.h"
#include "core/net/packets.h"
#include "core/net/web_net_manager.h"
#include "core/patch/asset_bundle_manager.h"
#include "core/services/resource_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/tutorial_manager.h"
#include "core/state/my_account.h"
#include "core/state/my_player_prefs.h"
#include "core/util/helper.h"
#include "data/table_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "frontend/store_page.h"

namespace {

constexpr float kLogoBeat = 0.5f;
constexpr float kLogoHold = 0.2f;
constexpr Vec2 kLogoNameSize = {620.0f, 200.0f};
constexpr float kPolicyScrollDelay = 0.2f;

// A node of this name marks that the services already run. Coming back to the title then skips the
// logo and does not load the Popup and Cache scenes a second time.
bool IsFirstStart() { return !World::FindNode("GameManager"); }

}  // namespace

// The label starts out holding a language key, saved before SetServerState() writes the finished
// text over it.
void TitleScene::OnCreate() { s_ServerOffKey = label_ServerOff->Text(); }

void TitleScene::OnStart() {
  HideOverlays();
  GameManager::i_ClientVer = GameManager::ClientVersionNumber(Application::Version());
  WebNetManager::b_IsDevServer = IsDevServer;
  Localization::SetLanguage(EnumName(MyPlayerPrefs::Language()));
  if (IsFirstStart()) {
    StartRoutine(Coroutine_Logo());
  } else {
    CheckClientVersion();
  }
}

// Takes about 0.5 + 0.5 + 0.2 + 0.5 = 1.7 seconds: a pause, the reveal of the name, a hold, and
// the cross-fade to the background.
Routine TitleScene::Coroutine_Logo() {
  SetLogoNameFill(0.0f);
  tex_Logo->SetColor(kWhite);
  tex_Bg->SetAlpha(0.0f);
  co_await Seconds(kLogoBeat);

  GetNode().Get<AudioSource>()->Play();
  for (float clock = 0.0f; clock < kLogoBeat;) {
    clock += Clock::SmoothDeltaTime();
    SetLogoNameFill(clock / kLogoBeat);
    co_await NextFrame();
  }
  SetLogoNameFill(1.0f);
  co_await Seconds(kLogoHold);

  tex_Logo->FadeTo(0.0f, kLogoBeat);
  tex_Bg->FadeTo(1.0f, kLogoBeat);
  co_await Seconds(kLogoBeat);
  GetNode().Get<AudioListener>()->SetEnabled(false);
  CheckClientVersion();
}

void TitleScene::SetLogoNameFill(float amount) {
  // The clip's centre moves with its width so that the left edge stays put. At 0.25 it is 155 wide
  // around x = -232.5, from -310 to -155; at 1 it runs from -310 to 310. Clamping catches a last
  // frame that overshoots.
  const Vec2 shown(kLogoNameSize.x * Clamp01(amount), kLogoNameSize.y);
  tex_LogoName->SetClip(Rect::Around((shown - kLogoNameSize) / 2.0f, shown));
}

bool TitleScene::CheckClientVersion() {
  WebNetManager::Instance().Init();
  Start(0);
  return true;
}

void TitleScene::Start(int server_index) {
  WebNetManager::ServerIndex = server_index;
  WebNetManager::SetServerType();
  MyAccount::GetUDID();
  StartRoutine(Coroutine_Start());
}

Routine TitleScene::Coroutine_Start() {
  GameManager::IsExcelLoad = false;
  // Tables that are already loaded are not read again. If reading fails, the routine ends here
  // with the error overlay up, and a retry starts a new one.
  if (!World::FindNode("TableManager") && !ReadTables()) co_return;
  const bool is_collection_empty = MyPlayerPrefs::Collection().empty();
  if (IsFirstStart()) {
    co_await SceneLoadingManager::Instance().Coroutine_SceneLoad("Popup", true);
    co_await SceneLoadingManager::Instance().Coroutine_SceneLoad("Cache", true);
    GameManager::Instance().Init();
  }

  if (!MyPlayerPrefs::InfiniteGame()) {
    EnterWithServerAccount(is_collection_empty);
  } else if (MyPlayerPrefs::UserId() != 0) {
    WebNetManager::Instance().Send_RankLogin();
  } else {
    TutorialManager::Instance().SetInfo(true);
  }
}

// After a failure the half-read manager goes, so that a retry reads the tables anew.
bool TitleScene::ReadTables() {
  try {
    TableManager::Instance().Init();
    return true;
  } catch (...) {
    LogCaughtError("reading the tables");
    TableManager::Instance().GetNode().Destroy();
    ServerStateError(E_ErrorCode::Server_Need_Data_Update);
    return false;
  }
}

void TitleScene::EnterWithServerAccount(bool is_collection_empty) {
  // The network is tested first, so being offline never opens the policies. One missing item of
  // the three, device id, user id or server user id, is enough to treat the player as new.
  if (WebNetManager::eNetworkReachAble() == NetworkReachability::NotReachable) {
    obj_VersionCheckOfflineNotify->Show();
  } else if (MyAccount::s_UDID.empty() || MyPlayerPrefs::UserId() == 0 || MyPlayerPrefs::ServerUserId().empty()) {
    OpenPolicy();
  } else if (GameManager::IsAccountLinkReLogin) {
    // Cleared before sending, so the forced login happens once per request.
    GameManager::IsAccountLinkReLogin = false;
    WebNetManager::Instance().Send_UserLogin(true);
  } else if (GameManager::Instance().coroutin_Login.IsRunning()) {
    SceneLoadingManager::Instance().ChangeScene(e_SceneType::Lobby);
  } else {
    // The server account's login is answered on the device and sends nothing, so no reply leads on from here.
    WebNetManager::Instance().Send_UserLogin(is_collection_empty);
  }
}

Routine TitleScene::Coroutine_Patch() {
  AssetBundleManager::Instance().StartProcess(IsAssetDevelop);
  co_await NextFrame();
}

void TitleScene::SetServerState(const Svc_Status_Info& info) {
  if (info.open) return Start(info.server);
  int hours = 0;
  int minutes = 0;
  Helper::GetHourMin(static_cast<int>(Helper::GetRemainTime(info.eDate)), true, hours, minutes);
  label_ServerOff->SetText(Helper::GetAppendString(Localization::Get(s_ServerOffKey), hours, minutes));
  obj_VersionCheckServerOff->Show();
}

void TitleScene::ServerStateError(E_ErrorCode code) {
  label_ServerError->SetText(Helper::GetAppendString("ERROR\n\n{0}", code));
  obj_VersionCheckError->Show();
}

void TitleScene::OnClicked_RetryVersionCheck() {
  HideOverlays();
  CheckClientVersion();
}

void TitleScene::OnClicked_GotoStore() { OpenStorePage(Application::Platform()); }

void TitleScene::OpenPolicy() {
  obj_PolicyAgree->Show();
  // Both ticks are cleared each time, so consent has to be given anew.
  toggle_Service->SetValue(false);
  toggle_Privacy->SetValue(false);
}

void TitleScene::OpenPolicyView(bool IsService) {
  obj_PolicyView->Show();
  label_PolicyViewTitle->SetText(Localization::Get(IsService ? "Service_Terms" : "Privacy_Statement"));
  textlist_PolicyDesc->Clear();
  std::string name = IsService ? "Policy_Service_" : "Policy_Privacy_";
  // The language name completes the asset name. If there is no such text, the view stays open with
  // an empty list, as the old text is already cleared.
  name += EnumName(MyPlayerPrefs::Language());
  if (const auto text = ResourceManager::Instance().GetTextAsset(E_PathType::Policy, name)) {
    textlist_PolicyDesc->Add(*text);
  }
  Invoke("Invoke_PolicyScroll", kPolicyScrollDelay, [this] { textlist_PolicyDesc->ScrollToTop(); });
}

void TitleScene::OnChanged_PolicyToggle() {
  // There is no button to confirm: the second tick moves on to the tutorial at once.
  if (toggle_Service->Value() && toggle_Privacy->Value()) TutorialManager::Instance().SetInfo(true);
}

void TitleScene::Esc() {
  // The policy text is tested first because it can be open on top of the agreement, which stays.
  // With only the agreement or the server-off overlay showing, nothing happens.
  if (obj_PolicyView->IsActive()) {
    obj_PolicyView->Hide();
  } else if (obj_VersionCheckOfflineNotify->IsActive() || obj_VersionCheckError->IsActive()) {
    OnClicked_RetryVersionCheck();
  } else if (obj_VersionCheckGotoStore->IsActive()) {
    OnClicked_GotoStore();
  }
}

void TitleScene::HideOverlays() {
  for (const Handle<Node>& overlay :
       {obj_VersionCheckOfflineNotify, obj_VersionCheckGotoStore, obj_VersionCheckServerOff, obj_VersionCheckError,
        obj_PolicyAgree, obj_PolicyView}) {
    overlay->Hide();
  }
}
