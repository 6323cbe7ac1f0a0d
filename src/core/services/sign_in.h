// The platforms' sign-in services. A port derives from these; as they stand they are the desktop's, where the Apple ID
// is unsupported and every sign-in fails. Answers come on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/hooks.h"

class GamesService : public Hooks<GamesService> {
 public:
  struct Configuration {
    bool request_server_auth_code = false;
    bool force_refresh = false;
    bool request_id_token = false;
    bool debug_log = false;
  };

  struct User {
    std::string name;
    std::string id;
    std::string id_token;
    bool has_picture = false;
  };

  // Initialises the service and makes it the device's social platform.
  virtual void Activate(const Configuration& /*configuration*/) {}

  // None until the player is authenticated.
  virtual std::optional<User> LocalUser() { return std::nullopt; }
  virtual void Authenticate(std::function<void(bool success)> answer) { answer(false); }
};

class AppleSignIn : public Hooks<AppleSignIn> {
 public:
  static constexpr int kUnknownError = 1000;

  struct Request {
    bool full_name = false;
    bool email = false;
  };

  struct Credential {
    bool is_apple_id = false;
    std::string user_id;
    std::string identity_token;  // UTF-8
  };

  virtual bool IsSupported() { return false; }
  virtual void Start() {}
  virtual void DeliverCallbacks() {}
  virtual void Login(Request /*request*/, std::function<void(const Credential&)> /*on_success*/,
                     std::function<void(int error_code)> on_failure) {
    on_failure(kUnknownError);
  }
};
