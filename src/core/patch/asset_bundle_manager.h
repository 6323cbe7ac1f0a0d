// The patcher: downloads the asset bundles from the server of the setting "patch.url", keeps them in the bundle cache
// and hands out their objects. When all is in place it loads the scene "Login".
//
// A version file is tried three times. A failed bundle leads to one full download; if that fails too, the patcher
// stops with IsDownloadFail set, and ReDownload() starts it again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "core/patch/asset_bundle.h"
#include "core/services/resource_path.h"

struct AssetBundleInfo {
  std::unique_ptr<::AssetBundle> AssetBundle;
  int iVersion = 0;
  std::map<std::string, std::string> dicObject;  // filled on first request
};

class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
 public:
  void OnCreate() override;

  void StartProcess(bool is_develop);
  void CheckPatch();
  void ReDownload();

  // Forgets every bundle and its version, and checks again. The player's state stays.
  void ReAllDownload();
  bool IsChecking() const { return check_.IsRunning(); }

  // An object's bytes, good while its bundle is loaded, or null. `type` is as for AssetBundle::Load().
  const std::string* LoadResource(std::string_view bundle_name, std::string_view object_name,
                                  std::string_view type = {});
  const std::string* LoadResource(E_PathType folder, std::string_view object_name, std::string_view type = {});

  void OnClick_ClientEnd();

  int i_BuildVer = 0;
  int i_PatchVer = 0;
  bool IsDevelop = true;
  bool IsGoStore = false;  // the server has a newer client
  bool m_IsPatchOn = false;
  bool IsDownloadFail = false;

 private:
  struct BundleVersion {
    std::string name;
    int version;
  };
  using BundleList = std::vector<BundleVersion>;

  // Results come back through references to locals of the awaiting routine, of which these are a part.
  Routine Coroutine_Check();
  Routine Coroutine_ListBundles(std::vector<int> server_versions);
  Routine Coroutine_FetchVersions(std::string file_name, std::vector<int>& numbers);
  Routine Coroutine_FetchNames(std::string folder, std::vector<std::string>& names);
  Routine Coroutine_LoadBundles(BundleList bundles);
  Routine Coroutine_LoadBundle(BundleVersion wanted);
  void Finish(int server_version);

  std::map<std::string, AssetBundleInfo, std::less<>> dic_AssetBundle;
  BundleList dic_Url;       // to download
  BundleList dic_CheckUrl;  // to verify at their stored versions
  std::string m_strMainPath;
  std::vector<int> m_iPatchVer;  // the patches newer than the build

  RoutineHandle check_;
  bool redownloaded_ = false;
};
