/*
 * Puts server addresses together from configured hosts, fixed ports and the API prefix. The choice
 * rests on WebNetManager's static server type and development flag, read at each call, so a change
 * there shows in the next address built.
 */
#include "core/net/server_address.h"

#include "core/net/web_net_manager.h"
#include "core/util/helper.h"
#include "engine/platform/settings.h"

namespace {

std::string BaseOf(std::string_view setting) {
  // The inner look-up is the default of the outer one: an unset "dev.host" falls back to
  // "ranking.host", and that to the loopback address.
  return "http://" + Settings::Get(setting, Settings::Get("ranking.host", "127.0.0.1")) + ":";
}

std::string WithPort(const std::string& base, int port) { return Helper::GetAppendString("{0}{1}", base, port); }

}  // namespace

std::string ServerAddress::Net_Main_Ip() { return BaseOf("ranking.host"); }

std::string ServerAddress::Net_Gate_Ip() { return BaseOf("gate.host"); }

std::string ServerAddress::Net_DEV_Main_Ip() { return BaseOf("dev.host"); }

std::string ServerAddress::GetAddress(bool is_gate, int server_index) {
  const std::string server =
      is_gate ? WithPort(WebNetManager::b_IsDevServer ? Net_DEV_Gate_Ip() : Net_Gate_Ip(), Net_Gate_Port)
              : GetPingAddress(server_index).value_or(WithPort("", 0));
  return server + std::string(Net_ApiVer);
}

std::optional<std::string> ServerAddress::GetPingAddress(int /*server_index*/) {
  switch (WebNetManager::e_ServerType) {
    case E_ServerType::AmazonMain: return WithPort(Net_Main_Ip(), Net_Main_Port);
    case E_ServerType::AmazonSub: return WithPort(Net_Sub_Ip(), Net_Sub_Port);
    case E_ServerType::DevMain: return WithPort(Net_DEV_Main_Ip(), Net_Main_Port);
    case E_ServerType::DevSub: return WithPort(Net_DEV_Sub_Ip(), Net_Sub_Port);
    default: return std::nullopt;
  }
}
