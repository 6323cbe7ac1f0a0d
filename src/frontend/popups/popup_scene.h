// The popup manager: a pool of windows for each kind, the stack of those that are open, the back layer that dims and
// blocks what lies under them, and the queue of system messages. It lives in the "Popup" scene and outlasts all others.
//
//   if (auto* pause = PopupScene::Instance().Open<PopupPause>(E_Popup::Pause)) pause->SetInfo();
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/mono_singleton.h"
#include "ingame/popups/popup_base.h"

class Button;
class Camera;
class Label;
class Panel;
class Panel_SysMsg;
class Sprite;

class PopupScene final : public MonoSingleton<PopupScene>, public PopupHooks {
 public:
  void OnCreate() override;
  void Init() override;

  // Opening. Null for a kind without a template.

  PopupBase* Open(E_Popup kind, Action on_open = {}, Action on_close = {});

  // Throws std::bad_cast when the kind's template is of another class.
  template <class T>
  T* Open(E_Popup kind, Action on_open = {}, Action on_close = {}) {
    PopupBase* popup = Open(kind, std::move(on_open), std::move(on_close));
    return popup ? &dynamic_cast<T&>(*popup) : nullptr;
  }

  // Closing. A kind means its topmost popup; null and `None` mean the top of the stack.

  // These play no sound and run no callback.
  void Close(PopupBase* popup = nullptr);
  void Close(E_Popup kind);
  void CloseAll(bool SceneLoding);

  // These ask the popup to close itself.
  void OnClose(E_Popup kind);
  void LastClose();
  void OnClicked_Bg();

  // The stack

  int PopupCount() const { return static_cast<int>(list_ActivePopup.size()); }
  PopupBase* LastPopup() const { return list_ActivePopup.empty() ? nullptr : list_ActivePopup.back().Get(); }
  bool IsActive(E_Popup kind) const { return GetActivePopup(kind); }
  bool IsLastActive(E_Popup kind) const { return LastPopup() && LastPopup()->PopupType == kind; }
  PopupBase* GetActivePopup(E_Popup kind) const;  // the lowest of the kind

  // The back layer

  bool IsActiveBlocking() const;
  void SetBlockActive(bool active);

  // Queues a system message.
  void SetMsg(std::string text);

  // For the services

  void OpenPopup(E_Popup kind) override { Open(kind); }
  void ClosePopup(E_Popup kind) override { Close(kind); }
  void CloseAllForSceneChange() override { CloseAll(true); }
  bool IsPopupOpen(E_Popup kind) override { return IsActive(kind); }
  void OpenPublicNotice(const std::string& text) override;
  void OpenErrorNotice(const std::string& api_name, int code, Action on_close) override;
  void OpenFailNotice(const std::string& api_name, int code) override;
  bool OpenNoticeOk(const std::string& text, Action on_close) override;
  void OpenServerRetry(std::shared_ptr<ProtocolBase> protocol, Action on_close) override;
  void OpenRewardNotice(int msg_id, const std::string& msg_key, Action on_close) override;
  void OpenNotEnoughCoin(bool is_coin) override;
  bool OpenGuide(E_Popup kind, const Table::GuideInfo* guide, Action on_close) override;

  Handle<Camera> PopupCamera;
  Handle<Sprite> sp_Back;
  Handle<Label> label_ClickClose;
  Handle<Node> tr_Center;
  Handle<Panel> panel_Root;
  Handle<Button> button_Bg;
  std::vector<Handle<PopupBase>> list_Popup;        // one copy of each kind's template
  std::vector<Handle<PopupBase>> list_ActivePopup;  // bottom to top
  Handle<Panel_SysMsg> panel_SysMsg;

 private:
  void BuildPools();
  PopupBase* TakeFree(E_Popup kind);
  PopupBase* Topmost(E_Popup kind) const;
  void SetBlockingActive(bool SceneLoding);
  void ShowNextMsg();

  std::map<E_Popup, std::vector<Handle<PopupBase>>> dic_PopupPool;
  std::deque<std::string> list_SysMsg;
  std::string close_hint_key_;
};
