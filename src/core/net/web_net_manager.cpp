/*
 * Sends exchanges to the servers one after another. The Send_ methods build an exchange and
 * AddRequest() queues it, unless its kind is already waiting, under way or just answered.
 * OnUpdate() starts the queue routine, which runs each exchange in a routine of its own, over the
 * network or on the device. CurrentProtocol marks the one under way and can be cleared while a
 * routine is suspended, so the routines hold their own pointer. A loss of focus stops everything
 * and keeps only the exchanges marked for sending again.
 */
#include "core/net/web_net_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/net/protocols.h"
#include "core/net/server_address.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/base/clock.h"
#include "engine/platform/http_request.h"
#include "engine/platform/settings.h"

namespace {

constexpr int kTimeoutSeconds = 5;
// In seconds: how long a kind that was just answered is refused.
constexpr float kRepeatBanTime = 1.0f;
constexpr std::string_view kForgetLastReply = "Invoke_InitLastRecv";

// Throws std::invalid_argument for an unsupported method, and for PUT, POST or PATCH when the
// exchange has no request to write.
HttpRequest::Options OptionsFor(const ProtocolBase& protocol, const std::string& method) {
  const bool is_gate = protocol.e_Protocol == E_Protocol::Svc_Status;
  HttpRequest::Options options{
      .url = ServerAddress::GetAddress(is_gate, WebNetManager::ServerIndex) + protocol.s_ApiName,
      .method = method,
      .headers = {{"Content-Type", "application/json; charset=utf-8"},
                  {"Accept", "application/json"},
                  {"Accept-Encoding", "deflate, gzip"}},
      .chunked = true,
      .timeout_seconds = kTimeoutSeconds,
  };
  if (method == "PUT" || method == "POST" || method == "PATCH") {
    options.body = protocol.GetReqBody();
    if (!options.body) throw std::invalid_argument("Invalid payload");
  } else if (method != "GET" && method != "DELETE") {
    throw std::invalid_argument("Invalid HTTP Method");
  }
  // The token is read when the exchange is sent, not when it is queued, so one renewed in between
  // is used.
  if (protocol.b_Req_AccessToken)
    options.headers.emplace_back("Authorization", "Bearer " + MyPlayerPrefs::AccessToken());
  return options;
}

template <class Protocol>
std::shared_ptr<ProtocolBase> WithoutErrorPopup(auto request) {
  auto protocol = std::make_shared<Protocol>(std::move(request));
  protocol->IsErrorPopupActive = false;
  return protocol;
}

}  // namespace

void WebNetManager::Init() {
  InitService("WebNetManager");
  Clear();
}

void WebNetManager::SetServerType() {
  // Index 0 is the main server and 1 the sub server; another index leaves the type as it was.
  if (ServerIndex == 0) e_ServerType = b_IsDevServer ? E_ServerType::DevMain : E_ServerType::AmazonMain;
  if (ServerIndex == 1) e_ServerType = b_IsDevServer ? E_ServerType::DevSub : E_ServerType::AmazonSub;
  // Compared before the new type is saved, or the two would always be equal.
  b_ServerChange = e_ServerType != MyPlayerPrefs::ServerType();
  MyPlayerPrefs::SetServerType(e_ServerType);
}

// The queue

bool WebNetManager::Send_RankLogin() {
  AddRequest(WithoutErrorPopup<Protocol_Rank_Login>(Req_Rank_Login()));
  // True does not mean queued: AddRequest() may have dropped the request as a duplicate.
  return true;
}

bool WebNetManager::Send_RankRecord() {
  Req_Rank_Record request;
  request.score = PlayHooks::Get().PlayScore();
  AddRequest(WithoutErrorPopup<Protocol_Rank_Record>(request));
  return true;
}

bool WebNetManager::Send_SvcStatus() {
  Req_Svc_Status request;
  request.cliVersion = GameManager::i_ClientVer;
  AddRequest(WithoutErrorPopup<Protocol_Svc_Status>(request));
  return true;
}

