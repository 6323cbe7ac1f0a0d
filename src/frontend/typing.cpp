/*
 * Types text into a label with a typewriter kept on its node, ending any earlier run before the
 * text changes.
 */
#include "frontend/typing.h"

#include "effects/typewriter.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

void TypeHeadline(Label& label, std::string_view text) {
  auto& typewriter = label.GetNode().GetOrAdd<TypewriterHeight>();
  typewriter.fadeInTime = 0.3f;
  typewriter.keepFullDimensions = true;
  typewriter.Finish();
  label.SetText(text);
  typewriter.ResetToBeginning();
}
