// Signing in with the platform's account: what reaches the callback, the wait popup and the log.
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/services/login_manager.h"
#include "core/services/sign_in.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Follows a sign-in from LoginManager to its callback with fakes in place of the platform's
// services. A fake takes effect just by being alive, so a test creates it before it first calls
// the manager, and a test without one sees the desktop's behaviour. Each sign-in leaves traces in
// three places that the tests compare: the outcomes that reach the callback, the opening and
// closing of the wait popup, and the captured log, in which a token must not appear.
struct Outcome {
  bool success = false;
  std::string user_id, token;
};

// Also serves as the popups, noting each opening and closing in order, so that a popup left open
// shows as a missing entry.
class SignIn : public testing::Test, public PopupHooks {
 protected:
  void OpenPopup(E_Popup kind) override { popups.push_back("open " + std::string(EnumName(kind))); }
  void ClosePopup(E_Popup kind) override { popups.push_back("close " + std::string(EnumName(kind))); }

  // The callback appends and never overwrites, so a sign-in that answers twice, or not at all,
  // shows in the count.
  LoginComplete Record() {
    return [this](bool success, const std::string& user_id, const std::string& token) {
      outcomes.push_back({success, user_id, token});
    };
  }

  // Joins all three levels, so that a token counts as logged wherever it was written.
  std::string AllLogged() const {
    std::string all;
    for (const auto* lines : {&log.infos, &log.warnings, &log.errors}) {
      for (const std::string& line : *lines) all += line + "\n";
    }
    return all;
  }

  LogCapture log;
  std::vector<std::string> popups;
  std::vector<Outcome> outcomes;
};

TEST_F(SignIn, OnTheDesktopEverySignInFailsAndTheWaitPopupCloses) {
  LoginManager& manager = LoginManager::Instance();
  manager.SetGPGS();
  manager.GPGSLogin(Record());
  manager.AppleLogin(Record());
  // No frame has run: without a service both calls fail before they return.
  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& outcome : outcomes) {
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.user_id, "");
    EXPECT_EQ(outcome.token, "");
  }
  // Each sign-in has its own pair, closed before the next one opens.
  EXPECT_THAT(popups, ElementsAre("open ServerConnecting", "close ServerConnecting", "open ServerConnecting",
                                  "close ServerConnecting"));
  EXPECT_TRUE(log.Contains("Login Fail"));
  EXPECT_TRUE(log.Contains("AppleLogin Failed : 1000"));
}

// A games service that signs in at once. It knows no user until Authenticate() has accepted, which
// is how the manager tells a first sign-in from a later one.
class FakeGamesService final : public GamesService {
 public:
  void Activate(const Configuration& configuration) override { activated = configuration; }
  std::optional<User> LocalUser() override { return signed_in ? std::optional(user) : std::nullopt; }
  void Authenticate(std::function<void(bool)> answer) override {
    signed_in = accept;
    answer(accept);
  }

  // The token contains the word "secret", so the test can search the log for that word and find
  // even a part of it.
  User user{"Mirae", "g-42", "secret-id-token"};
  bool accept = true;
  bool signed_in = false;
  std::optional<Configuration> activated;
};

TEST_F(SignIn, TheGamesServiceHandsOverItsUserWithoutLoggingTheToken) {
  FakeGamesService service;
  LoginManager::Instance().SetGPGS();
  ASSERT_TRUE(service.activated);
  EXPECT_TRUE(service.activated->request_server_auth_code);
  EXPECT_TRUE(service.activated->request_id_token);
  EXPECT_FALSE(service.activated->force_refresh);

  LoginManager::Instance().GPGSLogin(Record());
  // Already signed in: at once, without the wait popup.
  LoginManager::Instance().GPGSLogin(Record());
  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& outcome : outcomes) {
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.user_id, "g-42");
    EXPECT_EQ(outcome.token, "secret-id-token");
  }
  // Two sign-ins but only one pair, since the second finds the user already there.
  EXPECT_THAT(popups, ElementsAre("open ServerConnecting", "close ServerConnecting"));
  EXPECT_THAT(AllLogged(), HasSubstr("#### GPGSLogin() : UserName - Mirae"));
  EXPECT_THAT(AllLogged(), HasSubstr("#### GPGSLogin() : UserID - g-42"));
  EXPECT_THAT(AllLogged(), Not(HasSubstr("secret")));
}

class FakeAppleSignIn final : public AppleSignIn {
 public:
  bool IsSupported() override { return true; }
  void Start() override { ++starts; }
  void DeliverCallbacks() override {
    // Empties the slot before the call, so that an answer runs once and a new request made from
    // inside it is kept.
    if (pending) std::exchange(pending, nullptr)();
  }
  // Answers only at the next pump, as the platform does.
  void Login(Request request, std::function<void(const Credential&)> on_success,
             std::function<void(int)> on_failure) override {
    asked = request;
    // Reads the error and the credential only when it runs, at the pump. An error of 0 means
    // success.
    pending = [this, on_success, on_failure] { error ? on_failure(error) : on_success(credential); };
  }

  Credential credential{true, "a-7", "secret-identity"};
  int error = 0;
  int starts = 0;
  Request asked;
  std::function<void()> pending;
};

TEST_F(SignIn, TheAppleIdAnswersAtTheFramesPumpAndOnlyItsIdIsLogged) {
  // Has to exist before the manager is first asked for, because the manager starts the service
  // when it is made.
  FakeAppleSignIn apple;
  LoginManager& manager = LoginManager::Instance();
  EXPECT_EQ(apple.starts, 1);
  EXPECT_TRUE(log.Contains("ready"));

  manager.AppleLogin(Record());
  EXPECT_TRUE(apple.asked.full_name && apple.asked.email);
  // The request is out but unanswered; only the pump of the next frame delivers it.
  EXPECT_TRUE(outcomes.empty());
  RunFrames();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].success);
  EXPECT_EQ(outcomes[0].user_id, "a-7");
  EXPECT_EQ(outcomes[0].token, "secret-identity");
  EXPECT_THAT(AllLogged(), HasSubstr("#### AppleLogin() : UserID - a-7"));
  EXPECT_THAT(AllLogged(), Not(HasSubstr("secret")));

  // Another kind of credential answers nothing, yet the wait popup closes.
  apple.credential.is_apple_id = false;
  manager.AppleLogin(Record());
  RunFrames();
  EXPECT_EQ(outcomes.size(), 1u);

  apple.error = 1001;
  manager.AppleLogin(Record());
  RunFrames();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[1].success);
  EXPECT_TRUE(log.Contains("AppleLogin Failed : 1001"));
  // Three requests, a success, a foreign credential and a failure, and each closed the popup.
  EXPECT_EQ(std::ranges::count(popups, "close ServerConnecting"), 3);
  // Further sign-ins use the service that is already running.
  EXPECT_EQ(apple.starts, 1);
}

}  // namespace
