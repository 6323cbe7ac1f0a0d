/*
 * Alternates the raised finger with the pressed one and its ripple.
 */
#include "frontend/press_hint.h"

#include "engine/scene/node.h"
#include "engine/tween/tween_components.h"
#include "engine/ui/sprite.h"

namespace {

constexpr float kBeat = 0.5f;
constexpr float kRippleTime = 0.3f;

}  // namespace

void HidePressHint(const PressHintSprites& sprites) {
  for (const Handle<Sprite>& sprite : sprites) sprite->Hide();
}

// The sprites are taken by value because the routine outlives the call that starts it. A round
// lasts 0.5 + 0.5 = 1 second; the ripple doubles in size within 0.3 of the second half.
Routine Coroutine_PressHint(PressHintSprites sprites) {
  while (true) {
    HidePressHint(sprites);
    sprites[0]->Show();
    co_await Seconds(kBeat);
    sprites[0]->Hide();
    sprites[1]->Show();
    sprites[2]->Show();
    TweenScale::Begin(sprites[2]->GetNode(), kRippleTime, Vec3(1.0f), Vec3(2.0f));
    co_await Seconds(kBeat);
  }
}
