// Packs pictures into one sheet and writes it with its index.
#pragma once

#include <string>
#include <vector>

#include "pictures/painter.h"

// Writes `stem`.json, `stem`.blocks where the sheet divides into them (see block_writer.h) and, last, `stem`.png. The
// index gives each sprite's place in pixels from the top left, and its size and border in layout units. Throws when the
// pictures do not fit on one sheet.
void WriteAtlas(const std::vector<Picture>& pictures, const std::string& stem);
