// A bundle is a zip file of named objects, and the cache keeps bundles by name and version in the writable folder.
// Entries are only ever read into memory: no name inside a bundle becomes a path.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

class AssetBundle final {
 public:
  // Null when the bytes are no zip file.
  static std::unique_ptr<AssetBundle> Open(std::string bytes);

  // The entry of that name, with the extension `type` (such as "bytes"), or with any or none when that is empty.
  std::optional<std::string> Load(std::string_view object_name, std::string_view type = {}) const;

  const std::string& Bytes() const { return bytes_; }

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  std::string bytes_;
  std::unique_ptr<zip, Closer> archive_;  // reads from bytes_
};

class BundleCache {
 public:
  // A name from the server becomes a file's name and a preference key, so it is held to lower-case letters, digits
  // and '_', and must not be a key of the game's own.
  static bool IsSafeName(std::string_view name);

  // Null when that version is not there, or is damaged.
  static std::unique_ptr<AssetBundle> Find(const std::string& name, int version);

  // Replaces any other version.
  static bool Store(const std::string& name, int version, const AssetBundle& bundle);

  static std::vector<std::string> Names();
  static void Clear();
};
