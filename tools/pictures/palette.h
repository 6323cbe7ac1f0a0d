// The named colours that pictures are written in. In an SVG `$rose` stands for a colour, `$rose+30` for it 30% of the
// way to white, and `$rose-30` for it 30% darker at the same saturation.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

class Palette final {
 public:
  // Reads lines of the form `name #rrggbb`; a line that starts with '#' is a comment.
  void Read(const std::string& text);
  // `color` is `#rrggbb` or a variable.
  void Define(const std::string& name, std::string_view color);
  // `text` with every variable replaced by its colour. Throws at a name that is not defined.
  std::string Resolve(std::string_view text) const;

 private:
  std::map<std::string, std::array<float, 3>, std::less<>> colors_;
};
