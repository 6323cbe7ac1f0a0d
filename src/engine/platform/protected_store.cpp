/*
 * Keeps secrets as one JSON object of texts. A call loads the whole store; a change is made on
 * that copy and the whole is saved again, so the file's content is not cached between calls.
 * Whether there is a writable folder is asked anew each time and chooses between the file and a
 * map in memory, which are never merged.
 */
#include "engine/platform/protected_store.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"

namespace {

using Secrets = std::map<std::string, std::string>;

Secrets g_secrets_without_folder;

bool HasFolder() { return !Application::WritableFolder().empty(); }
std::string StorePath() { return Application::WritableFolder() + "/protected.json"; }

Secrets Load() {
  if (!HasFolder()) return g_secrets_without_folder;
  const std::optional<std::string> text = File::Read(StorePath());
  if (!text) return {};
  try {
    // JSON of another shape, such as an array or a number as a value, throws here too and counts
    // as damaged.
    return nlohmann::json::parse(*text).get<Secrets>();
  } catch (const nlohmann::json::exception&) {
    // The parser's own message quotes the file.
    Log::Warning(StorePath() + " is damaged and counts as empty");
    return {};
  }
}

bool Save(const Secrets& secrets) {
  if (!HasFolder()) {
    g_secrets_without_folder = secrets;
    return true;
  }
  // Bytes that are not UTF-8 are replaced, where the default would throw; such a value does not
  // read back as it was.
  const std::string text = nlohmann::json(secrets).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (File::Write(StorePath(), text, File::Access::OwnerOnly)) return true;
  Log::Error("Cannot write " + StorePath());
  return false;
}

}  // namespace

std::optional<std::string> ProtectedStore::Get(std::string_view key) {
  const Secrets secrets = Load();
  const auto found = secrets.find(std::string(key));
  if (found == secrets.end()) return std::nullopt;
  return found->second;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
  Secrets secrets = Load();
  secrets[std::string(key)] = value;
  return Save(secrets);
}

bool ProtectedStore::Delete(std::string_view key) {
  Secrets secrets = Load();
  // An absent key counts as deleted and writes nothing.
  return secrets.erase(std::string(key)) == 0 || Save(secrets);
}
