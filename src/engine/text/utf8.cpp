/*
 * Walks UTF-8 text one character at a time; both counting functions step with NextCharacter, so a
 * broken byte counts the same in each.
 */
#include "engine/text/utf8.h"

#include <bit>

char32_t NextCharacter(std::string_view text, size_t& index) {
  constexpr char32_t kReplacement = 0xfffd;
  // The caller must pass an index inside the text.
  const auto lead = static_cast<unsigned char>(text[index++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & 0xff >> length;
  for (int i = 1; i < length; ++i) {
    // A byte that does not continue the sequence stays unread: E2 41 gives U+FFFD, then 'A'.
    if (index == text.size() || (text[index] & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text[index++] & 0x3f);
  }
  return character;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (size_t index = 0; index < text.size(); ++count) NextCharacter(text, index);
  return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  size_t index = 0;
  for (; count > 0 && index < text.size(); --count) NextCharacter(text, index);
  return text.substr(0, index);
}
