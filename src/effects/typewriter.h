// Typewriters whose pieces pop in: each grows from nothing to a fifth over its size, then snaps back.
#pragma once

#include "engine/text/markup.h"
#include "engine/ui/typewriter.h"

template <std::string (*kEncode)(float)>
class GrowingTypewriter : public Typewriter {
  float Peak() const final { return 1.2f; }
  std::string Tag(float value) const final { return '[' + kEncode(value) + ']'; }
};

class TypewriterScale final : public GrowingTypewriter<EncodeScale> {};

// The width stays, so the text does not shift.
class TypewriterHeight final : public GrowingTypewriter<EncodeHeight> {};
