/*
 * Fills the small message windows and passes the player's choices on to the services. Each click
 * handler first asks IsTop, so a tap on a window that is covered or already closed does nothing.
 * The setters store what a later click needs, such as the id of a reward or the sign-in data, so
 * they have to run before the player can answer. The guide message does the most: it unpacks a
 * table row into a place, a text key, a typing flag and icons, bounces in, and starts typing once
 * it has its full size.
 */
#include "frontend/popups/message_popups.h"

#include "board/cache_resource.h"
#include "core/game_manager.h"
#include "core/net/web_net_manager.h"
#include "core/services/sign_in.h"
#include "core/services/tutorial_manager.h"
#include "core/util/helper.h"
#include "data/records/meta.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/typewriter.h"
#include "frontend/tutorial/tutorial_scene.h"

namespace {

constexpr float kBounceTime = 0.5f;
constexpr float kGuideShift = 300.0f;
// Entries 0, 1 and 2 hold the position, the text key and the typing flag; the icons follow.
constexpr size_t kFirstIconEntry = 3;
constexpr float kIconSize = 100.0f;
constexpr int kIconDepth = 8;

// The scale is set to zero first so that the tween grows from nothing. The tween is returned for
// callers that chain a completion step.
Tween& BounceIn(Node& node) {
  node.SetLocalScale(0.0f);
  return Tween::Scale(node, 1.0f, kBounceTime).SetEase(Ease::InBounce);
}

// "Up" gives 300 and "Down" gives -300. A name that does not parse compares unequal to both and
// leaves the window in the middle.
float GuideHeight(std::string_view position) {
  const auto type = ParseEnum<E_GuideMsgPosType>(position);
  if (type == E_GuideMsgPosType::Up) return kGuideShift;
  return type == E_GuideMsgPosType::Down ? -kGuideShift : 0.0f;
}

// `entry` is "kind:sprite". Null for anything else.
Sprite* SpawnIcon(std::string_view entry, Node& place) {
  const std::vector<std::string> parts = Helper::GetArrayString(entry, ':');
  // A kind is parsed only from exactly two parts, so wherever an icon exists below, parts[1]
  // exists too.
  const auto kind = parts.size() == 2 ? ParseEnum<E_SpriteObject>(parts[0]) : std::nullopt;
  Sprite* icon = kind ? CacheResource::Instance().SpawnSprite(*kind, &place) : nullptr;
  if (!icon) return nullptr;
  icon->SetSpriteName(parts[1]);
  icon->SetSize(Vec2(kIconSize));
  icon->SetDepth(kIconDepth);
  return icon;
}

}  // namespace

void PopupClientExit::OnClicked_Exit() {
  if (!IsTop()) return;
  OnClose(true);
  GameManager::Instance().ApplicationQuit();
}

void PopupDelAccountConfirm::OnClicked_Ok() {
  if (!IsTop()) return;
  WebNetManager::Instance().Send_UserQuit(true);
  OnClose(true);
}

void PopupRewardNotice::SetInfo(int noticeId, std::string_view msgKey) {
  label_Desc->SetText(Helper::GetLangString(msgKey));
  BounceIn(GetNode());
  MsgId = noticeId;
}

void PopupRewardNotice::OnClicked_Claim() {
  if (!IsTop()) return;
  // A claim within the first half second would otherwise meet the running bounce, which would
  // scale the hidden window up again.
  Tween::Cancel(GetNode());
  GetNode().SetLocalScale(0.0f);
  WebNetManager::Instance().Send_UserMsgReward(MsgId);
}

void PopupPublicHelper::SetInfo(std::string_view titleKey, std::string_view msgKey) {
  label_Title->SetText(Helper::GetLangString(titleKey));
  label_Msg->SetText(Helper::GetLangString(msgKey));
}

// The empty call to ShowIcons also records where the layout put the message, before anything has
// moved it.
void PopupGuideMsg::Init() {
  PopupBase::Init();
  twEff->SetEnabled(false);
  ShowIcons({});
}

