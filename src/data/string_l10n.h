// Localises a label whose design text is a key of the string table, anew each time it is enabled.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

class StringL10N final : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;

  std::string strKey;
  Handle<Label> label;  // that of its own node, unless it is set
};
