/*
 * Handles whole files through POSIX calls and std::filesystem, and reports failure in return
 * values. Write() fills a draft beside the target, flushes it and renames it over the target, so a
 * failure before the rename leaves the old file in place.
 */
#include "engine/platform/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    // One call may take only part of the contents; the rest goes in the next round. An interrupted
    // call is repeated.
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
  }
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  return fdatasync(descriptor) == 0;
}

}  // namespace

bool File::Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> File::Read(const std::string& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "rbe");
  if (!file) return std::nullopt;

  std::string contents(size, '\0');
  // The file may have shrunk since its size was taken, so the string is cut to what was read.
  contents.resize(std::fread(contents.data(), 1, contents.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return contents;
}

bool File::Write(const std::string& path, std::string_view contents, Access access) {
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !MakeFolder(folder)) return false;

  // The draft is always a new file, so that it cannot keep wider rights from an earlier one.
  const std::string draft = path + ".new" + std::to_string(getpid());
  unlink(draft.c_str());
  const mode_t rights = access == Access::OwnerOnly ? 0600 : 0666;
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
  if (descriptor < 0) return false;

  const bool written = WriteAll(descriptor, contents);
  // close() stands first so that the descriptor is released even when writing failed.
  if (close(descriptor) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool File::Remove(const std::string& path) {
  std::error_code error;
  // A path that does not exist is no error here, so Remove() gives true for it.
  fs::remove_all(path, error);
  return !error;
}

bool File::MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Asks for the folder itself, because create_directories() also returns false when it was
  // already there.
  return fs::is_directory(path, error);
}

bool File::IsWritableFolder(const std::string& path) {
  std::string probe = path + "/.probe-XXXXXX";
  // mkstemp() writes the name it chose over the X's, and unlink() needs that name.
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return false;
  close(descriptor);
  unlink(probe.c_str());
  return true;
}

std::vector<std::string> File::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the loop, and the names found up to then are returned.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}
