// What the bursts do to their pieces.
#pragma once

#include "engine/tween/tween.h"

// An effect outlives its longest tween by this much.
inline constexpr float kAfterTweens = 0.001f;

// Scales the piece up from `from`, and away at the end.
inline Tween& Flash(Node& piece, float from, Vec3 to, float seconds, Ease ease) {
  piece.SetLocalScale(from);
  return Tween::Scale(piece, to, seconds).SetEase(ease).OnComplete([&piece] { piece.SetLocalScale(0.0f); });
}

inline void Extinguish(Node* piece) {
  if (!piece) return;
  Tween::Cancel(*piece);
  piece->SetLocalScale(0.0f);
}
