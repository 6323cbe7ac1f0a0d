// The cipher of the tables' text cells: Base64 of AES-128 in CBC mode with PKCS#7 padding. Key and initialisation
// vector are both the first 16 characters of the build's pass phrase. The empty text stays empty.
#pragma once

#include <string>
#include <string_view>

class TextCipher {
 public:
  static std::string Encipher(std::string_view text);

  // Throws for a cell that is not Base64 or was not made with this key.
  static std::string Decipher(std::string_view cell);
};
