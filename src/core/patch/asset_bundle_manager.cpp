/*
 * Brings the bundles on the device in line with the server's lists and then loads the login scene.
 * CheckPatch() starts one routine that reads the version files, sorts the bundles into those to
 * download and those to verify, loads both lists and ends in Finish(). The steps report failure
 * through the shared flag IsDownloadFail, which is tested between the stages and set afresh by
 * each CheckPatch(). Opened bundles stay in dic_AssetBundle, from which LoadResource() serves
 * their objects.
 */
#include "core/patch/asset_bundle_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "engine/platform/application.h"
#include "engine/platform/http_request.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"

namespace {

constexpr int kVersionFileTries = 3;
constexpr float kRetryPause = 1.0f;
constexpr int kMainVersion = 1;  // of every bundle of a full download
constexpr size_t kMaxBundleBytes = 256 << 20;

// Leaves `body` none after a failure.
Routine Download(std::string url, std::optional<std::string>& body) {
  HttpRequest request({.url = url, .max_reply_bytes = kMaxBundleBytes});
  while (!request.IsDone()) co_await NextFrame();
  // Callers reuse one variable for several tries, so the text of an earlier reply must not survive
  // a failure.
  body.reset();
  if (request.IsSuccess()) body = request.Reply();
}

void LogNoDownload(std::string_view what) {
  GameLog::ErrorLog(Helper::GetAppendString("Can not Download : {0}", what));
}

// The pieces between the slashes, without line ends and without empty ones.
std::vector<std::string> SplitList(std::string text) {
  // Line ends are erased, not treated as separators: "a/\nb/" gives "a" and "b", but "a\nb" gives
  // "ab".
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  std::vector<std::string> pieces = Helper::GetArrayString(text, '/');
  std::erase(pieces, "");
  return pieces;
}

// Empty unless every piece is a number.
std::vector<int> ReadNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& piece : SplitList(text)) {
    // emplace_back() adds the slot that the parser fills. One bad piece voids the whole list:
    // "12/x" gives an empty one, not 12.
    if (!Helper::GetIsIntByString(piece, numbers.emplace_back())) return {};
  }
  return numbers;
}

bool IsListed(const auto& bundles, const std::string& name) {
  return std::ranges::any_of(bundles, [&](const auto& bundle) { return bundle.name == name; });
}

}  // namespace

void AssetBundleManager::OnCreate() {
  InitService("AssetBundleManager");
  i_PatchVer = MyPlayerPrefs::PatchVer();
}

void AssetBundleManager::StartProcess(bool is_develop) {
  IsDevelop = is_develop;
  i_BuildVer = GameManager::i_ClientVer;
  // Allows one automatic full download for each StartProcess().
  redownloaded_ = false;
  CheckPatch();
}

void AssetBundleManager::CheckPatch() {
  // A check still running would write the same lists and flags as the new one.
  check_.Stop();
  std::string base = Settings::Get("patch.url");
  IsDownloadFail = base.empty();
  if (IsDownloadFail) {
    GameLog::ErrorLog("The setting patch.url names no patch server");
    return;
  }
  if (!base.ends_with('/')) base += '/';
  // Built anew on each run, because Coroutine_Check() appends to it.
  m_strMainPath = base + (IsDevelop ? "dev/" : "real/");
  check_ = StartRoutine(Coroutine_Check());
}

void AssetBundleManager::ReDownload() {
  if (IsDownloadFail) ReAllDownload();
}

void AssetBundleManager::ReAllDownload() {
  // The names come from the cache folder, so this must run before the folder is cleared. Each name
  // is also the key of that bundle's stored version.
  for (const std::string& name : BundleCache::Names()) Prefs::DeleteKey(name);
  BundleCache::Clear();
  // Pointers handed out by LoadResource() end here.
  dic_AssetBundle.clear();
  // Patch version 0 is what makes the next check a full download.
  i_BuildVer = i_PatchVer = 0;
  MyPlayerPrefs::SetPatchVer(0);
  // Set before the check starts, so that a second failure in Finish() stops instead of starting
  // over.
  redownloaded_ = true;
  CheckPatch();
}

