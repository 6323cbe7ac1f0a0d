// Whole files and folders. Contents are bytes in a std::string; nothing here throws or logs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class File {
 public:
  enum class Access { Normal, OwnerOnly };

  static bool Exists(const std::string& path);
  static std::optional<std::string> Read(const std::string& path);

  // Replaces the file in one step, so that a reader finds the old contents or the new, never a part. Makes the folders
  // above it.
  static bool Write(const std::string& path, std::string_view contents, Access access = Access::Normal);

  // Removes a file, or a folder with all that is in it. True when it is gone.
  static bool Remove(const std::string& path);

  // Makes the folder and those above it. True when it is there.
  static bool MakeFolder(const std::string& path);

  // Whether a file can really be made in it.
  static bool IsWritableFolder(const std::string& path);

  // The names in a folder, sorted.
  static std::vector<std::string> List(const std::string& folder);
};
