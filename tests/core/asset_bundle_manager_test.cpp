// The patcher against a file server of the test's own: the first full download, a patch, a check of the cache, and
// failures, with the player's own state left as it was.
#include <gmock/gmock.h>
#include <zip.h>

#include <atomic>
#include <map>
#include <mutex>

#include "core/game_manager.h"
#include "core/patch/asset_bundle_manager.h"
#include "core/state/my_player_prefs.h"
#include "data/reader/base_db.h"
#include "data/records/meta.h"
#include "data/table_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/local_server.h"
#include "support/log_capture.h"
#include "support/request_queue.h"
#include "support/temp_folder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Drives the bundle patcher from start to end against a server whose files are plain strings in a
// map, so that a test shapes a release by adding or dropping paths. A test sets the stored patch
// version and the served files, runs Check() or starts the process itself, and then reads three
// things: the paths the server was asked for, the stored versions and the objects that the bundles
// give. The map and the list of paths are shared with the server's handler and are touched only
// under the lock. Preferences and the cache live in one temporary folder.
constexpr int kClientVersion = 2;

// A zip file of these entries.
std::string Zip(const TempFolder& folder, const std::map<std::string, std::string>& entries) {
  // The same name serves every call, so ZIP_TRUNCATE drops whatever an earlier archive left there.
  const std::string path = folder.Path("made.zip");
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The last argument, 0, leaves the buffer with the caller: libzip keeps only the pointer and
    // reads the bytes in zip_close. The entries must therefore outlive that call, which they do as
    // a reference to the caller's map.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  // The archive reaches the disk only here, so reading the file any earlier would miss the
  // entries.
  zip_close(archive);
  std::string bytes = File::Read(path).value_or("");
  // The folder is also the application's writable folder, so the scratch archive must not stay
  // among the files that the patcher puts there.
  File::Remove(path);
  return bytes;
}

// The fixture plays both sides: the device, with its preferences and writable folder, and the
// server. Each test begins with a release of three versions and three bundles, all at version 1.
class Patcher : public testing::Test {
 protected:
  void SetUp() override {
    // Opened before anything is stored, since the player's values below have to land in this
    // test's own database.
    Prefs::Open(folder.Path("prefs.db"));
    Application::SetWritableFolder(folder.Path());
    Settings::Set("patch.url", "http://" + server.Address() + "/");
    // Reaching this scene is the sign of a finished check. The builder only counts, and Check()
    // compares the count before and after.
    Scenes::Register("Login", [this](Node&) { ++logins; });
    // Set anew for each test because it is static: one test raises it to 5, and the next must
    // start from 2 again.
    GameManager::i_ClientVer = kClientVersion;
    MyPlayerPrefs::SetNickName("Mirae");
    MyPlayerPrefs::SetCoin(1234);
    Prefs::SetString("savedPlayString", R"({"score":88})");

    // The same number as the client's version, so the check goes on. A test that wants a newer
    // client serves 3.
    Serve("dev/ApkVer.txt", "2");
    Serve("dev/Notify.txt", "Welcome");
    Serve("dev/PatchOn.txt", "1");
    // Newest first. After a full download the first number, 3, becomes the device's patch version.
    Serve("dev/AOS/PatchVerList.txt", "3/2/1");
    // The bundles of a full download, which are then fetched from the folder of version 1.
    Serve("dev/AOS/Main/PatchLog.txt", "table/ui/policy");
    Serve("dev/AOS/1/table", Zip(folder, {{"blockdb.bytes", "blocks v1"}}));
    Serve("dev/AOS/1/ui", Zip(folder, {{"lobby.png", "lobby v1"}}));
    Serve("dev/AOS/1/policy", Zip(folder, {{"terms.txt", "terms v1"}}));
  }

  static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

  // Adds the leading slash that a request's path has. Serving a path again replaces its body, so a
  // test can change a release between two checks.
  void Serve(const std::string& path, const std::string& body) {
    const std::lock_guard guard(lock);
    files["/" + path] = body;
  }
  // From now on the handler finds no body for this path and answers 404.
  void Unserve(const std::string& path) {
    const std::lock_guard guard(lock);
    files.erase("/" + path);
  }
  // Hands out a copy, so that a test can walk through it while the server's thread goes on adding
  // paths.
  std::vector<std::string> Asked() {
    const std::lock_guard guard(lock);
    return asked;
  }
  // Called between two checks, so that what is asserted about the requests concerns the second one
  // alone.
  void ForgetAsked() {
    const std::lock_guard guard(lock);
    asked.clear();
  }

  // Runs a check to its end: the scene "Login", or a stop.
  void Check() {
    // The count runs on through the whole test, so only a rise during this check means that it led
    // to the login scene.
    const int before = logins;
    Manager().StartProcess(true);
    Settle();
    logged_in = logins > before;
  }

