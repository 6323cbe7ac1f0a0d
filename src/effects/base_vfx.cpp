#include "effects/base_vfx.h"

#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"

bool IsInEffectTestScene() { return Scenes::ActiveName() == "XFX"; }

void BaseVfx::SetDepth(int depth) {
  for (Sprite* sprite : GetNode().GetAllInChildren<Sprite>(true)) sprite->SetDepth(depth);
}

void BaseVfx::StartTestFx(float interval, Action prepare) { StartRoutine(TestFx(interval, prepare), "TestFx"); }

Routine BaseVfx::TestFx(float interval, Action prepare) {
  while (true) {
    co_await Seconds(interval);
    Run(prepare);
    Play();
  }
}