const std::string* AssetBundleManager::LoadResource(std::string_view bundle_name, std::string_view object_name,
                                                    std::string_view type) {
  const auto bundle = dic_AssetBundle.find(bundle_name);
  if (bundle == dic_AssetBundle.end()) {
    GameLog::ErrorLog(Helper::GetAppendString("Resource 번들은 찾을 수 없다 : {0}", bundle_name));
    return nullptr;
  }
  auto& objects = bundle->second.dicObject;
  const std::string name(object_name);
  if (!objects.contains(name)) {
    std::optional<std::string> bytes = bundle->second.AssetBundle->Load(name, type);
    if (!bytes) return nullptr;
    objects[name] = std::move(*bytes);
  }
  // A std::map keeps its elements in place, so this pointer stays good while further objects are
  // added.
  return &objects[name];
}

const std::string* AssetBundleManager::LoadResource(E_PathType folder, std::string_view object_name,
                                                    std::string_view type) {
  return LoadResource(ResourcePath::GetAssetName(folder), object_name, type);
}

void AssetBundleManager::OnClick_ClientEnd() { Application::Quit(); }

Routine AssetBundleManager::Coroutine_Check() {
  std::vector<int> numbers;
  co_await Coroutine_FetchVersions("ApkVer.txt", numbers);
  // Past this test the list has at least one number, since Coroutine_FetchVersions() either fills
  // it or sets the flag. The calls to front() rely on that.
  if (IsDownloadFail) co_return;
  // The running client is what counts here, also after a full download has set the build number back.
  IsGoStore = GameManager::i_ClientVer < numbers.front();

  const std::string notice_url = m_strMainPath + "Notify.txt";
  std::optional<std::string> notice;
  co_await Download(notice_url, notice);
  if (!notice) LogNoDownload("Notify.txt");
  if (IsGoStore) co_return;

  co_await Coroutine_FetchVersions("PatchOn.txt", numbers);
  m_IsPatchOn = !IsDownloadFail && numbers.front() == 1;
  if (!m_IsPatchOn) co_return;

  // The files read so far lie above this folder; the patch lists and the bundles lie inside it.
  m_strMainPath += "AOS/";
  co_await Coroutine_FetchVersions("PatchVerList.txt", numbers);
  if (IsDownloadFail) co_return;
  co_await Coroutine_ListBundles(numbers);
  // A patch whose list is missing must not count as done; what is on the device stays.
  if (IsDownloadFail) co_return;

  co_await Coroutine_LoadBundles(dic_Url);
  co_await Coroutine_LoadBundles(dic_CheckUrl);
  // Must stay the last step: after a failure Finish() can start a new check, and CheckPatch()
  // stops the routine running here.
  Finish(numbers.front());
}

Routine AssetBundleManager::Coroutine_ListBundles(std::vector<int> server_versions) {
  dic_Url.clear();
  dic_CheckUrl.clear();
  m_iPatchVer.clear();
  const bool is_full = i_PatchVer == 0;
  if (!is_full && i_PatchVer < server_versions.front()) {
    m_iPatchVer = server_versions;
    // Counts the versions above the build and keeps that many from the front, so the server's list
    // must run from newest to oldest. With build 10, stored patch 11 and the list 12/11/10, two
    // are counted and 12 and 11 remain.
    m_iPatchVer.resize(std::ranges::count_if(server_versions, [this](int version) { return version > i_BuildVer; }));
  }

  std::vector<std::string> names;
  for (int version : m_iPatchVer) {
    const std::string folder = std::to_string(version);
    co_await Coroutine_FetchNames(folder, names);
    for (const std::string& name : names) {
      // The patches are walked from the newest, so the first mention wins: a bundle named in both
      // 12 and 11 is fetched from 12 only.
      if (!IsListed(dic_Url, name)) dic_Url.push_back({name, version});
    }
  }

  co_await Coroutine_FetchNames("Main", names);
  for (const std::string& name : names) {
    if (IsListed(dic_Url, name) || IsListed(dic_CheckUrl, name)) continue;
    if (is_full) {
      dic_Url.push_back({name, kMainVersion});
    } else {
      // The name is checked before it serves as a preference key. An unsafe one is still listed,
      // with version 0, and Coroutine_LoadBundle() then refuses it and fails the check.
      dic_CheckUrl.push_back({name, BundleCache::IsSafeName(name) ? Prefs::GetInt(name) : 0});
    }
  }
}

