// The device that every test of the whole game runs on. It talks to a ranking host of its own, where nothing listens
// unless the test starts a server there, so that a server running on this computer (the one that ./play starts, say)
// never answers a test. And it is online whether or not this computer has a network, since without one the game takes
// its offline road at every login; the tests of that road say so themselves.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "support/ranking_server.h"

namespace {

class TestDevice final : public testing::Environment {
 public:
  void SetUp() override {
    Settings::Set("ranking.host", OwnLoopbackAddress());
    Application::OverrideReachability(NetworkReachability::ViaLocalNetwork);
  }
};

[[maybe_unused]] testing::Environment* const test_device = testing::AddGlobalTestEnvironment(new TestDevice);

}  // namespace
