// The words of a command line, taken one after another. A missing or unfit one throws DriverError.
#pragma once

#include <string_view>

#include "engine/base/math.h"

class Arguments final {
 public:
  explicit Arguments(std::string_view line);

  int WordsLeft() const;

  std::string_view Word();
  int Int();
  float Float();
  bool Flag();  // 0 or 1
  Vec2 Point();
  IVec2 Cell();

  // All that is left, with its inner spaces.
  std::string_view Rest();

 private:
  std::string_view rest_;
};
