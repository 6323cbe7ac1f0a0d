// The picture of a collection entry, by the kind of thing that it applies to. The collection page and the buy popups
// show entries through it.
#pragma once

#include <optional>
#include <string>

namespace Table {
struct CollectionInfo;
}

// The picture of the skill, buff, gimmick, capsule or stone that the row applies to; none when the tables lack it.
std::optional<std::string> CollectionPicture(const Table::CollectionInfo& row);
