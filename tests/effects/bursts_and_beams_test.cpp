/*
 * Plays bursts and beams, lets the frames run for a set time and then measures where their parts
 * are. Bursts start through EffectManager, while beams are taken straight from the pool and
 * started by the test. Ended effects leave `place` and go back to the pool, so an empty `place`
 * means that nothing is left over.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "core/types/gbv.h"
#include "effects/beams/line_beams.h"
#include "effects/beams/ui_lightning_anim_fx.h"
#include "effects/bursts/growing_bursts.h"
#include "effects/bursts/scatter_bursts.h"
#include "effects/effect_manager.h"
#include "effects/layout/effects_layout.h"
#include "engine/render/line_renderer.h"
#include "support/frames.h"

namespace {

class BurstsAndBeams : public testing::Test {
 protected:
  BurstsAndBeams() {
    // Both sizes are fixed at 76, so that the distances below can be given as numbers.
    GameManager::TileSize = 76;
    GBV::cellDist = 76;
    ObjectPoolManager::Instance().Init();
    EffectManager::Instance().Init();
    RegisterEffects();
  }

  template <class Beam>
  Beam& Spawn(std::string_view path) {
    // Bypasses EffectManager, so there is no id to end the beam by; it has to return to the pool
    // on its own.
    return *ObjectPoolManager::Instance().Spawn(Template::Find(path), &place)->Get<Beam>();
  }

  Node& place = Node::Create();
  int arrivals = 0;
};

TEST_F(BurstsAndBeams, ALineBurstReachesAsFarAsItsParameterSays) {
  EffectManager::Instance().PlayEffect("UIBurstColumnFx", &place, 2);
  const auto& burst = *place.GetInChildren<UIBurstLineFx>();
  RunSeconds(1);
  // 167.2 is 2.2 cells of 76. The burst has already left `place`, but the pool keeps its node, so
  // the reference still shows the last positions.
  EXPECT_NEAR(burst.sub1->GetNode().LocalPosition().y, 167.2f, 0.5f);
  EXPECT_NEAR(burst.sub2->GetNode().LocalPosition().y, -167.2f, 0.5f);
  EXPECT_EQ(place.ChildCount(), 0);
}

TEST_F(BurstsAndBeams, ACrossGrowsWithItsRangeAndAStarSendsOutFourOrEightFireballs) {
  EffectManager::Instance().PlayEffect("UIBurstCrossFx", &place, 2);
  const auto& cross = *place.GetInChildren<UIBurstCrossFx>();
  EXPECT_EQ(cross.subFx[0]->GetNode().LocalScale(), Vec3(3));
  float widest = 0;
  // Steps frame by frame and keeps the largest scale, since the peak lasts only a moment.
  for (int frame = 0; frame < 68; ++frame, RunFrames())
    widest = std::max(widest, cross.mainTex->GetNode().LocalScale().x);
  EXPECT_NEAR(widest, 1.5f, 0.1f) << "the punch peaks at the target scale";

  for (const auto& [name, moving] : {std::pair("UIBurstBombXFx", 4), std::pair("UIBurstBombOctagonFx", 8)}) {
    EffectManager::Instance().PlayEffect(name, &place);
    const auto& star = *place.GetInChildren<UIBurstBombXFx>();
    RunSeconds(0.35);
    int moved = 0;
    for (const Handle<BaseVfx>& sub : star.subs) {
      // A part may be gone already, so its handle is tested before its position is read.
      moved += sub && glm::length(sub->GetNode().LocalPosition()) > 70;
    }
    EXPECT_EQ(moved, moving) << name;
    // Lets this star end, so that the next search under `place` finds the next one.
    RunSeconds(1.5);
  }
}

TEST_F(BurstsAndBeams, AFallingBurstEndsTenUnitsLower) {
  EffectManager::Instance().PlayEffect("UIBurstIceFx", &place, 0, {0, 100, 0});
  const Node& burst = place.GetInChildren<UIBurstFx>()->GetNode();
  RunSeconds(0.34);
  EXPECT_NEAR(burst.LocalPosition().y, 90, 0.5f);
}

TEST_F(BurstsAndBeams, APlasmaBeamIsSampledEvenlyAndCallsBackFromThePool) {
  auto& beam = Spawn<UIDrawSpriteFx>("Prefabs/Cache/Plasma");
  // Counts only if `place` is already empty: the beam must be back in the pool before it calls.
  beam.SetTime(0, 1, 0).PlayWorldEffect({}, {110, 0, 0}, [this] { arrivals += place.ChildCount() == 0; });
  RunSeconds(0.5);
  ASSERT_EQ(beam.lineRend->points.size(), 7u);
  // Seven even points leave six gaps, so the fourth lies halfway along the 110 units, at 55.
  EXPECT_NEAR(beam.lineRend->points[3].x, 55, 0.5f);
  EXPECT_EQ(arrivals, 0);
  RunSeconds(1);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(BurstsAndBeams, ALightningSpriteSpansItsTwoEndsFlatOnTheScreen) {
  auto& beam = Spawn<UILightningAnimFx>("Prefabs/Cache/Lightning");
  // Sides of 3 and 4 cells make the beam 5 cells long.
  const Vec3 end(3 * 76, 4 * 76, 0);
  beam.SetTime(0.2f, 0.4f, 0).PlayEffect(Vec3(), end, [this] { ++arrivals; });
  RunSeconds(0.3);
  const Node& bolt = beam.sprite->GetNode();
  EXPECT_LT(glm::distance(bolt.LocalToWorld({beam.sprite->Width(), 0, 0}), end), 0.1f);
  const Vec3 across = bolt.LocalToWorld({0, 1, 0});
  // Dropping z means that a sprite tilted out of the screen would measure too short here.
  EXPECT_NEAR(glm::length(Vec2(across)), 1.5f, 0.01f);
  RunSeconds(0.2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(place.ChildCount(), 0);
}

}  // namespace
