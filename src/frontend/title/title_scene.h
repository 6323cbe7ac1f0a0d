// The controller of the first scene. It plays the logo, has the tables read and the services started, and sends the
// player on: to the tutorial without an account, else through the ranking login to the lobby. With the endless game
// switched off it takes the road of the server account, whose overlays it carries.
#pragma once

#include <string>

#include "core/hooks.h"
#include "core/mono_singleton.h"
#include "core/net/error_code.h"

class Label;
class Panel;
class TextList;
class Toggle;
class Widget;

class TitleScene final : public MonoSingleton<TitleScene>, public TitleHooks {
 public:
  void OnCreate() override;
  void OnStart() override;

  // Prepares the request queue and the device id, and starts the game.
  bool CheckClientVersion();
  Routine Coroutine_Patch();

  // The service's state
  void SetServerState(const Svc_Status_Info& info) override;
  void CheckServerStatusFail() override { obj_VersionCheckOfflineNotify->Show(); }
  void ClientVersionLow() { obj_VersionCheckGotoStore->Show(); }
  void ServerStateError(E_ErrorCode code);
  void OnClicked_RetryVersionCheck();
  void OnClicked_GotoStore();

  // The policies
  void OpenPolicy();
  void OpenPolicyView(bool IsService);
  void OnClicked_ViewPolicyService() { OpenPolicyView(true); }
  void OnClicked_ViewPolicyPrivacy() { OpenPolicyView(false); }
  void OnClicked_ViewPolicyClose() { obj_PolicyView->Hide(); }
  void OnChanged_PolicyToggle();

  void Esc();

  bool IsAssetDevelop = true;
  bool IsDevServer = true;
  bool ExcelLoad = true;  // nothing reads it: the tables always come from their files
  Handle<Node> obj_VersionCheckOfflineNotify, obj_VersionCheckGotoStore, obj_VersionCheckServerOff,
      obj_VersionCheckError, obj_PolicyAgree, obj_PolicyView;
  Handle<Label> label_ServerOff, label_ServerError;
  Handle<Widget> tex_Logo;
  Handle<Panel> tex_LogoName;  // revealed by widening its clip
  Handle<Widget> tex_Bg;
  Handle<Toggle> toggle_Service, toggle_Privacy;
  Handle<Label> label_PolicyViewTitle;
  Handle<TextList> textlist_PolicyDesc;

 private:
  Routine Coroutine_Logo();
  void SetLogoNameFill(float amount);
  void Start(int server_index);
  Routine Coroutine_Start();
  bool ReadTables();
  void EnterWithServerAccount(bool is_collection_empty);
  void HideOverlays();

  std::string s_ServerOffKey;
};
