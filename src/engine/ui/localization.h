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
};