Routine AssetBundleManager::Coroutine_FetchVersions(std::string file_name, std::vector<int>& numbers) {
  const std::string url = m_strMainPath + file_name;
  std::optional<std::string> text;
  for (int attempt = 0; attempt < kVersionFileTries; ++attempt) {
    // Pauses only between tries, so the first request goes out at once.
    if (attempt > 0) co_await Seconds(kRetryPause);
    co_await Download(url, text);
    numbers = ReadNumbers(text.value_or(""));
    // A reply that is not a list of numbers, such as an error page, counts as a failed try like no
    // reply at all.
    if (!numbers.empty()) co_return;
    LogNoDownload(file_name);
  }
  IsDownloadFail = true;
}

Routine AssetBundleManager::Coroutine_FetchNames(std::string folder, std::vector<std::string>& names) {
  const std::string url = Helper::GetAppendString("{0}{1}/PatchLog.txt", m_strMainPath, folder);
  std::optional<std::string> text;
  co_await Download(url, text);
  // After a failure the names are emptied, so the caller's loop does not run over those of the
  // previous folder. A list that arrives empty is no failure.
  names = SplitList(text.value_or(""));
  if (text) co_return;
  LogNoDownload(url);
  IsDownloadFail = true;
}

Routine AssetBundleManager::Coroutine_LoadBundles(BundleList bundles) {
  for (const BundleVersion& bundle : bundles) {
    // The flag stays set, so one failure also skips the whole of the second list.
    if (IsDownloadFail) break;
    co_await Coroutine_LoadBundle(bundle);
  }
}

// Takes the bundle from the cache if it opens there, or else downloads, opens and stores it. An
// unsafe name gets neither and ends in the error branch.
Routine AssetBundleManager::Coroutine_LoadBundle(BundleVersion wanted) {
  const std::string url = Helper::GetAppendString("{0}{1}/{2}", m_strMainPath, wanted.version, wanted.name);
  std::unique_ptr<AssetBundle> bundle = BundleCache::Find(wanted.name, wanted.version);
  if (!bundle && BundleCache::IsSafeName(wanted.name)) {
    std::optional<std::string> bytes;
    co_await Download(url, bytes);
    bundle = AssetBundle::Open(std::move(bytes).value_or(""));
    // A bundle that cannot be stored counts as failed, so the version noted below always belongs
    // to a bundle that was read from the cache or written to it.
    if (bundle && !BundleCache::Store(wanted.name, wanted.version, *bundle)) bundle = nullptr;
  }
  if (!bundle) {
    GameLog::ErrorLog(Helper::GetAppendString("################## error url : {0}", url));
    IsDownloadFail = true;
    co_return;
  }

  AssetBundleInfo& loaded = dic_AssetBundle[wanted.name];
  // Keeps the open copy of the same version, and with it the pointers LoadResource() has handed
  // out.
  if (loaded.AssetBundle && loaded.iVersion == wanted.version) co_return;
  // Replaces the cached objects as well, so pointers into the former version end here.
  loaded = {std::move(bundle), wanted.version};
  Prefs::SetInt(wanted.name, wanted.version);
}

void AssetBundleManager::Finish(int server_version) {
  if (IsDownloadFail) {
    if (!redownloaded_) ReAllDownload();
    return;
  }
  // Only a download moves the device to the server's patch; a check of the cache leaves the stored one.
  const bool downloaded = i_PatchVer == 0 || !m_iPatchVer.empty();
  // Never goes back: a device at 12 that meets a server at 11 stays at 12.
  i_PatchVer = std::max(i_PatchVer, server_version);
  if (downloaded) MyPlayerPrefs::SetPatchVer(i_PatchVer);
  Scenes::Load("Login");
}
