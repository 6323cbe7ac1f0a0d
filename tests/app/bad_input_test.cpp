// The whole program against bad input: each case runs it in a process of its own, as a player would start it, and wants
// no crash, no hang, the message on standard error that says what is wrong, and play where the game can go on.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "core/services/scene_loading_manager.h"
#include "driver/driver.h"
#include "driver/round_view.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/sqlite.h"
#include "frontend/popups/popup_scene.h"
#include "support/frames.h"
#include "support/local_server.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLongestRunSeconds = 60;  // well past any start; more is a hang
constexpr size_t kHugeReply = 64 << 20;
constexpr int kRankingPort = 60606;

// A text cell made with a pass phrase other than the build's.
constexpr const char* kForeignCell = "gg2Ts2ao8C9nDd01aKUYzQ==";

struct Outcome {
  bool crashed = false;  // ended by a signal, a hang's included
  int status = 0;
  std::string errors;  // standard error
};

bool InLobbyOrRound() {
  const SceneLoadingManager* loader = SceneLoadingManager::Existing();
  return loader && loader->IsLoadingComplete &&
         (loader->CurrentScene == e_SceneType::Lobby || loader->CurrentScene == e_SceneType::Ingame);
}

constexpr int kPlacements = 5;

// Starts the game with these arguments, goes into an endless round and plays a few blocks. Fails unless it can.
[[noreturn]] void Play(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "velthorn");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  _exit(RunProgram("", static_cast<int>(argv.size()), argv.data(), [](const Options& options) {
    Driver driver(options);
    if (!RunUntil(InLobbyOrRound)) throw std::runtime_error("the game did not reach the lobby");
    driver.Wait(3);
    PopupScene::Instance().CloseAll(false);
    driver.Step();
    const std::vector<std::string> buttons = driver.Buttons();
    if (std::ranges::count(buttons, "OnClicked_ScorePlay") > 0) driver.Tap("OnClicked_ScorePlay");
    driver.Wait(3);
    if (!RoundView::Current() || driver.Bot(kPlacements) < kPlacements)
      throw std::runtime_error("the game did not play");
    driver.Wait(3);
  }));
}

Outcome RunGame(const std::string& errors_file, const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    // Unbuffered still: the child ends with _exit(), which flushes nothing.
    if (!freopen(errors_file.c_str(), "w", stderr)) _exit(EXIT_FAILURE);
    setvbuf(stderr, nullptr, _IONBF, 0);
    alarm(kLongestRunSeconds);
    child();
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFSIGNALED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, File::Read(errors_file).value_or("")};
}

class BadInput : public testing::Test {
 public:
  BadInput() {
    fs::copy(BuiltTables(), tables.Path(), fs::copy_options::recursive);
    arguments = {"--data-dir",   data.Path(), "--set",       "tables=" + tables.Path(), "--pref", "UserId=1", "--pref",
                 "NickName=Bad", "--pref",    "LobbyGuide=1"};
  }

  static std::string BuiltTables() { return Application::ContentFolder() + "/tables"; }

  Outcome Start(const std::function<void()>& before = [] {}) {
    return RunGame(errors.Path("errors"), [&] {
      before();
      Play(arguments);
    });
  }

  void Cut(const std::string& file, size_t keep) { fs::resize_file(tables.Path(file), keep); }

  void Overwrite(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  }

  void Sql(const std::string& path, const std::string& sql) {
    SqliteDatabase(path, SqliteDatabase::Mode::ReadWrite).Execute(sql);
  }

  TempFolder tables, data, errors;
  std::vector<std::string> arguments;
};

// A damaged file: no crash, the message that names the file and its fault, and play if the game can do without it.
struct Damage {
  const char* what;
  std::function<void(BadInput&)> make;
  const char* message;
  int status;
};

