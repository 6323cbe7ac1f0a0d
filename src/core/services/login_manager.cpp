/*
 * Runs the two platform sign-ins and hands the user's id and token to the caller's callback. A
 * request to either platform opens the connecting popup first and closes it from the platform's
 * answer, after the callback has run. Apple sign-in is started once and from then on depends on
 * OnUpdate() to deliver its answers.
 */
#include "core/services/login_manager.h"

#include "core/services/sign_in.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"

namespace {

void LogSignIn(std::string_view service, std::string_view label, std::string_view value) {
  GameLog::Log(Helper::GetAppendString("              #### {0}() : {1} - {2}", service, label, value));
}

void Report(const GamesService::User& user, const LoginComplete& callback) {
  LogSignIn("GPGSLogin", "UserName", user.name);
  LogSignIn("GPGSLogin", "UserID", user.id);
  callback(true, user.id, user.id_token);
}

bool HasUserPicture() {
  const std::optional<GamesService::User> user = GamesService::Get().LocalUser();
  return user && user->has_picture;
}

}  // namespace

void LoginManager::Init() {
  InitService("LoginManager");
  if (AppleSignIn::Get().IsSupported()) StartAppleSignIn();
}

void LoginManager::OnUpdate() {
  // Both are tested because AppleLogin() sets apple_started_ without asking whether the device
  // supports it.
  if (apple_started_ && AppleSignIn::Get().IsSupported()) AppleSignIn::Get().DeliverCallbacks();
}

void LoginManager::SetGPGS() {
  // The id token is requested because Report() passes it on to the callback.
  GamesService::Get().Activate(
      {.request_server_auth_code = true, .force_refresh = false, .request_id_token = true, .debug_log = true});
}

void LoginManager::GPGSLogin(LoginComplete callback) {
  // A user who is already signed in is reported at once: the callback runs before this method
  // returns, and no popup opens.
  if (const auto user = GamesService::Get().LocalUser()) {
    Report(*user, callback);
    return;
  }
  PopupHooks::Get().OpenPopup(E_Popup::ServerConnecting);
  GamesService::Get().Authenticate([callback](bool success) {
    // Success alone is not enough, since the id and token are read from the local user.
    if (const auto user = GamesService::Get().LocalUser(); success && user) {
      Report(*user, callback);
    } else {
      GameLog::Log("Login Fail");
      callback(false, "", "");
    }
    PopupHooks::Get().ClosePopup(E_Popup::ServerConnecting);
  });
}

void LoginManager::AppleLogin(LoginComplete callback) {
  PopupHooks::Get().OpenPopup(E_Popup::ServerConnecting);
  StartAppleSignIn();
  // The callback is captured by value, as the answer can come after this method has returned.
  const auto on_success = [callback](const AppleSignIn::Credential& credential) {
    if (credential.is_apple_id) {
      LogSignIn("AppleLogin", "UserID", credential.user_id);
      callback(true, credential.user_id, credential.identity_token);
    }
    PopupHooks::Get().ClosePopup(E_Popup::ServerConnecting);
  };
  const auto on_failure = [callback](int error_code) {
    GameLog::Log(Helper::GetAppendString("AppleLogin Failed : {0}", error_code));
    callback(false, "", "");
    PopupHooks::Get().ClosePopup(E_Popup::ServerConnecting);
  };
  AppleSignIn::Get().Login({.full_name = true, .email = true}, on_success, on_failure);
}

// Looks once a frame and has no time limit: while nobody is signed in, or the user has no picture,
// it keeps waiting.
Routine LoginManager::UserPictureLoad() {
  while (!HasUserPicture()) co_await NextFrame();
}

void LoginManager::StartAppleSignIn() {
  // Sets the flag and tests its former value in one step, so Init() and every AppleLogin() may
  // call this, but only the first call starts anything.
  if (std::exchange(apple_started_, true)) return;
  AppleSignIn::Get().Start();
  GameLog::Log("Apple sign-in is ready");
}
