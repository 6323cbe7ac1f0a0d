/*
 * Opens zip archives held in memory, reads single objects out of them, and keeps the archives on
 * disk as bundles/name/version.zip. BundleCache::Find passes what it reads to AssetBundle::Open,
 * so a missing, empty or unreadable file ends as null. Store writes the same bytes that the open
 * archive reads from.
 */
#include "core/patch/asset_bundle.h"

#include <zip.h>

#include "core/state/my_player_prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"

namespace {

constexpr zip_uint64_t kMaxObjectBytes = 256 << 20;
constexpr size_t kMaxNameLength = 100;

// The split is at the last dot: "a.b.bytes" is object "a.b" of type "bytes". With an empty type
// both "a" and "a.txt" match object "a"; with a type, an entry without a dot never matches.
bool IsEntryOf(std::string_view entry, std::string_view object_name, std::string_view type) {
  if (type.empty() && entry == object_name) return true;
  const size_t dot = entry.rfind('.');
  if (dot == std::string_view::npos || entry.substr(0, dot) != object_name) return false;
  return type.empty() || entry.substr(dot + 1) == type;
}

std::optional<std::string> ReadEntry(zip* archive, const zip_stat_t& entry) {
  // Tested before the buffer is allocated, so an entry that declares a huge size costs no memory.
  if (entry.size > kMaxObjectBytes) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  // The checksum is tested only by a read at the end.
  char beyond = 0;
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

std::string CacheFolder() { return Application::WritableFolder() + "/bundles"; }

std::string CacheFile(const std::string& name, int version) {
  return CacheFolder() + "/" + name + "/" + std::to_string(version) + ".zip";
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string bytes) {
  if (bytes.empty()) return nullptr;
  auto bundle = std::make_unique<AssetBundle>();
  bundle->bytes_ = std::move(bytes);
  // The zero leaves the buffer with the bundle, which must keep bytes_ unchanged for as long as
  // the archive is open.
  zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, nullptr);
  if (!source) return nullptr;
  bundle->archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (bundle->archive_) return bundle;
  // libzip takes over the source only when the open succeeds, so after a failure it is released
  // here.
  zip_source_free(source);
  return nullptr;
}

std::optional<std::string> AssetBundle::Load(std::string_view object_name, std::string_view type) const {
  // The first match in archive order wins, which matters when an empty type fits several entries.
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive_.get(), i, 0, &entry) == 0 && IsEntryOf(entry.name, object_name, type))
      return ReadEntry(archive_.get(), entry);
  }
  return std::nullopt;
}

void AssetBundle::Closer::operator()(zip* archive) const { zip_discard(archive); }

bool BundleCache::IsSafeName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyz0123456789_";
  return !name.empty() && name.size() <= kMaxNameLength && name.find_first_not_of(kAllowed) == std::string_view::npos &&
         !MyPlayerPrefs::IsGameKey(name);
}

std::unique_ptr<AssetBundle> BundleCache::Find(const std::string& name, int version) {
  if (!IsSafeName(name)) return nullptr;
  return AssetBundle::Open(File::Read(CacheFile(name, version)).value_or(""));
}

bool BundleCache::Store(const std::string& name, int version, const AssetBundle& bundle) {
  if (!IsSafeName(name) || Application::WritableFolder().empty()) return false;
  // The bundle's whole folder goes first, so one version at most remains. If the write then fails,
  // the earlier version is gone too.
  return File::Remove(CacheFolder() + "/" + name) && File::Write(CacheFile(name, version), bundle.Bytes());
}

std::vector<std::string> BundleCache::Names() {
  std::vector<std::string> names = File::List(CacheFolder());
  // ReAllDownload() deletes preferences by these names, so a stray folder must not pass for a
  // bundle.
  std::erase_if(names, [](const std::string& name) { return !IsSafeName(name); });
  return names;
}

void BundleCache::Clear() {
  if (!Application::WritableFolder().empty()) File::Remove(CacheFolder());
}
