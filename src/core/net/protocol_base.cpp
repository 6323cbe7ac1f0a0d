/*
 * Supplies what the exchanges share: the logging of what is sent and received, the request body,
 * and the notices that tell the player of a failure.
 */
#include "core/net/protocol_base.h"

#include "core/hooks.h"
#include "core/net/error_code.h"
#include "core/util/fx_json.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"

void ProtocolBase::Recevice(const std::string& receive_data) {
  GameLog::Log(Helper::GetAppendString("Recv - <{0}> : {1}", s_ApiName, receive_data));
}

std::optional<std::string> ProtocolBase::GetReqBody() const {
  if (!Packet_Request) return std::nullopt;
  // Fields() is virtual, so the reference to the base still writes the keys of the concrete
  // request.
  const std::string body = FXJson::Write(*Packet_Request);
  GameLog::Log(Helper::GetAppendString("Send - <{0}> : {1}", s_ApiName, body));
  return body;
}

void ProtocolBase::ProcessError(const Respone::Error& error_info, Action on_close) const {
  PopupHooks::Get().OpenErrorNotice(s_ApiName, error_info.code, std::move(on_close));
}

bool ProtocolBase::FailCode(int fail_index) const {
  if (fail_index == 0) return false;
  const auto code = static_cast<E_ErrorCode>(fail_index);
  // The two shortages share one popup, told apart by its argument: true for coins (1901), false
  // for rubies (1904).
  if (code == E_ErrorCode::Wallet_Coin_Needed || code == E_ErrorCode::Wallet_Ruby_Needed) {
    PopupHooks::Get().OpenNotEnoughCoin(code == E_ErrorCode::Wallet_Coin_Needed);
  } else {
    PopupHooks::Get().OpenFailNotice(s_ApiName, fail_index);
  }
  return true;
}
