// Opens a popup by its kind's name, filled with sample contents where it needs any, so that it can be looked at.
#pragma once

#include <string_view>

void OpenSamplePopup(std::string_view kind);
