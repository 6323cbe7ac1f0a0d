// The rules for a nickname, shared by the first entry and the later change.
#pragma once

#include <string>
#include <string_view>

class Label;
class TextInput;

// Takes the spaces and line breaks out of what has been typed.
void RemoveBlanks(TextInput& input);
// Three to ten characters, however many bytes they take.
bool HasNicknameLength(std::string_view nickname);
// Shows a name from the player or a server as it stands: without markup, shrunk to no less than two thirds of the
// label's size, and cut short with an ellipsis where even that is too wide.
void ShowName(Label& label, std::string_view name);
// Shows a server's refusal on the error line.
void ShowNicknameError(Label& line, int error_code, std::string_view forbidden_word_text);
