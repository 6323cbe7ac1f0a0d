/*
 * Turns the self-tests of many effect classes on or off together, through a table of their
 * switches. The switches are static members, so a change reaches every instance of those classes,
 * in the scene or elsewhere. The scene's builder turns them on before it makes its copies, and the
 * scene's component turns them off when it is destroyed.
 */
#include "effects/effect_test_scene.h"

#include "effects/bursts/growing_bursts.h"
#include "effects/bursts/scatter_bursts.h"
#include "effects/rewards/deco_anims.h"
#include "effects/rewards/reward_anims.h"
#include "effects/shaders/shader_fx.h"
#include "effects/shaders/tweened_fx.h"
#include "effects/sprite_anim_fx.h"
#include "ingame/hud/counting_labels.h"
#include "ingame/hud/ui_round_gauge.h"

namespace {

// Every class that the scene shows, by its test switch.
bool* const kSelfTests[] = {
    &UIBurstFx::isTest,      &UIBurstDelayFx::isTest,     &UIBurstCircleFx::isTest,      &UIBurstPaintFx::isTest,
    &UIBurstBombFx::isTest,  &UIBurstBombCubeFx::isTest,  &UIBurstBombXFx::isTest,       &UIBurstCrossFx::isTest,
    &UIBurstLineFx::isTest,  &UISlideCloseFx::isTest,     &UISlideCycleFx::isTest,       &UISlideDownFx::isTest,
    &UIOpenHorzFx::isTest,   &UIMovingTileAnimFx::isTest, &UISlideFadeFx::isTest,        &UISlideClipFx::isTest,
    &UIShinyFx::isTest,      &UIRecallOpenAnimFx::isTest, &UIShaderAnimFx::isTest,       &UIShaderSineAnimFx::isTest,
    &UISpriteAnimFx::isTest, &UIRandRotateAnimFx::isTest, &UIRandSpriteRepeatFx::isTest, &UIRandSpriteRotateFx::isTest,
    &UIGiftBoxAnim::isTest,  &UIStatRewardAnim::isTest,   &UIDecoSmallAura::isTest,      &UIMirrorBallAnim::isTest,
    &LabelScore::isTest,     &LabelTime::isTest,          &UIRoundGauge::isTest,         &UIRandSpriteAnimFx::isTest,
};

}  // namespace

// UIBurstDelayFx is in the table too, so with `on` false the loop clears its switch like the rest.
// The last line therefore has to come after the loop.
void EffectTestScene::SetSelfTests(bool on) {
  for (bool* is_test : kSelfTests) *is_test = on;
  // This one replays itself wherever it is, by design.
  UIBurstDelayFx::isTest = true;
}
