// The resource folders, and the downloadable bundle that would carry each.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"

NAMED_ENUM(E_PathType, Prefab_Enum, Prefab_Effect, Prefab_Char, Texture_UI, Texture_Bg, Sound, Policy, Max);

class ResourcePath {
 public:
  // Empty for a value that names no folder.
  static std::string_view GetPath(E_PathType type);
  static std::string_view GetAssetName(E_PathType type);

  // "folder/name"
  static std::string GetPath(E_PathType type, std::string_view name);
};
