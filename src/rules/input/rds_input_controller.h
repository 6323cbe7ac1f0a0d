// The drag input: a touch on a tray slot becomes a drag once it has moved far enough, or moves after a long press.
// Released before that, it is a tap.
#pragma once

#include "rules/input/base_input_controller.h"

class RDSInputController final : public BaseInputController {
 public:
  void OnUpdate() override;

  // Ends the present touch: a release drops or taps the block, a cancel only puts it back.
  void ResetTouchinfo(bool IsCancel);

  int GetSelectedIndex() const { return SelectedIndex; }
  Vec2 GetPointerScrPos() const { return posCurrScr; }
  Vec3 GetPointerWorldPos() const { return posCurr3D; }

  Vec2 posBeginScr;
  Vec2 posCurrScr;
  Vec3 posCurr3D;
  bool isDragging = false;
  int SelectedIndex = -1;

 private:
  void BeginStep(Vec2 point) override;
  void MoveStep(Vec2 point) override;
  void ProssCommonEnd() override { ResetTouchinfo(false); }

  bool HasBecomeDrag() const;

  void BeginDrag();
  void EndDrag(bool drop);

  bool carrying_ = false;  // the drag has lifted a block out of its slot
  double tmTouchBegin = 0;
  int performanceFilter = 0;  // the mode hears only every second move
};