void WebNetManager::AddRequest(std::shared_ptr<ProtocolBase> protocol, bool is_retry) {
  const E_Protocol kind = protocol->e_Protocol;
  // A retry may match the exchange under way, which is the one it repeats, but not one that is
  // waiting or was just answered.
  if (IsWaiting(kind) || (!is_retry && CurrentProtocol && CurrentProtocol->e_Protocol == kind)) {
    GameLog::Log(Helper::GetAppendString("대기중 팻킷중에 동일 패킷을 보내려해서 리턴한다 : {0}", protocol->s_ApiName));
  } else if (kind == e_LastRecvProtocol) {
    GameLog::Log(
        Helper::GetAppendString("팻킷 중복 거름 - 마지막 리시브 패킷과 동일한 패킷이다 : {0}", protocol->s_ApiName));
  } else {
    queue_SendProtocol.push_back(std::move(protocol));
  }
}

void WebNetManager::Clear() {
  StopAllRoutines();
  // An empty handle lets OnUpdate() start a new queue routine. The list of exchanges to send again
  // is left alone, as OnFocus() fills it just before calling this.
  coroutine_SendRequest = {};
  queue_SendProtocol.clear();
  CurrentProtocol = nullptr;
  b_NetErrorCheckNetwork = false;
}

void WebNetManager::OnUpdate() {
  // Without the check for a running routine, two of them would share CurrentProtocol.
  if (!queue_SendProtocol.empty() && !coroutine_SendRequest.IsRunning())
    coroutine_SendRequest = StartRoutine(Coroutine_AllRequest());
}

void WebNetManager::OnFocus(bool focused) {
  GameLog::Log(Helper::GetAppendString("WebNetManager focus : {0}", focused));
  if (focused) {
    // The list is emptied as it is taken, so the next return of focus does not send the same
    // exchanges twice.
    for (auto& protocol : std::exchange(resend_on_focus_, {})) AddRequest(std::move(protocol));
    return;
  }

  // The exchange under way has already left the queue; putting it back in front lets the loop
  // below consider it, and keeps it first in order.
  if (CurrentProtocol) queue_SendProtocol.push_front(CurrentProtocol);
  for (const auto& protocol : queue_SendProtocol) {
    if (protocol->b_ResendOnFocus) resend_on_focus_.push_back(protocol);
  }
  Clear();
  // The stopped request routine no longer reaches its own call to close the popup.
  CloseWaitPopup();
}

bool WebNetManager::IsWaiting(E_Protocol kind) const {
  return std::ranges::any_of(queue_SendProtocol, [kind](const auto& protocol) { return protocol->e_Protocol == kind; });
}

Routine WebNetManager::Coroutine_AllRequest() {
  const std::string method = "PUT";
  while (!queue_SendProtocol.empty()) {
    CurrentProtocol = std::move(queue_SendProtocol.front());
    queue_SendProtocol.pop_front();
    // Each exchange is a routine of its own, so that an error in a reply's handling does not stop the queue.
    const bool is_local = CurrentProtocol->e_Protocol < E_Protocol::MiniGameBase;
    const RoutineHandle exchange = StartRoutine(is_local ? Coroutine_DummyRequest() : Coroutine_Request(method));
    co_await exchange;
    while (b_NetErrorCheckNetwork) co_await NextFrame();
    CurrentProtocol = nullptr;
  }
}

Routine WebNetManager::Coroutine_DummyRequest() {
  // This copy keeps the exchange alive across the wait, even if CurrentProtocol is cleared
  // meanwhile.
  const std::shared_ptr<ProtocolBase> protocol = CurrentProtocol;
  co_await Seconds(0);
  protocol->Recevice("");
}

