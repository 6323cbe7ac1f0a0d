// The developers' effect scene: a copy of every effect, reward and counter, each replaying itself through its own
// self-test. The test switches are on while the scene stands and off again once it goes.
#pragma once

#include "engine/scene/node.h"

class EffectTestScene final : public Component {
 public:
  static void SetSelfTests(bool on);

  void OnDestroy() override { SetSelfTests(false); }
};
