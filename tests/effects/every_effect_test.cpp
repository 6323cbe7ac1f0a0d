// Every effect template, played in a round as the game plays it: it must show while it lasts and be back in its pool
// once its time is up.
#include <gmock/gmock.h>

#include "core/services/object_pool_manager.h"
#include "driver/commands.h"
#include "effects/effect_manager.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/played_game.h"

namespace {

constexpr IVec2 kPicture = {450, 800};
constexpr int kLookAround = 80;  // pixels each way from the board's middle
constexpr int kShowsAtLeast = 40;

class EveryEffect : public PlayedGame {
 protected:
  ~EveryEffect() override { Renderer::ReleaseContext(); }

  // The board's middle cell, in pixels from the picture's top left.
  static IVec2 Middle() {
    const RoundView round = RoundView::Require();
    const Vec2 point = round.CellPoint(round.BoardSize() / 2);
    return {kPicture.x / 2 + static_cast<int>(point.x * kPicture.x / kScreenSize.x),
            kPicture.y / 2 - static_cast<int>(point.y * kPicture.y / kScreenSize.y)};
  }

  // How many pixels around the board's middle differ between two pictures.
  static int Changed(const Image& before, const Image& after, IVec2 middle) {
    int changed = 0;
    for (int y = middle.y - kLookAround; y < middle.y + kLookAround; ++y) {
      for (int x = middle.x - kLookAround; x < middle.x + kLookAround; ++x) {
        const Color a = before.At(x, y), b = after.At(x, y);
        changed += glm::length(Vec3(a) - Vec3(b)) > 0.05f;
      }
    }
    return changed;
  }

  std::unique_ptr<Window> window = Window::OpenOffscreen();
};

TEST_F(EveryEffect, ShowsInMidLifeAndIsBackInItsPoolAfterIt) {
  StartEndless();
  driver->Wait(3);
  const IVec2 middle = Middle();
  const Image still = Renderer::Capture(kPicture);
  ASSERT_EQ(Changed(still, Renderer::Capture(kPicture), middle), 0) << "the board must stand still to be compared";

  EXPECT_THAT(RunCommand(*driver, "effect Nothing"), testing::HasSubstr("there is no effect Nothing"));
  EXPECT_THAT(RunCommand(*driver, "effect Sparkle"), testing::StartsWith(R"({"ok":true,"id":)"));
  driver->Wait(1);

  const std::vector<const Template*> templates = Template::InFolder("Prefabs/Effect");
  ASSERT_GT(templates.size(), 30u);
  for (const Template* source : templates) {
    SCOPED_TRACE(source->Name());
    const int id = driver->PlayEffect(source->Name());
    const EffectInfo* effect = EffectManager::Instance().GetEffectInfo(id);
    ASSERT_TRUE(effect);
    ASSERT_FALSE(effect->b_Loop);
    const Handle<Node> copy = effect->EffectObject;
    const float life = effect->f_LifeTime;
    ASSERT_GT(life, 0.1f);

    driver->Wait(life / 2);
    EXPECT_GE(Changed(still, Renderer::Capture(kPicture), middle), kShowsAtLeast);

    driver->Wait(life / 2 + 0.05);
    EXPECT_FALSE(EffectManager::Instance().GetEffectInfo(id));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_FALSE(ObjectPoolManager::Instance().Recycle(copy)) << "it is still handed out";
    driver->Wait(0.5);
    EXPECT_LT(Changed(still, Renderer::Capture(kPicture), middle), kShowsAtLeast) << "it leaves a trace";
  }
}

}  // namespace
