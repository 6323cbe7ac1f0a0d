// The game's one channel to its servers: a queue of exchanges, worked through one at a time.
//
// A kind that is waiting or in flight is refused, and so is the kind whose reply came less than a second ago. A refusal
// is only logged. Losing the focus empties the queue.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/net/account_requests.h"
#include "core/net/protocol_base.h"
#include "core/types/server_type.h"
#include "core/util/event.h"
#include "engine/platform/application.h"

class WebNetManager final : public MonoSingleton<WebNetManager>, public AccountRequests {
 public:
  void Init() override;

  // The server

  // Derives e_ServerType from b_IsDevServer and ServerIndex, and stores it.
  static void SetServerType();
  static NetworkReachability eNetworkReachAble() { return Application::Reachability(); }

  static inline bool b_IsDevServer = false;
  static inline int ServerIndex = 0;  // 0 main, 1 sub
  static inline E_ServerType e_ServerType = E_ServerType::None;
  static inline bool b_ServerChange = false;  // the type is not the one stored before
  static inline Event event_NetworkStatus;

  // The queue

  bool Send_RankLogin();
  bool Send_RankRecord();
  bool Send_SvcStatus();

  // A retry may be queued while its kind is in flight.
  void AddRequest(std::shared_ptr<ProtocolBase> protocol, bool is_retry = false);

  // Drops what is waiting and what is in flight, without a word to either.
  void Clear();

  bool IsIdle() const { return !CurrentProtocol && queue_SendProtocol.empty(); }
  // Whether a request of that kind is queued or in flight.
  bool IsWaiting(E_Protocol kind) const;

  // Recovery, for the exchange in flight

  // Sends it again, asks the player or gives it up, as the protocol wishes.
  void OpenRetryPopup();
  void AutoReSend();
  void ChectNetEndByReceiveNetError();

  // Tries the page of the setting "probe.url", then calls `end_call`, or else raises event_NetworkStatus.
  Routine Coroutine_CheckNetwork(Action end_call);
  bool b_InternetConnected = false;

  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override { Clear(); }

 private:
  Routine Coroutine_AllRequest();
  Routine Coroutine_DummyRequest();
  Routine Coroutine_Request(std::string method);
  Routine Coroutine_CheckInternetConnection();
  void NoteReply(E_Protocol kind);
  void OpenWaitPopup();
  void CloseWaitPopup();

  std::deque<std::shared_ptr<ProtocolBase>> queue_SendProtocol;
  std::shared_ptr<ProtocolBase> CurrentProtocol;
  RoutineHandle coroutine_SendRequest;
  bool b_NetErrorCheckNetwork = false;  // holds the queue
  E_Protocol e_LastRecvProtocol = E_Protocol::Max;

  std::vector<std::shared_ptr<ProtocolBase>> resend_on_focus_;
  bool delayed_ = false;  // the exchange in flight has taken long enough for the wait popup
};
