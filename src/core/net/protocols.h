// The exchanges that the game has, and what their replies do to the player's state.
// A ranking reply that carries no data, or cannot be read, counts as a failure and stores nothing.
#pragma once

#include <string>

#include "core/net/packets.h"
#include "core/net/protocol_base.h"

// Leads to the lobby, however it ends.
class Protocol_Rank_Login final : public ProtocolBase {
 public:
  explicit Protocol_Rank_Login(Req_Rank_Login request);

  void Recevice(const std::string& receive_data) override;
  void ReceiveFailNCancel() override;
  static void LoadLobby();
};

// After a failure the game's result stays on the device.
class Protocol_Rank_Record final : public ProtocolBase {
 public:
  explicit Protocol_Rank_Record(Req_Rank_Record request);

  void Recevice(const std::string& receive_data) override;

 private:
  int64_t score_;
};

// Answered on the device: the service is open.
class Protocol_Svc_Status final : public ProtocolBase {
 public:
  explicit Protocol_Svc_Status(Req_Svc_Status request);

  void Recevice(const std::string& receive_data) override;
  void ReceiveFailNCancel() override;
};

// Answered on the device: there is no race.
class Protocol_User_RaceInfo final : public ProtocolBase {
 public:
  explicit Protocol_User_RaceInfo(Req_User_RaceInfo request);

  void Recevice(const std::string& receive_data) override;
};
