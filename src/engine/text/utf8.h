#pragma once

#include <string_view>

// The character at `index`, which moves past it. A byte that is no UTF-8 reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& index);

size_t CharacterCount(std::string_view text);

// The first `count` characters.
std::string_view FirstCharacters(std::string_view text, size_t count);
