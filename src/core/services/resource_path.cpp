/*
 * Maps each folder type to its resource path and bundle name through one table indexed by the
 * enum's value.
 */
#include "core/services/resource_path.h"

#include <iterator>

#include "core/util/helper.h"

namespace {

struct Folder {
  std::string_view path;
  std::string_view bundle;
};

// In the order of E_PathType.
constexpr Folder kFolders[] = {
    {"Prefabs/Enum", "prefabs_enum"},
    {"Prefabs/Effect", "prefabs_effect"},
    {"Prefabs/Character", "prefabs_character"},
    {"Textures/UI", "textures_ui"},
    {"Textures/Bg", "textures_bg"},
    {"Sounds", "sounds"},
    {"Policy", "policy"},
};

// The range check also catches Max, whose value 7 is one past the last of the seven rows; the
// empty Folder then makes the joined path "/name".
Folder FolderOf(E_PathType type) {
  return ToInt(type) >= 0 && ToInt(type) < std::ssize(kFolders) ? kFolders[ToInt(type)] : Folder{};
}

}  // namespace

std::string_view ResourcePath::GetPath(E_PathType type) { return FolderOf(type).path; }

std::string_view ResourcePath::GetAssetName(E_PathType type) { return FolderOf(type).bundle; }

std::string ResourcePath::GetPath(E_PathType type, std::string_view name) {
  return Helper::GetAppendString("{0}/{1}", GetPath(type), name);
}
