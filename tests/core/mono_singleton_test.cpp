// The one object of a service type: found in the scenes, or made on first use.
#include <gtest/gtest.h>

#include "core/mono_singleton.h"
#include "support/frames.h"

namespace {

class Service final : public MonoSingleton<Service> {};

TEST(MonoSingleton, IsMadeOnceAndFoundAgainAfterItsObjectIsDestroyed) {
  Service& made = Service::Instance();
  EXPECT_EQ(&Service::Instance(), &made);

  made.GetNode().Destroy();
  RunFrames();
  EXPECT_EQ(Service::Existing(), nullptr);
  Service& other = Node::Create("Other").Add<Service>();
  EXPECT_EQ(&Service::Instance(), &other);
}

TEST(MonoSingleton, OfTwoInTheScenesTheFirstFoundIsKept) {
  Service& first = Node::Create("First").Add<Service>();
  Node::Create("Second").Add<Service>();
  Service& found = Service::Instance();
  for (int call = 0; call < 3; ++call) EXPECT_EQ(&Service::Instance(), &found);
  EXPECT_EQ(&found, &first);
}

}  // namespace
