/*
 * Keeps the open windows in list_ActivePopup and derives the back layer from it. Open() takes a
 * hidden window from the kind's pool, or clones one, and pushes it; Close() and CloseAll() take
 * windows off and hide them. After a change to the stack, SetBlockingActive() has to run, as it
 * fits the back layer and the motion blur to what is now open. System messages run beside this
 * through a queue of their own.
 */
#include "frontend/popups/popup_scene.h"

#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/ingame_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "frontend/lobby/lobby_scene.h"
#include "frontend/popups/message_popups.h"
#include "frontend/popups/notice_popups.h"
#include "frontend/popups/popup_not_enough_coin.h"
#include "ingame/ingame_scene.h"
#include "ingame/popups/panel_sys_msg.h"

namespace {

// Out of every other camera's sight.
constexpr Vec3 kPlaceInWorld{20, 0, 0};
constexpr float kBackAlpha = 0.8f;

}  // namespace

void PopupScene::OnCreate() {
  // Made by Instance() before its scene is loaded, it has nothing to open.
  if (!panel_Root) return;

  BecomeInstance();
  // The label starts out holding a language key, saved here because SetBlockActive() later writes
  // the text for that key over it.
  close_hint_key_ = label_ClickClose->Text();
  button_Bg->tint_target = nullptr;
  Init();
}

void PopupScene::Init() {
  InitService("PopupupScene");
  GetNode().SetLocalPosition(kPlaceInWorld);
  panel_Root->SetDepth(GameValue::POPUP_DEPTH());
  BuildPools();
  sp_Back->SetColor(WithAlpha(kWhite, kBackAlpha));
  CloseAll(true);
}

void PopupScene::BuildPools() {
  for (PopupBase* popup : list_Popup) {
    // The first template of a kind wins. An entry is made only together with its first window, so
    // no pool in the map is empty and TakeFree() may call front().
    if (!popup || dic_PopupPool.contains(popup->PopupType)) continue;
    popup->Init();
    popup->Hide();
    dic_PopupPool[popup->PopupType].push_back(popup);
  }
}

// Opening

PopupBase* PopupScene::Open(E_Popup kind, Action on_open, Action on_close) {
  PopupBase* popup = TakeFree(kind);
  if (!popup) return nullptr;

  // Pushed before popup->Open(), so the count passed on includes the popup itself: the first one
  // gets 1. on_open runs before the caller has the pointer, hence before its SetInfo().
  list_ActivePopup.push_back(popup);
  popup->Show();
  popup->Open(PopupCount(), std::move(on_close));
  Run(on_open);
  SetBlockingActive(false);
  return popup;
}

// A window returns to its pool just by being hidden. A clone is made only when all of the kind are
// shown, so two notices open at once leave a pool of two for later calls to reuse.
PopupBase* PopupScene::TakeFree(E_Popup kind) {
  if (!dic_PopupPool.contains(kind)) return nullptr;
  std::vector<Handle<PopupBase>>& pool = dic_PopupPool[kind];
  for (PopupBase* popup : pool) {
    if (!popup->IsShown()) return popup;
  }

  const PopupBase* original = pool.front();
  const Template* source = original->GetNode().Source();
  if (!source) return nullptr;
  Node& clone = tr_Center->AddChild(*source);
  PopupBase* copy = clone.Get<PopupBase>();
  // A window whose popup was added to it beside its template takes a copy of that popup.
  if (!copy) copy = Helper::CopyComponent(original, &clone);
  if (!copy) {
    // Otherwise the clone would stay under tr_Center without a popup to control it.
    clone.Destroy();
    return nullptr;
  }
  copy->Init();
  return pool.emplace_back(copy);
}

// Closing

void PopupScene::Close(PopupBase* popup) {
  if (!popup) popup = LastPopup();
  // A popup that is not on the stack is not hidden, so closing the same one twice only refreshes
  // the back layer.
  if (std::erase_if(list_ActivePopup, [popup](const PopupBase* open) { return open == popup; })) popup->Hide();
  SetBlockingActive(false);
}

void PopupScene::Close(E_Popup kind) {
  // The test matters: a null passed on would mean the top of the stack and close a popup of
  // another kind.
  if (PopupBase* popup = Topmost(kind)) return Close(popup);
  SetBlockingActive(false);
}

void PopupScene::CloseAll(bool SceneLoding) {
  // The list is emptied before the first Hide(), so code that runs when a popup is hidden finds an
  // empty stack and cannot disturb this loop.
  for (PopupBase* popup : std::exchange(list_ActivePopup, {})) popup->Hide();
  SetBlockingActive(SceneLoding);
}

void PopupScene::OnClose(E_Popup kind) {
  if (PopupBase* popup = Topmost(kind)) popup->OnClose(true);
}

void PopupScene::LastClose() {
  if (PopupBase* top = LastPopup()) top->GoBack();
}

void PopupScene::OnClicked_Bg() {
  if (!LastPopup() || !LastPopup()->IsBgClickedClose) return;
  SoundManager::Instance().Play(E_SoundIndex::Click);
  LastClose();
}

