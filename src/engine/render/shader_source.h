#pragma once

#include <string>

// A fragment shader's text, read once.
struct ShaderSource {
  // The plain shader for an empty name, and, with an error, for one that is missing.
  static const ShaderSource& Find(const std::string& name);

  std::string text;
  bool uses_time = false;
};