  // The scene that a check asks for comes at the start of the frame after it.
  static void Settle() {
    for (int frame = 0; Manager().IsChecking(); ++frame) {
      // A bound in place of an endless loop when a check never ends. A fatal assertion needs a
      // function that returns void, which is why Settle() returns nothing.
      ASSERT_LT(frame, 4000);
      RunServedFrames(1);
    }
    RunFrames();
  }

  // Compares with the very values that SetUp() stored, and is called after successful and failed
  // checks alike.
  void ExpectPlayerStateKept() {
    EXPECT_EQ(MyPlayerPrefs::NickName(), "Mirae");
    EXPECT_EQ(MyPlayerPrefs::Coin(), 1234);
    EXPECT_EQ(Prefs::GetString("savedPlayString"), R"({"score":88})");
  }

  // The object is named without its extension: "blockdb.bytes" in the archive is found as
  // "blockdb". The result is null when the bundle has no such object, so tests compare with null
  // before they read an object for the first time.
  const std::string* Object(std::string_view bundle, std::string_view object) {
    return Manager().LoadResource(bundle, object);
  }

  TempFolder folder;
  std::mutex lock;
  std::map<std::string, std::string> files;
  std::vector<std::string> asked;
  // Atomic because the test's thread clears it while a handler on the server's thread is polling
  // it.
  std::atomic<bool> held = false;
  int logins = 0;
  bool logged_in = false;

  // Declared last and so destroyed first: the handler uses the lock, the map, the list and the
  // flag above, which must still exist while the server can answer.
  LocalServer server{[this](httplib::Server& routes) {
    routes.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::optional<std::string> body;
      {
        // The lock covers the look-up only. Were it held through the wait below, Asked() would
        // block, and the test that waits for a held request could not see it.
        const std::lock_guard guard(lock);
        // Noted before the body is known and before any wait, so that missing files and held
        // downloads count as asked.
        asked.push_back(request.path);
        // Copied on arrival. An empty file still counts as a body and is answered normally, which
        // the empty patch logs rely on; only a missing one gives 404.
        if (files.contains(request.path)) body = files[request.path];
      }
      // Holds back bundles only, since the lists end in .txt. After 800 waits of 10 ms, about 8
      // seconds, it answers anyway, so a test that never lets go still ends.
      for (int wait = 0; held && !request.path.ends_with(".txt") && wait < 800; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (body) {
        response.set_content(*body, "application/octet-stream");
      } else {
        response.status = 404;
      }
    });
  }};
};

TEST_F(Patcher, AFullDownloadFetchesEveryBundleAndStoresThePatchVersionAfterwards) {
  // A stored version of 0 asks for the full download.
  MyPlayerPrefs::SetPatchVer(0);
  Check();

  EXPECT_TRUE(logged_in);
  EXPECT_FALSE(Manager().IsDownloadFail);
  // Two kinds of version: the device's patch version is the newest of the list, 3, while each
  // bundle's own version, under the bundle's name as key, is the folder it came from, 1.
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 3);
  EXPECT_EQ(Prefs::GetInt("table"), 1);
  EXPECT_EQ(Prefs::GetInt("ui"), 1);
  ASSERT_NE(Object("table", "blockdb"), nullptr);
  EXPECT_EQ(*Object("table", "blockdb"), "blocks v1");
  // This form looks for name and extension together, so "terms" with "bytes" finds nothing
  // although terms.txt is there.
  EXPECT_EQ(Manager().LoadResource(E_PathType::Policy, "terms", "bytes"), nullptr);
  EXPECT_EQ(*Manager().LoadResource(E_PathType::Policy, "terms", "txt"), "terms v1");
  EXPECT_EQ(Object("table", "nothing"), nullptr);
  EXPECT_TRUE(File::Exists(folder.Path("bundles/table/1.zip")));
  ExpectPlayerStateKept();
}