class DamagedFile : public BadInput, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsNamedAndNothingCrashes) {
  GetParam().make(*this);
  const Outcome outcome = Start();
  EXPECT_FALSE(outcome.crashed);
  EXPECT_EQ(outcome.status, GetParam().status) << outcome.errors;
  EXPECT_THAT(outcome.errors, testing::HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, DamagedFile,
    testing::Values(
        Damage{"CutTable", [](BadInput& test) { test.Cut("blockdb.bytes", 1000); },
               "blockdb.bytes cannot be read: Error with prepare query! error:database disk image is malformed",
               EXIT_FAILURE},
        // A sound table file, but another table's.
        Damage{"ForeignTable",
               [](BadInput& test) {
                 fs::copy_file(test.tables.Path("blockdb.bytes"), test.tables.Path("doldb.bytes"),
                               fs::copy_options::overwrite_existing);
               },
               "doldb.bytes, row 1, column s_Type: SQLite unknown field name: s_Type", EXIT_FAILURE},
        Damage{"AnotherPassPhrase",
               [](BadInput& test) {
                 test.Sql(test.tables.Path("stringdb_eng.bytes"),
                          std::string("UPDATE string SET s_Local = '") + kForeignCell + "'");
               },
               "stringdb_eng.bytes, row 1, column s_Local: the text does not decipher with this build's pass phrase",
               EXIT_FAILURE},
        Damage{"StoreNotADatabase",
               [](BadInput& test) { test.Overwrite(test.data.Path("prefs.db"), std::string(8192, '\x7f')); },
               "prefs.db is damaged; it is kept as", EXIT_SUCCESS}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST_F(BadInput, DamagedStoredValuesAreNamedAndReadAsAbsent) {
  // The season's end is shown only while there is a season.
  arguments.insert(arguments.end(), {"--pref", "Coin=lots", "--pref", "savedPlayString={\"allDols\":[[[", "--pref",
                                     "SeasonId=200101", "--pref", "SeasonEndTimeT=-"});
  const Outcome outcome = Start();
  EXPECT_FALSE(outcome.crashed);
  EXPECT_EQ(outcome.status, EXIT_SUCCESS) << outcome.errors;
  EXPECT_THAT(outcome.errors, testing::HasSubstr("The stored value of \"Coin\" is no integer and counts as absent"));
  for (const char* key : {"savedPlayString", "SeasonEndTimeT"}) {
    EXPECT_THAT(outcome.errors,
                testing::HasSubstr(std::string("Ignoring an unreadable stored value under \"") + key + "\""));
  }
}

TEST_F(BadInput, AFullDiskIsReportedAndThePlayGoesOn) {
  // Writes beyond a few bytes fail, as on a full disk.
  const auto full_disk = [] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  // With no store yet, none can be made, and the game does not start without one.
  const Outcome first = Start(full_disk);
  EXPECT_FALSE(first.crashed) << first.errors;
  EXPECT_EQ(first.status, EXIT_FAILURE) << first.errors;
  EXPECT_THAT(first.errors, testing::HasSubstr("cannot open " + data.Path("prefs.db") + ": "));

  // The player's store is made at a start with room, and the disk fills up after it.
  ASSERT_EQ(Start().status, EXIT_SUCCESS);
  const Outcome outcome = Start(full_disk);
  EXPECT_FALSE(outcome.crashed) << outcome.errors;
  EXPECT_EQ(outcome.status, EXIT_SUCCESS) << outcome.errors;
  EXPECT_THAT(outcome.errors, testing::HasSubstr("Cannot save the preferences: "));
}

TEST_F(BadInput, HostileAndHugeRepliesAreRefused) {
  const std::string huge(kHugeReply, '[');
  for (const std::string& reply : {std::string("{\"result\": [1, {\"x\": ") + std::string(10000, '['), huge}) {
    const LocalServer server(
        [&](httplib::Server& routes) {
          const auto answer = [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "application/json");
          };
          routes.Get(".*", answer);
          routes.Post(".*", answer);
        },
        kRankingPort);
    const std::vector<std::string> plain = arguments;
    arguments.insert(arguments.end(), {"--set", "ranking.host=" + server.host});
    const Outcome outcome = Start();
    arguments = plain;
    EXPECT_FALSE(outcome.crashed) << reply.size();
    EXPECT_EQ(outcome.status, 0) << outcome.errors.substr(0, 2000);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("The reply to rank/login"));
  }
}

}  // namespace
