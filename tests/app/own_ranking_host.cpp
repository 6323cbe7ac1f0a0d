// Every test of the whole game talks to a ranking host of its own, where nothing listens unless the test starts a
// server there, so that a server running on this computer (the one that ./play starts, say) never answers a test.
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "support/ranking_server.h"

namespace {

class OwnRankingHost final : public testing::Environment {
 public:
  void SetUp() override { Settings::Set("ranking.host", OwnLoopbackAddress()); }
};

[[maybe_unused]] testing::Environment* const own_ranking_host = testing::AddGlobalTestEnvironment(new OwnRankingHost);

}  // namespace