Routine WebNetManager::Coroutine_Request(std::string method) {
  const std::shared_ptr<ProtocolBase> protocol = CurrentProtocol;
  HttpRequest request(OptionsFor(*protocol, method));
  float elapsed = 0;
  while (!request.IsDone()) {
    co_await NextFrame();
    elapsed += Clock::SmoothDeltaTime();
    // Reached on every frame after the first second; OpenWaitPopup() acts only on the first of
    // them.
    if (elapsed >= Const_Value::NET_DELAY_SHOW_TIME && protocol->e_Protocol != E_Protocol::Svc_Status) OpenWaitPopup();
  }
  GameLog::Log(Helper::GetAppendString("{0} - Wait Receive : {1}", protocol->s_ApiName, elapsed));
  // Closed before the outcome is handled, since a handler may open a notice or change the scene.
  CloseWaitPopup();

  // Releases the queue routine, which waits on this flag while an exchange that must get through
  // is sent again.
  b_NetErrorCheckNetwork = false;
  if (request.IsNetworkError()) {
    GameLog::WarningLog(request.Error());
    protocol->ReceiveFailNCancel();
    CurrentProtocol = nullptr;
  } else {
    protocol->Recevice(request.Reply());
    // Only a reply starts the ban on repeats; after a network error the same kind can be queued
    // again at once.
    NoteReply(protocol->e_Protocol);
  }
}

void WebNetManager::NoteReply(E_Protocol kind) {
  // Drops the timer of the previous reply, which would end the new ban early: with replies at 0.0
  // and 0.6 seconds, the second ban would stop at 1.0 instead of 1.6.
  CancelInvoke(kForgetLastReply);
  e_LastRecvProtocol = kind;
  Invoke(kForgetLastReply, kRepeatBanTime, [this] { e_LastRecvProtocol = E_Protocol::Max; });
}

// The endless game never makes the player wait for the server.
void WebNetManager::OpenWaitPopup() {
  // The exchange returns the old value, so only the first call of a delay can open the popup.
  if (!std::exchange(delayed_, true) && !MyPlayerPrefs::InfiniteGame())
    PopupHooks::Get().OpenPopup(E_Popup::ServerConnecting);
}

void WebNetManager::CloseWaitPopup() {
  if (std::exchange(delayed_, false)) PopupHooks::Get().ClosePopup(E_Popup::ServerConnecting);
}

// Recovery

void WebNetManager::OpenRetryPopup() {
  if (!CurrentProtocol) return;
  if (CurrentProtocol->IsMustReceive) {
    // Set before sending again, so that the queue does not move on to the next exchange in the
    // meantime.
    b_NetErrorCheckNetwork = true;
    AutoReSend();
  } else if (CurrentProtocol->IsErrorPopupActive) {
    // The callback finds the manager through Instance() and captures nothing, so the popup holds
    // no pointer to this object.
    PopupHooks::Get().OpenServerRetry(CurrentProtocol, [] { Instance().ChectNetEndByReceiveNetError(); });
  } else {
    ChectNetEndByReceiveNetError();
  }
}

void WebNetManager::AutoReSend() {
  if (CurrentProtocol) StartRoutine(Coroutine_Request("PUT"));
}

void WebNetManager::ChectNetEndByReceiveNetError() {
  // The local pointer keeps the exchange alive while its handler runs, even if that clears
  // CurrentProtocol.
  if (const std::shared_ptr<ProtocolBase> protocol = CurrentProtocol) protocol->ReceiveFailNCancel();
  CurrentProtocol = nullptr;
}

Routine WebNetManager::Coroutine_CheckNetwork(Action end_call) {
  // Cleared first, so an unreachable network reports false without a probe.
  b_InternetConnected = false;
  if (eNetworkReachAble() != NetworkReachability::NotReachable) co_await Coroutine_CheckInternetConnection();
  // The outcome is announced one way only: through the callback if there is one, otherwise through
  // the event.
  end_call ? end_call() : event_NetworkStatus.Raise();
}

Routine WebNetManager::Coroutine_CheckInternetConnection() {
  HttpRequest request({.url = Settings::Get("probe.url", "http://example.com/"), .timeout_seconds = kTimeoutSeconds});
  while (!request.IsDone()) co_await NextFrame();
  // A reachable network need not lead to the internet, so only a successful fetch counts as
  // connected.
  b_InternetConnected = request.IsSuccess();
}