TEST_F(Patcher, APatchFetchesOnlyItsBundlesAndTheCacheServesTheRest) {
  MyPlayerPrefs::SetPatchVer(0);
  Check();
  ASSERT_TRUE(logged_in);

  // The device is at 3, so patches 4 and 5 are new. Only 5 names a bundle; the empty logs are
  // valid lists without entries.
  Serve("dev/AOS/PatchVerList.txt", "5/4/3/2/1");
  Serve("dev/AOS/5/PatchLog.txt", "ui");
  Serve("dev/AOS/4/PatchLog.txt", "");
  Serve("dev/AOS/3/PatchLog.txt", "");
  Serve("dev/AOS/5/ui", Zip(folder, {{"lobby.png", "lobby v5"}}));
  ForgetAsked();
  Check();

  EXPECT_TRUE(logged_in);
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 5);
  EXPECT_EQ(Prefs::GetInt("ui"), 5);
  EXPECT_EQ(Prefs::GetInt("table"), 1);
  EXPECT_EQ(*Object("ui", "lobby"), "lobby v5");
  EXPECT_EQ(*Object("table", "blockdb"), "blocks v1");
  EXPECT_THAT(Asked(), Contains("/dev/AOS/5/ui"));
  EXPECT_THAT(Asked(), Not(Contains("/dev/AOS/1/table")));
  // The archive of the replaced version is gone from the cache.
  EXPECT_FALSE(File::Exists(folder.Path("bundles/ui/1.zip")));

  // Nothing new: every bundle comes from the cache, and the server is asked for its lists only.
  ForgetAsked();
  // Taken off the server so that a needless second fetch would fail instead of passing unseen.
  Unserve("dev/AOS/1/table");
  Check();
  EXPECT_TRUE(logged_in);
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 5);
  // Bundles are served without an extension, so a path that ends in .txt can only be a list.
  for (const std::string& path : Asked()) EXPECT_TRUE(path.ends_with(".txt")) << path;
  ExpectPlayerStateKept();
}

TEST_F(Patcher, AnInterruptedPatchDoesNotCountAsDone) {
  MyPlayerPrefs::SetPatchVer(0);
  Check();
  Serve("dev/AOS/PatchVerList.txt", "4/3/2/1");
  Serve("dev/AOS/4/PatchLog.txt", "ui");
  Serve("dev/AOS/3/PatchLog.txt", "");
  Serve("dev/AOS/4/ui", Zip(folder, {{"lobby.png", "lobby v4"}}));

  held = true;
  Manager().StartProcess(true);
  // The handler notes the path before it waits, so once this path is the last one asked the bundle
  // is on its way but has not arrived.
  ASSERT_TRUE(RunUntil([this] { return !Asked().empty() && Asked().back() == "/dev/AOS/4/ui"; }));
  // The new version is stored only after its bundles are in. Stored earlier, an app closed at this
  // moment would take version 4 as complete.
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 3);
  held = false;
  Settle();
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 4);
}

// Patches up to the client's own build come with it: nothing is fetched, and the device keeps its patch version.
TEST_F(Patcher, PatchesThatTheBuildHoldsOnlyCheckTheCache) {
  MyPlayerPrefs::SetPatchVer(0);
  Check();
  ASSERT_EQ(MyPlayerPrefs::PatchVer(), 3);
  // Raised after the first check, so that the newest patch, 5, is no newer than the build.
  GameManager::i_ClientVer = 5;
  Serve("dev/AOS/PatchVerList.txt", "5/4/3/2/1");
  ForgetAsked();
  Check();
  EXPECT_TRUE(logged_in);
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 3);
  EXPECT_THAT(Asked(), Not(Contains("/dev/AOS/5/PatchLog.txt")));
  EXPECT_EQ(*Object("ui", "lobby"), "lobby v1");
}

TEST_F(Patcher, AFailedBundleLeadsToOneFullDownloadAndStopsWhenThatFailsToo) {
  MyPlayerPrefs::SetPatchVer(0);
  Check();
  Serve("dev/AOS/PatchVerList.txt", "4/3/2/1");
  Serve("dev/AOS/4/PatchLog.txt", "ui");
  Serve("dev/AOS/3/PatchLog.txt", "");
  // The server answers this one normally, but the body cannot be opened as an archive, which
  // counts as a failure just like the 404 of the next line.
  Serve("dev/AOS/4/ui", "no zip at all");
  Unserve("dev/AOS/1/ui");

  ForgetAsked();
  {
    LogCapture log;
    Check();
    EXPECT_TRUE(log.Contains("error url : http://" + server.Address() + "/dev/AOS/4/ui"));
    EXPECT_TRUE(log.Contains("error url : http://" + server.Address() + "/dev/AOS/1/ui"));
  }
  EXPECT_FALSE(logged_in);
  EXPECT_TRUE(Manager().IsDownloadFail);
  // Back to 0, so the next try is a full download and not a patch on top of an incomplete set.
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 0);
  // Exactly once: the full download that follows a failed patch is not followed by another when it
  // fails as well.
  EXPECT_EQ(std::ranges::count(Asked(), "/dev/AOS/1/ui"), 1);
  EXPECT_EQ(Object("ui", "lobby"), nullptr);
  ExpectPlayerStateKept();

  // Once the server has it again, a new try takes every bundle at version 1.
  Serve("dev/AOS/1/ui", Zip(folder, {{"lobby.png", "lobby v1"}}));
  Manager().ReDownload();
  Settle();
  EXPECT_FALSE(Manager().IsDownloadFail);
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 4);
  // The full download takes version 1, so the broken archive of version 4 is not in the way
  // although the device ends at patch version 4.
  EXPECT_EQ(Prefs::GetInt("ui"), 1);
  EXPECT_EQ(*Object("ui", "lobby"), "lobby v1");
  // One login from the first check and one from the new try; the failed check in between added
  // none.
  EXPECT_EQ(logins, 2);
}

