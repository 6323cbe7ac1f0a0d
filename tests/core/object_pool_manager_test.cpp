// Pools of copies of a template: how they grow, and what a copy is like when it is handed out again.
#include <gtest/gtest.h>

#include "core/services/object_pool_manager.h"
#include "core/services/resource_path.h"
#include "support/frames.h"

namespace {

// Spawns, recycles and releases copies of one do-nothing template and checks which copy comes back
// and in what condition. Idle copies are the children of the pool's own node, while a spawned one
// hangs under the parent it was given, so counting those children gives the number of idle copies.
class Pools : public testing::Test {
 protected:
  void SetUp() override { ObjectPoolManager::Instance().Init(); }

  static ObjectPoolManager& Pool() { return ObjectPoolManager::Instance(); }
  static int Idle() { return static_cast<int>(Pool().GetNode().Children().size()); }

  const Template stone{"Stone", [](Node&) {}};
  Node& parent = Node::Create("Board");
};

TEST_F(Pools, AnEmptyPoolGrowsByOneAndTheLongestIdleCopyComesFirst) {
  Node* first = Pool().Spawn(&stone, &parent);
  Node* second = Pool().Spawn(&stone, &parent);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);

  // The scale is changed so that the later spawn can prove that it is reset to 1.
  first->SetLocalScale(3);
  EXPECT_TRUE(Pool().Recycle(first));
  // A copy that is already idle is refused, so it cannot enter the pool twice and be handed to two
  // users.
  EXPECT_FALSE(Pool().Recycle(first));
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(Pool().Recycle(second));

  Node& tray = Node::Create("Tray");
  Node* again = Pool().Spawn(&stone, &tray, {2, 1, 0});
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->IsActive());
  EXPECT_EQ(again->Parent(), &tray);
  EXPECT_EQ(again->LocalScale(), Vec3(1));
  EXPECT_EQ(again->LocalPosition(), Vec3(2, 1, 0));

  EXPECT_EQ(Pool().Spawn(nullptr, &tray), nullptr);
  // A node that did not come from a pool is refused as well.
  EXPECT_FALSE(Pool().Recycle(&tray));
}

TEST_F(Pools, APoolIsMadeWithItsSizeAndThenGrowsByOneACall) {
  // A size of 0 makes no pool and answers null, which leaves the next call free to make one of 5.
  EXPECT_EQ(Pool().CreatePool(&stone, 0), nullptr);
  EXPECT_EQ(Idle(), 0);
  Node* first = Pool().CreatePool(&stone, 5);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(first->Name(), "Stone");
  EXPECT_EQ(Idle(), 5);
  // The pool exists by now, so the size is ignored and one copy is added: 5 becomes 6.
  Pool().CreatePool(&stone, 5);
  EXPECT_EQ(Idle(), 6);

  // Spawning takes one of the 6 away and RecycleAll brings it back, so the count ends where it
  // began.
  Pool().Spawn(&stone, &parent);
  Pool().RecycleAll();
  EXPECT_EQ(Idle(), 6);
  Pool().Release();
  // Frames run before the count because the released copies need not be gone the moment Release
  // returns.
  RunFrames();
  EXPECT_EQ(Idle(), 0);
}

TEST(ResourcePath, FoldersAndBundlesByKind) {
  EXPECT_EQ(ResourcePath::GetPath(E_PathType::Prefab_Effect, "Spark"), "Prefabs/Effect/Spark");
  EXPECT_EQ(ResourcePath::GetPath(E_PathType::Sound), "Sounds");
  EXPECT_EQ(ResourcePath::GetPath(E_PathType::Max), "");
  EXPECT_EQ(ResourcePath::GetAssetName(E_PathType::Policy), "policy");
  EXPECT_EQ(ResourcePath::GetAssetName(E_PathType::Max), "");
}

}  // namespace
