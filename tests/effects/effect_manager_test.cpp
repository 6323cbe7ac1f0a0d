/*
 * Checks how EffectManager numbers, times and ends effects, and how sweeps and blinks behave as
 * frames pass. PlayEffect() takes an effect from a registered template and returns an id, by which
 * it can be looked up or ended early. An effect goes away after its lifetime, while a loop waits
 * for Release(). The other tests drive single effect components directly, without an id from the
 * manager.
 */
#include "effects/effect_manager.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/services/object_pool_manager.h"
#include "effects/animation_player.h"
#include "effects/blink_fx.h"
#include "effects/layout/effects_layout.h"
#include "effects/sprite_change_animation.h"
#include "effects/ui_lc_anim_fx.h"
#include "engine/render/renderer.h"
#include "support/frames.h"
#include "theme/kit.h"

namespace {

class Effects : public testing::Test {
 protected:
  Effects() {
    ObjectPoolManager::Instance().Init();
    manager.Init();
    Template::Register("Prefabs/Effect/Second", [](Node& node) { node.Add<BaseVfx>().f_LifeTime = 1; });
    Template::Register("Prefabs/Effect/Loop", [](Node& node) { node.Add<BaseVfx>().b_Loop = true; });
  }

  EffectManager& manager = EffectManager::Instance();
  Node& place = Node::Create();
};

TEST_F(Effects, AnEffectEndedEarlyDoesNotCutShortTheNextUnderItsId) {
  // 0 means that nothing was played.
  EXPECT_EQ(manager.PlayEffect("Missing", &place), 0);
  const int id = manager.PlayEffect("Second", &place, 7);
  EXPECT_EQ(manager.GetEffectInfo(id)->Vfx->GetParam(), 7);
  RunSeconds(0.5);
  manager.Destory(id);
  // The id is given out again at once, so whatever still timed the first effect could hit the
  // second. That would happen 0.5 seconds into the new one, which must last its full second.
  ASSERT_EQ(manager.PlayEffect("Second", &place), id);
  RunSeconds(0.9);
  EXPECT_TRUE(manager.GetEffectInfo(id));
  RunSeconds(0.15);
  EXPECT_FALSE(manager.GetEffectInfo(id));
  EXPECT_EQ(place.ChildCount(), 0);
}

TEST_F(Effects, ALoopLastsUntilTheManagerIsReleased) {
  const int id = manager.PlayEffect("Loop", &place);
  RunSeconds(3);
  // A loop can report that it is not playing and still be held by the manager.
  EXPECT_FALSE(manager.GetEffectInfo(id)->Vfx->isPlaying());
  manager.Release();
  EXPECT_FALSE(manager.GetEffectInfo(id));
  EXPECT_EQ(place.ChildCount(), 0);
}

TEST_F(Effects, WithoutAComponentTheLongestAnimationDecides) {
  // Without a BaseVfx to give a lifetime, it comes from the animations. The player on the node
  // takes 0.5 seconds and the repeated frames of the child take 1.0, so children count as well.
  Template::Register("Prefabs/Effect/Plain", [](Node& node) {
    node.Add<AnimationPlayer>(0.5f, [](float) {});
    Node& child = node.AddChild("Frames");
    child.Add<Sprite>().SetSpriteName("fx_splash_0");
    auto& frames = child.Add<SpriteChangeAnimation>();
    frames.FindName = "fx_splash_";
    frames.FPS = 10;
    frames.repeatNo = 2;
  });
  EXPECT_FLOAT_EQ(manager.GetEffectInfo(manager.PlayEffect("Plain", &place))->f_LifeTime, 1.0f);
}

TEST_F(Effects, TheSweepCoversItsColumnAndReturnsToThePool) {
  GameManager::TileSize = 76;
  RegisterEffects();
  Node& node = *ObjectPoolManager::Instance().Spawn(Template::Find("Prefabs/Cache/LineClear"), &place);
  auto& sweep = *node.Get<UILCAnimFx>();
  sweep.SetPosition(1, 0, 9, true);
  // Column 1 of 9 lies three cells left of the middle column 4, hence -3 * 76.
  EXPECT_EQ(node.LocalPosition(), Vec3(-3 * 76, 0, 0));
  EXPECT_EQ(node.FindChild("OutLine")->Get<Sprite>()->Width(), 9 * 76 + 40);
  // The caller has to start the routine, here on the manager; it also brings the sweep back to the
  // pool at its end.
  manager.StartRoutine(sweep.Coroutine_EffectPlay());
  RunSeconds(sweep.f_LifeTime + 0.05);
  EXPECT_EQ(place.ChildCount(), 0);
}

// A full board clears its nine rows and nine columns at once, and each sweep sheds two dozen sparks.
TEST_F(Effects, AFullBoardOfSweepsDrawsInAFewCalls) {
  GameManager::TileSize = 76;
  RegisterEffects();
  kit::MakeScreen(place);
  for (int line = 0; line < 18; ++line) {
    Node& node = *ObjectPoolManager::Instance().Spawn(Template::Find("Prefabs/Cache/LineClear"), &place);
    auto& sweep = *node.Get<UILCAnimFx>();
    const bool vertical = line % 2 == 1;
    sweep.SetPosition(vertical ? line / 2 : 0, vertical ? 0 : line / 2, 9, vertical);
    manager.StartRoutine(sweep.Coroutine_EffectPlay());
  }
  RunSeconds(0.3f);
  int sparks = 0;
  for (const Sprite* sprite : place.GetAllInChildren<Sprite>())
    sparks += sprite->GetNode().Name() == "Chip" && sprite->Width() > 0;
  // Guards the check below, which a nearly empty screen would pass as well.
  EXPECT_GT(sparks, 18 * 20) << "the sparks are out";
  // The statistics are read after a frame has been prepared from the sprites now on the screen.
  Renderer::Prepare({720, 1280});
  EXPECT_LE(Renderer::FrameStatistics().draw_calls, 4) << "a call for each atlas and layer, not for each spark";
}

TEST_F(Effects, OneStopEndsABlinkThatWasPlayedTwice) {
  const Sprite& sprite = place.Add<Sprite>();
  auto& blink = place.Add<UIBlinkAddFx>();
  blink.Play();
  // If the second call started another run beside the first, one Stop() would leave it going and
  // the alpha would not stay at 0.
  blink.Play();
  RunSeconds(blink.blinkTime);
  EXPECT_NEAR(sprite.Alpha(), blink.maxAlpha, 0.01f);
  blink.Stop();
  RunSeconds(1);
  EXPECT_EQ(sprite.Alpha(), 0);
}

// The alpha moves in every frame of a whole cycle, up and down; no frame holds the last one's value.
TEST_F(Effects, ABlinkShowsANewAlphaInEveryFrame) {
  const Sprite& sprite = place.Add<Sprite>();
  auto& blink = place.Add<UIBlinkAddFx>();
  blink.Play();
  int held = 0;
  // The alpha takes one blinkTime to rise and another to fall, so twice that is a full cycle.
  for (int frame = 0; frame < 2 * FramesIn(blink.blinkTime); ++frame) {
    const float last = sprite.Alpha();
    RunFrames();
    // Compared exactly, since even a tiny step counts as a new value.
    held += sprite.Alpha() == last;
  }
  EXPECT_EQ(held, 0);
}

}  // namespace
