#pragma once

#include <string_view>

class Label;

// Types a headline in: its characters spring up one by one, in the places where they will stay.
void TypeHeadline(Label& label, std::string_view text);