// The stack

PopupBase* PopupScene::GetActivePopup(E_Popup kind) const {
  for (PopupBase* popup : list_ActivePopup) {
    if (popup->PopupType == kind) return popup;
  }
  return nullptr;
}

// With Notice, Pause, Notice open from bottom to top, this finds the third for Notice, while
// GetActivePopup() finds the first.
PopupBase* PopupScene::Topmost(E_Popup kind) const {
  for (int i = PopupCount() - 1; i >= 0; --i) {
    if (kind == E_Popup::None || list_ActivePopup[i]->PopupType == kind) return list_ActivePopup[i];
  }
  return nullptr;
}

// The back layer

bool PopupScene::IsActiveBlocking() const { return sp_Back && sp_Back->IsShown(); }

void PopupScene::SetBlockActive(bool active) {
  if (!sp_Back) return;
  sp_Back->SetShown(active);
  // Just under the top popup, the back layer dims and blocks the windows below it along with the scene.
  Panel* layer = sp_Back->GetNode().GetInParents<Panel>();
  // Only a panel of the back layer's own is moved, never panel_Root. With the top popup's panel at
  // depth 40 the layer goes to 39; with no popup open it returns to the root's depth.
  if (layer && layer != panel_Root.Get()) {
    const PopupBase* top = LastPopup();
    layer->SetDepth(top && top->panel_Main ? top->panel_Main->Depth() - 1 : panel_Root->Depth());
  }
  if (!active || !LastPopup()) return;

  label_ClickClose->SetShown(LastPopup()->IsBgClickedClose);
  Helper::SetLangString(label_ClickClose, close_hint_key_);
}

void PopupScene::SetBlockingActive(bool SceneLoding) {
  const bool blocking = PopupCount() > 0;
  SetBlockActive(blocking);
  // During a scene change or the tutorial the motion blur stays as it was; the back layer has
  // already been updated.
  if (SceneLoding || IngameData::IsTutorial()) return;

  IngameScene* game = SceneLoadingManager::IsCurrentScene(e_SceneType::Ingame) ? IngameScene::Existing() : nullptr;
  if (game) game->SetActiveMotionBlur(blocking);
  LobbyScene* lobby = SceneLoadingManager::IsCurrentScene(e_SceneType::Lobby) ? LobbyScene::Existing() : nullptr;
  if (lobby) lobby->SetActiveMotionBlur(blocking);
}

// System messages

void PopupScene::SetMsg(std::string text) {
  if (!panel_SysMsg) return;
  list_SysMsg.push_back(std::move(text));
  // While a message plays, a new one just waits: the end action of the running one calls
  // ShowNextMsg(), which goes on until the queue is empty.
  if (!panel_SysMsg->IsPlaying) ShowNextMsg();
}

void PopupScene::ShowNextMsg() {
  if (list_SysMsg.empty()) return;
  panel_SysMsg->SetMessage(list_SysMsg.front()).SetEndAction([this] { ShowNextMsg(); }).PlayTween();
  list_SysMsg.pop_front();
}

// For the services

void PopupScene::OpenPublicNotice(const std::string& text) {
  if (auto* notice = Open<PopupNotice>(E_Popup::Notice)) notice->SetPublicNotice(text);
}

void PopupScene::OpenErrorNotice(const std::string& api_name, int code, Action on_close) {
  if (auto* notice = Open<PopupNotice>(E_Popup::Notice, {}, std::move(on_close))) notice->SetInfo(api_name, code);
}

void PopupScene::OpenFailNotice(const std::string& api_name, int code) {
  if (auto* notice = Open<PopupNotice>(E_Popup::Notice)) notice->SetFailInfo(api_name, code);
}

bool PopupScene::OpenNoticeOk(const std::string& text, Action on_close) {
  auto* notice = Open<PopupNoticeOk>(E_Popup::NoticeOk, {}, std::move(on_close));
  if (notice) notice->SetInfo(text);
  return notice;
}

void PopupScene::OpenServerRetry(std::shared_ptr<ProtocolBase> protocol, Action on_close) {
  auto* retry = Open<PopupServerRetry>(E_Popup::ServerRetry, {}, std::move(on_close));
  if (retry) retry->SetInfo(std::move(protocol));
}

void PopupScene::OpenRewardNotice(int msg_id, const std::string& msg_key, Action on_close) {
  auto* notice = Open<PopupRewardNotice>(E_Popup::NoticeReward, {}, std::move(on_close));
  if (notice) notice->SetInfo(msg_id, msg_key);
}

void PopupScene::OpenNotEnoughCoin(bool is_coin) {
  if (auto* popup = Open<PopupNotEnoughCoin>(E_Popup::NotEnoughCoin)) popup->SetInfo(is_coin);
}

bool PopupScene::OpenGuide(E_Popup kind, const Table::GuideInfo* guide, Action on_close) {
  auto* message = Open<PopupGuideMsg>(kind, {}, std::move(on_close));
  // The guide is dereferenced as soon as a window has opened, so callers must not pass null.
  if (message) message->SetInfo(*guide);
  return message;
}
