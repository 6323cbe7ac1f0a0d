// Ease curves: from the share of a tween's time that has passed to the share of the way that it has gone.
#pragma once

enum class Ease {
  // clang-format off
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
  // clang-format on
  Punch,  // out to the target, and swinging back to the start
  Shake,  // to the target, as far the other way, and back to the start
};

// `t` runs from 0 to 1.
float Eased(Ease ease, float t);
