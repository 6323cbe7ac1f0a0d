// The drag input: a touch on a tray slot becomes a drag once it has moved far enough, or moves after a long press.
// Released before that, it is a tap.
#pragma once

#include "core/types/vectors.h"
#include "rules/input/base_input_controller.h"

class RDSInputController final : public BaseInputController {
 public:
  void OnUpdate() override;

  // Ends the present touch: a release drops or taps the block, a cancel only puts it back.
  void ResetTouchinfo(bool IsCancel);

  int GetSelectedIndex() const { return drag_.SelectedIndex; }
  Vec2 GetPointerScrPos() const { return posCurrScr; }
  Vec3 GetPointerWorldPos() const { return posCurr3D; }

  // Where the finger is; the mode moves the carried block to posCurr3D.
  Vec2 posCurrScr;
  Vec3 posCurr3D;

 private:
  // What one touch has done so far; its end forgets it whole.
  struct Drag {
    int SelectedIndex = -1;  // the touched tray slot
    Vec2 posBeginScr = VT2::Null;
    double tmTouchBegin = 0;
    int performanceFilter = 0;  // the mode hears only every second move
    bool isDragging = false;    // the touch has become a drag
    bool carrying = false;      // the drag has lifted the slot's block out of the tray
  };

  void BeginStep(Vec2 point) override;
  void MoveStep(Vec2 point) override;
  void ProssCommonEnd() override { ResetTouchinfo(false); }

  bool HasBecomeDrag() const;

  void BeginDrag();
  void EndDrag(bool drop);

  Drag drag_;
};
