// Signs the player in with the platform's own account: the Android games service or the Apple ID.
// Tokens, names and addresses of the Apple ID never reach the log.
#pragma once

#include <functional>
#include <string>

#include "core/mono_singleton.h"

// On failure the id and the token are empty.
using LoginComplete = std::function<void(bool success, const std::string& user_id, const std::string& token)>;

class LoginManager final : public MonoSingleton<LoginManager> {
 public:
  void OnCreate() override { Init(); }
  void Init() override;
  void OnUpdate() override;

  // Configures the games service; call it before GPGSLogin().
  void SetGPGS();
  void GPGSLogin(LoginComplete callback);
  void AppleLogin(LoginComplete callback);

  // Ends when the signed-in user's picture is there.
  Routine UserPictureLoad();

 private:
  void StartAppleSignIn();

  bool apple_started_ = false;
};
