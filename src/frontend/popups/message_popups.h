// The small windows that ask or tell one thing: confirmations, help, rewards, guide messages and the sign-in choices.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/types/account_type.h"
#include "engine/scene/node.h"
#include "ingame/popups/popup_base.h"

class Typewriter;
namespace Table {
struct GuideInfo;
}

class PopupClientExit final : public PopupBase {
 public:
  void OnClicked_Exit();
};

class PopupDelAccountConfirm final : public PopupBase {
 public:
  void OnClicked_Ok();
};

class PopupRewardNotice final : public PopupBase {
 public:
  void SetInfo(int noticeId, std::string_view msgKey);
  // The window stays on the stack, unseen, until the server's reply closes it.
  void OnClicked_Claim();

  Handle<Label> label_Desc;
  int MsgId = 0;
};

class PopupPublicHelper final : public PopupBase {
 public:
  void SetInfo(std::string_view titleKey, std::string_view msgKey);

  Handle<Label> label_Title, label_Msg;
};

// The message before a round, with up to three pictures of what it is about.
class PopupGuideMsg final : public PopupBase {
 public:
  static constexpr float kPictureRow = 120.0f;  // the height that the kinds with pictures add for them

  void Init() override;
  void OnCreate() override { GetNode().SetLocalScale(0.0f); }
  void OnDisable() override { GetNode().SetLocalScale(0.0f); }
  void SetInfo(const Table::GuideInfo& guide);

  Handle<Label> label_Msg;
  std::array<Handle<Node>, 3> obj_Count;  // for one, two and three icons; their children are the places
  Handle<Typewriter> twEff;

 private:
  void ShowIcons(const std::vector<std::string>& icons);
  void ShowMessage(const std::string& key, bool typed);

  std::vector<Handle<Node>> icons_;
  std::optional<Vec3> messageAt_;  // where the layout put the message, above the row of pictures
};

class PopupGuestLogin final : public PopupBase {
 public:
  void Open(int CurPopupCount, Action _callBackClose) override;
  void OnClicked_GoogleLogin();
  void OnClicked_AppleLogin();
  void OnClicked_GuestLogin();

  Handle<Label> label_GoogleLogin, label_AppleLogin;  // each the child of its button
};

// Asks which account to keep when a sign-in has one already.
class PopupAccountLinkSelect final : public PopupBase {
 public:
  void SetInfo(E_AccountType accountType, std::string snsId, std::string authCode);
  void OnClicked_OldAccount() { Select(e_AccountType); }
  void OnClicked_Guest() { Select(E_AccountType::Guest); }

  Handle<Label> label_OldGoogle, label_OldApple;

 private:
  void Select(E_AccountType kept);

  E_AccountType e_AccountType = E_AccountType::Max;
  std::string SnsId, SnsAuthCode;
};
