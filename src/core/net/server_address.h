// Where the servers are. The hosts are settings: "ranking.host" for the live servers, and "gate.host" and "dev.host",
// which both default to it, for the live gate and the development server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// In seconds.
struct Const_Value {
  static constexpr float PING_INTERVAL_OFF = 10.0f;
  static constexpr float PING_TIMEOUT = 5.0f;
  static constexpr float NET_DELAY_SHOW_TIME = 1.0f;
  static constexpr float NET_DELAY_TIMEOUT = 5.5f;
};

class ServerAddress {
 public:
  static constexpr int Net_Main_Port = 60606;
  static constexpr int Net_Sub_Port = 60607;
  static constexpr int Net_Gate_Port = 7777;
  static constexpr std::string_view Net_ApiVer = "/api/v1/";

  // "http://host:"
  static std::string Net_Main_Ip();
  static std::string Net_Sub_Ip() { return Net_Main_Ip(); }
  static std::string Net_Gate_Ip();
  static std::string Net_DEV_Main_Ip();
  static std::string Net_DEV_Sub_Ip() { return Net_DEV_Main_Ip(); }
  static std::string Net_DEV_Gate_Ip() { return Net_DEV_Main_Ip(); }

  // The server type decides, not the index. Only the first has the API prefix.
  static std::string GetAddress(bool is_gate, int server_index);
  static std::optional<std::string> GetPingAddress(int server_index);
};
