/*
 * Parses a cell from text by splitting at the colon, so "12:7" gives x 12 and y 7.
 */
#include "core/types/pos.h"

#include "core/util/helper.h"

POS::POS(std::string_view text) {
  const std::vector<std::string> pieces = Helper::GetArrayString(text, ':');
  if (pieces.size() != 2) return;
  x = Helper::GetIntByString(pieces[0]);
  y = Helper::GetIntByString(pieces[1]);
}