TEST_F(Patcher, AVersionFileIsTriedThreeTimes) {
  Unserve("dev/ApkVer.txt");
  LogCapture log;
  Check();
  EXPECT_FALSE(logged_in);
  EXPECT_TRUE(Manager().IsDownloadFail);
  EXPECT_EQ(std::ranges::count(Asked(), "/dev/ApkVer.txt"), 3);
  EXPECT_EQ(std::ranges::count(log.errors, "Can not Download : ApkVer.txt"), 3);
  // This test stores no patch version, and after the failed check it reads as 1, not as the 3 of
  // the list.
  EXPECT_EQ(MyPlayerPrefs::PatchVer(), 1);
}

TEST_F(Patcher, StopsForANewerClientOrWhilePatchingIsOff) {
  Serve("dev/ApkVer.txt", "3");
  Check();
  EXPECT_TRUE(Manager().IsGoStore);
  EXPECT_FALSE(logged_in);
  // The newer client is found before the patch switch is read, so that file is not even asked for.
  EXPECT_THAT(Asked(), Not(Contains("/dev/PatchOn.txt")));

  Serve("dev/ApkVer.txt", "2");
  Serve("dev/PatchOn.txt", "0");
  ForgetAsked();
  Check();
  // The flag from the check before is cleared by a new start.
  EXPECT_FALSE(Manager().IsGoStore);
  EXPECT_FALSE(Manager().m_IsPatchOn);
  EXPECT_FALSE(logged_in);
  EXPECT_THAT(Asked(), Not(Contains("/dev/AOS/PatchVerList.txt")));
}

// A bundle's name becomes a folder and a preference key.
TEST_F(Patcher, ANameThatIsNoPlainWordOrIsAKeyOfTheGameIsAFailedDownload) {
  struct Case {
    std::string name;
    bool safe;
  };
  // The first two show what passes: small letters, digits and underscores. The last three are made
  // of the same characters and are refused as keys of the game.
  for (const auto& [name, safe] : std::vector<Case>{{"table", true},
                                                    {"ui_2", true},
                                                    {"", false},
                                                    {"Table", false},
                                                    {"../prefs", false},
                                                    {"a/b", false},
                                                    {"x.zip", false},
                                                    {"patchversion", false},
                                                    {"nickname", false},
                                                    {"ss2612", false}}) {
    EXPECT_EQ(BundleCache::IsSafeName(name), safe) << name;
  }

  MyPlayerPrefs::SetPatchVer(0);
  // One good name and one refused name: the whole check fails. The archive is served all the same,
  // so the missing request shows that the name was refused before any download.
  Serve("dev/AOS/Main/PatchLog.txt", "table/nickname");
  Serve("dev/AOS/1/nickname", Zip(folder, {{"x", "y"}}));
  Check();
  EXPECT_TRUE(Manager().IsDownloadFail);
  EXPECT_FALSE(logged_in);
  EXPECT_THAT(Asked(), Not(Contains("/dev/AOS/1/nickname")));
  EXPECT_FALSE(File::Exists(folder.Path("bundles/nickname")));
  ExpectPlayerStateKept();
}

TEST_F(Patcher, TheTablesCanBeReadFromTheBundle) {
  std::map<std::string, std::string> tables;
  for (const std::string& name : File::List(BaseDB::PackagedFolder())) {
    if (name.ends_with(".bytes")) tables[name] = File::Read(BaseDB::PackagedFolder() + "/" + name).value_or("");
  }
  // Without this, an empty folder would give an empty archive and the failure would show up far
  // from its cause.
  ASSERT_FALSE(tables.empty());
  Serve("dev/AOS/1/table", Zip(folder, tables));
  MyPlayerPrefs::SetPatchVer(0);
  Check();
  ASSERT_TRUE(logged_in);

  // Nothing is left where the tables usually come from.
  const TempFolder empty;
  BaseDB::SetPackagedFolder(empty.Path());
  // Turns the tables' source from the packaged folder to the bundle. It is set after the check,
  // when the bundle is there.
  GameManager::IsAssetBundle = true;
  TableManager::Instance().Init();
  ASSERT_NE(TableManager::Instance().GetCollectionInfo(602001), nullptr);
  EXPECT_EQ(TableManager::Instance().GetCollectionInfo(602001)->s_ApplyIndex, "90001");
}

TEST_F(Patcher, WithoutAServerAddressNothingIsAsked) {
  Settings::Set("patch.url", "");
  LogCapture log;
  Manager().StartProcess(false);
  EXPECT_TRUE(Manager().IsDownloadFail);
  // The process has already ended inside StartProcess(), so no frames need to run.
  EXPECT_FALSE(Manager().IsChecking());
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