// A row of "Up", a key, "1" and one "kind:sprite" entry puts the window 300 up, shows one icon and
// types the text.
void PopupGuideMsg::SetInfo(const Table::GuideInfo& guide) {
  std::vector<std::string> entries = guide.sa_Target;
  // Short rows are padded with empty strings, which mean the middle position, an empty key and no
  // typing.
  if (entries.size() < kFirstIconEntry) entries.resize(kFirstIconEntry);
  const std::string key = entries[1];
  const bool typed = entries[2] == "1";

  twEff->SetEnabled(false);
  label_Msg->SetText("");
  GetNode().SetLocalPosition(Vec3(0, GuideHeight(entries[0]), 0));
  ShowIcons({entries.begin() + kFirstIconEntry, entries.end()});
  // Untyped text is there while the window grows; typed text waits for the end of the bounce, so
  // that no letters appear at a tiny size.
  if (!typed) ShowMessage(key, false);
  // Key and flag are captured by value, because both locals are gone when the tween completes.
  BounceIn(GetNode()).OnComplete([=, this] { ShowMessage(key, typed); });
}

void PopupGuideMsg::ShowIcons(const std::vector<std::string>& icons) {
  // The list is emptied before the nodes are destroyed, and icons that are already gone are
  // skipped.
  for (const Handle<Node>& icon : std::exchange(icons_, {})) {
    if (icon) icon->Destroy();
  }
  // One group is shown for each count: two icons show obj_Count[1], while none, or more than
  // three, hide all the groups.
  for (size_t i = 0; i < obj_Count.size(); ++i) obj_Count[i]->SetActive(icons.size() == i + 1);

  // Without pictures the message takes the middle of their row too.
  Node& message = label_Msg->GetNode();
  if (!messageAt_) messageAt_ = message.LocalPosition();
  const bool has_row = PopupType != E_Popup::GuideMsg;
  // Measured from the remembered position, so repeated calls do not add up. Without icons the
  // message moves down 60, half of the 120 row; the GuideMsg kind has no row and stays put.
  message.SetLocalPosition(*messageAt_ - Vec3(0, has_row && icons.empty() ? kPictureRow / 2 : 0, 0));
  if (icons.size() > obj_Count.size()) return;
  // Icon i goes to child i of the shown group. An entry that yields no sprite leaves its place
  // empty.
  for (int i = 0; i < std::ssize(icons); ++i) {
    if (Sprite* icon = SpawnIcon(icons[i], obj_Count[icons.size() - 1]->Child(i))) icons_.push_back(icon->GetNode());
  }
}

void PopupGuideMsg::ShowMessage(const std::string& key, bool typed) {
  label_Msg->SetText(Helper::GetLangString(key));
  if (!typed) return;
  twEff->SetEnabled(true);
  // Restarted after the text is set, so that the typing covers the new message from its first
  // letter.
  twEff->ResetToBeginning();
}

// Each label's parent is its whole button, so switching the parent shows exactly one of the two:
// Apple where it is supported, else Google.
void PopupGuestLogin::Open(int CurPopupCount, Action _callBackClose) {
  PopupBase::Open(CurPopupCount, std::move(_callBackClose));
  const bool has_apple = AppleSignIn::Get().IsSupported();
  label_AppleLogin->GetNode().Parent()->SetActive(has_apple);
  label_GoogleLogin->GetNode().Parent()->SetActive(!has_apple);
}

// This window only closes itself; the tutorial scene does the sign-in, and without that scene
// nothing more happens.
void PopupGuestLogin::OnClicked_GoogleLogin() {
  if (!IsTop()) return;
  OnClose(true);
  if (TutorialScene* tutorial = TutorialScene::Existing()) tutorial->OnClicked_GoogleLogin();
}

void PopupGuestLogin::OnClicked_AppleLogin() {
  if (!IsTop()) return;
  OnClose(true);
  if (TutorialScene* tutorial = TutorialScene::Existing()) tutorial->OnClicked_AppleLogin();
}

void PopupGuestLogin::OnClicked_GuestLogin() {
  if (!IsTop()) return;
  OnClose(true);
  TutorialManager::Instance().SetInfo(false);
}

// Keeps the offered account for Select. Only the label of a matching type is shown, so any type
// but Apple and GooglePlay shows neither.
void PopupAccountLinkSelect::SetInfo(E_AccountType accountType, std::string snsId, std::string authCode) {
  e_AccountType = accountType;
  SnsId = std::move(snsId);
  SnsAuthCode = std::move(authCode);
  label_OldApple->SetShown(accountType == E_AccountType::Apple);
  label_OldGoogle->SetShown(accountType == E_AccountType::GooglePlay);
}

// Both choices end here. The request names the kept type and the offered type, so the server can
// tell "keep the old account" (both equal) from "keep the guest".
void PopupAccountLinkSelect::Select(E_AccountType kept) {
  if (!IsTop()) return;
  OnClose(true);
  WebNetManager::Instance().Send_UserSnsSelect(ToInt(kept), ToInt(e_AccountType), SnsId, SnsAuthCode);
}
