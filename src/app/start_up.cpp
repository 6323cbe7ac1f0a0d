/*
 * Brings the program from its command line to the first scene and turns failures into an exit
 * status. RunProgram parses the options and hands them to the callback, which is expected to call
 * StartUp. The order inside StartUp matters: the settings come before the content check that reads
 * one of them, the writable folder before the preferences kept in it, and the wiring before a
 * scene is loaded by name.
 */
#include "app/start_up.h"

#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/wiring.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int kMappedFrom = 256 * 1024;  // bytes

constexpr std::string_view kFirstScene = "Title";

void CheckContent() {
  const std::string& content = Application::ContentFolder();
  for (const std::string& folder :
       {content + "/atlases", content + "/textures", Settings::Get("tables", content + "/tables")}) {
    // A folder that exists but holds nothing counts as missing too.
    if (File::List(folder).empty())
      throw std::runtime_error(fmt::format("the game's content is missing from {}", folder));
  }
}

void OpenWritableFolder(const Options& options) {
  const std::string folder =
      options.data_dir.empty() ? Application::DefaultWritableFolder(GameManager::AppName) : options.data_dir;
  if (folder.empty()) throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
  if (!File::MakeFolder(folder) || !File::IsWritableFolder(folder)) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder));
  }
  // Set only after the folder has been made and tested, so a failure leaves no preference store
  // open.
  Application::SetWritableFolder(folder);
  Prefs::Open(folder + "/prefs.db");
}

}  // namespace

void StartUp(const Options& options) {
  Log::SetVerbose(options.verbose);
  // The test is for presence, not for value, so a seed of 0 is used as given.
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  for (const auto& [name, value] : options.settings) Settings::Set(name, value);
  CheckContent();

  OpenWritableFolder(options);
  // Stored before the wiring and the first scene, so that both start with these values in place.
  for (const auto& [key, value] : options.prefs) Prefs::SetString(key, value);
  Prefs::Commit();

  WireGame();
  Scenes::Load(kFirstScene);
}

int RunProgram(const std::string& description, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run) {
  // Decoded pictures and the buffers of the start are large and short-lived. Above a fixed size they are mapped and
  // given back when freed; the allocator's own threshold would rise past them and keep them in the heap for good.
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  try {
    // None means that the help or the version was printed; `run` is skipped and the status is
    // still a success.
    if (const std::optional<Options> options = ParseOptions(description, argc, argv)) run(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
