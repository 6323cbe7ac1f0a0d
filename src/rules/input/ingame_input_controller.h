// The draw input: the mode hears each board tile once, as the finger enters it.
#pragma once

#include "rules/input/base_input_controller.h"

class InGameInputController final : public BaseInputController {
 public:
  void OnUpdate() override;

  // Ends the present stroke.
  void ResetTouchinfo();

 private:
  void BeginStep(Vec2 point) override;
  void MoveStep(Vec2 point) override;
  void ProssCommonEnd() override { ResetTouchinfo(); }

  bool HasTimeOrTurns() const;
  Node* PickTile(Vec2 point) const;
};
