#pragma once

#include <string>
#include <string_view>

// The toolkit's dictionary: "texts/<language>.json" of the content.
class Localization {
 public:
  static const std::string& Language();
  static void SetLanguage(std::string_view language);

  static bool Exists(std::string_view key);

  // A missing key reads as itself.
  static std::string Get(std::string_view key);
  // The same in any language. It reads that language's file, so it is not for every frame.
  static std::string GetIn(std::string_view language, std::string_view key);
};
