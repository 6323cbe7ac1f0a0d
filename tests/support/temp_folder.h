// An empty folder that lasts as long as the object.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/file.h"

class TempFolder final {
 public:
  TempFolder() {
    const char* parent = std::getenv("TMPDIR");
    path_ = std::string(parent ? parent : "/tmp") + "/velthorn-test-XXXXXX";
    // mkdtemp overwrites the six X's inside path_ itself, so from here on path_ names the folder
    // that was really made.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  // A copy would hold the same path, and the first of the two to go would remove the other's
  // folder.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { File::Remove(path_); }

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};
