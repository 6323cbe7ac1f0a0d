// The small windows through which the services speak to the player.
#pragma once

#include <memory>
#include <string_view>

#include "ingame/popups/popup_base.h"

class ProtocolBase;

class PopupNotice final : public PopupBase {
 public:
  // The string table's text for a server's code, or else the request's name and the code.
  void SetInfo(std::string_view apiName, int code);
  void SetFailInfo(std::string_view apiName, int code);
  void SetPublicNotice(std::string_view text);

  Handle<Label> lable_Msg;
};

class PopupNoticeOk final : public PopupBase {
 public:
  void OnCreate() override { KeepLocalised({lable_Ok}); }
  void SetInfo(std::string_view text);

  Handle<Label> lable_Msg;
  Handle<Label> lable_Ok;
};

// Offers to send a failed request again.
class PopupServerRetry final : public PopupBase {
 public:
  void OnCreate() override { KeepLocalised({label_Msg, label_ButtonOk, label_ButtonCancel}); }
  void SetInfo(std::shared_ptr<ProtocolBase> request) { protocol_Retry = std::move(request); }
  void OnClicked_Retry();

  Handle<Label> label_Msg;
  Handle<Label> label_ButtonOk;
  Handle<Label> label_ButtonCancel;

 private:
  std::shared_ptr<ProtocolBase> protocol_Retry;
};
