// The rules that hold for a whole class of overlay: one tween for all, one main tile, and a fresh start at each play.
#include <gtest/gtest.h>

#include "core/services/object_pool_manager.h"
#include "effects/effect_manager.h"
#include "effects/layout/effects_layout.h"
#include "effects/shaders/shader_fx.h"
#include "effects/shaders/tweened_fx.h"
#include "engine/ui/widget.h"
#include "support/frames.h"

namespace {

class ShaderEffects : public testing::Test {
 protected:
  ShaderEffects() {
    ObjectPoolManager::Instance().Init();
    EffectManager::Instance().Init();
    RegisterEffects();
    RunSeconds(1);  // past the gate that keeps two tweens of a class apart, which also holds at start
  }

  template <class Effect>
  Effect& Play(std::string_view name) {
    const int id = EffectManager::Instance().PlayEffect(name, &place);
    return static_cast<Effect&>(*EffectManager::Instance().GetEffectInfo(id)->Vfx);
  }

  // A copy that lives by its own rules, with no manager to end it.
  template <class Effect>
  Effect& Make(std::string_view name) {
    return *Template::Find("Prefabs/Effect/" + std::string(name))->Instantiate(&place).Get<Effect>();
  }

  static float Property(const MaterialFx& effect, std::string_view name) {
    return effect.textureMain->GetMaterial()->GetFloat(name);
  }

  Node& place = Node::Create();
};

constexpr std::string_view kFlow = "AnimateFlowUV_Speed_1";
constexpr std::string_view kBrightness = "_Brightness_Fade_1";

TEST_F(ShaderEffects, OverlaysOfAClassFollowOneTweenAndEachEndsByItself) {
  auto& first = Play<UISlideCloseFx>("UISlideCloseFx");
  auto& second = Play<UISlideCloseFx>("UISlideCloseFx");
  EXPECT_EQ(first.textureMain->GetMaterial(), second.textureMain->GetMaterial());
  RunSeconds(0.3);
  const float halfway = Property(first, kFlow);
  EXPECT_GT(halfway, 0.3f);

  // Played while the tween runs, it starts none of its own: the value goes on rising.
  auto& late = Play<UISlideCloseFx>("UISlideCloseFx");
  RunFrames();
  EXPECT_GT(Property(late, kFlow), halfway);

  RunSeconds(0.32);
  EXPECT_FLOAT_EQ(Property(first, kFlow), 0.5f);
  EXPECT_FALSE(first.isPlaying());
  EXPECT_FALSE(second.isPlaying());
  EXPECT_TRUE(late.isPlaying());
  RunSeconds(0.3);
  EXPECT_FALSE(late.isPlaying());

  // Once the tween is over, the next one starts a new one.
  Play<UISlideCloseFx>("UISlideCloseFx");
  RunFrames();
  EXPECT_LT(Property(late, kFlow), 0.2f);
}

// The four push belts are templates of one class, turned each its way: the tween that the first one starts runs them
// all.
TEST_F(ShaderEffects, EveryPushBeltRunsWithTheOneTweenOfItsClass) {
  const std::string_view names[] = {"UIMovingDownFx", "UIMovingRightFx", "UIMovingUpFx", "UIMovingLeftFx"};
  std::vector<const UIMovingTileAnimFx*> belts;
  for (std::string_view name : names) belts.push_back(&Play<UIMovingTileAnimFx>(name));
  RunSeconds(0.3);
  for (size_t i = 0; i < belts.size(); ++i) {
    EXPECT_NEAR(Property(*belts[i], kFlow), 0.5f, 0.05f) << names[i];
  }
}

TEST_F(ShaderEffects, AFadeHasATweenOfItsOwn) {
  auto& first = Play<UISlideFadeFx>("UISlideFadeFx");
  RunSeconds(0.15);
  auto& second = Play<UISlideFadeFx>("UISlideFadeFx");
  RunSeconds(0.175);
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  // The first tween is over; the second's is still on its way.
  EXPECT_LT(Property(second, "AnimateFlowUV_Distance_1"), 0.99f);
}

TEST_F(ShaderEffects, OnlyTheFirstRecallRevealStepsTheSharedMaterial) {
  auto& main = Play<UIRecallOpenAnimFx>("UIRecallOpenAnimFx");
  RunSeconds(0.2);
  const float stepped = Property(main, kBrightness);
  EXPECT_GT(stepped, 0.2f);

  // A second one does not start over: the first goes on, and the second waits out its life.
  auto& follower = Play<UIRecallOpenAnimFx>("UIRecallOpenAnimFx");
  RunSeconds(0.1);
  EXPECT_GT(Property(follower, kBrightness), stepped);
  RunSeconds(0.3);
  EXPECT_FALSE(main.isPlaying());
  EXPECT_EQ(Property(main, kBrightness), 0);
  EXPECT_TRUE(follower.isPlaying());
  RunSeconds(0.5);
  EXPECT_EQ(Property(follower, kBrightness), 0) << "the follower never steps";
  RunSeconds(0.2);
  EXPECT_EQ(place.ChildCount(), 0);

  // With no main tile left, the next one becomes it.
  auto& next = Play<UIRecallOpenAnimFx>("UIRecallOpenAnimFx");
  RunSeconds(0.2);
  EXPECT_GT(Property(next, kBrightness), 0.2f);
}

TEST_F(ShaderEffects, AFrameHitchIsCaughtUpInOneUpdateAndStopsOnTime) {
  auto& reveal = Play<UIRecallOpenAnimFx>("UIRecallOpenAnimFx");
  RunFrames();
  // A hitch: time runs on without updates, and the next update sees all of it at once.
  Engine::Step(0.3);
  EXPECT_NEAR(Property(reveal, kBrightness), 9.0f / 15, 1.5f / 15);
  Engine::Step(1.0);
  EXPECT_FALSE(reveal.isPlaying());
  EXPECT_EQ(Property(reveal, kBrightness), 0);
}

TEST_F(ShaderEffects, ASteppedAnimationStartsOverAtEachPlay) {
  auto& glint = Make<UIShaderAnimFx>("UIShaderAnimFx");
  glint.Play();
  RunSeconds(0.3);
  EXPECT_GT(Property(glint, kBrightness), 0.4f);
  glint.Play();
  RunFrames();
  EXPECT_LT(Property(glint, kBrightness), 0.1f);
  RunSeconds(0.4);
  EXPECT_TRUE(glint.isPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(glint.isPlaying());
}

TEST_F(ShaderEffects, AShinePlayedTwiceRunsOneSweepAndEndsAfterTheLastPlay) {
  auto& shine = Make<UIShinyFx>("UIShinyFx");
  shine.Play();
  RunSeconds(1);
  const float at_one_second = Property(shine, "_ShinyFX_Pos_1");
  shine.Play();
  RunFrames();
  EXPECT_GT(Property(shine, "_ShinyFX_Pos_1"), at_one_second) << "the sweep started over";
  RunSeconds(3.6);
  EXPECT_TRUE(shine.isPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(shine.isPlaying());
}

}  // namespace
