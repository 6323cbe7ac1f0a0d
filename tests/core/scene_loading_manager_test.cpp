// Changes of scene behind the loading cover: what each kind of change releases, loads, plays and runs.
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/services/object_pool_manager.h"
#include "core/services/scene_loading_manager.h"
#include "core/services/sound_manager.h"
#include "data/ingame_data.h"
#include "data/table_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;

// Runs scene changes through the real loader with scenes that build nothing and only note their
// name. Two lists carry the evidence: loads holds the scenes in the order they were loaded, and
// hooks the calls made to the game on the way. Change drives one request to its end, and a test
// clears the lists after the changes that only set up its start. Music and pools are read from
// their own managers.
class SceneChange : public testing::Test, public IngameHooks, public PlayHooks {
 protected:
  void SetUp() override {
    Prefs::Open(folder.Path("prefs.db"));
    for (const char* scene : {"Title", "Lobby", "Ingame", "Tutorial"}) {
      Scenes::Register(scene, [this, scene](Node&) { loads.emplace_back(scene); });
    }
    TableManager::Instance().Init();
    GameManager::Instance().Init();
    // Score mode keeps the tutorial overlay out of each change unless a test asks for it.
    IngameData::SetRoundModeType(E_RoundModeType::Score);
  }

  // Runs the change to its end; answers what the loader reported while the cover came up, then while it loaded.
  std::pair<e_SceneType, e_SceneType> Change(e_SceneType target) {
    Loader().ChangeScene(target);
    const e_SceneType fading_in = Loader().GetCurrentScene();
    // The flag may still be set from the change before, so the wait is first for it to drop and
    // only then for it to rise again with the target in place.
    EXPECT_TRUE(RunUntil([] { return !Loader().IsLoadingComplete; }));
    const e_SceneType loading = Loader().GetCurrentScene();
    EXPECT_TRUE(RunUntil([&] { return Loader().IsLoadingComplete && Loader().CurrentScene == target; }));
    // One more second lets the end of the change play out, so the next request does not arrive in
    // the middle of it.
    RunSeconds(1);
    return {fading_in, loading};
  }

  static SceneLoadingManager& Loader() { return SceneLoadingManager::Instance(); }
  static AudioSource& MainMusic() { return *SoundManager::Instance().Audio_Bgm[0]; }

  // The hooks note their name and finish at once, so the loader never waits on them.
  Routine Coroutine_LoadDynamicResource() override {
    hooks.emplace_back("resources");
    co_return;
  }
  Routine Coroutine_PreviousScene() override {
    hooks.emplace_back("previous");
    co_return;
  }
  void EndRoundClock() override { hooks.emplace_back("round clock"); }

  TempFolder folder;
  std::vector<std::string> loads;
  std::vector<std::string> hooks;
  const Template stone{"Stone", [](Node&) {}};
};

TEST_F(SceneChange, ToTheGameReleasesWhatTheLobbyHadAndStartsItsMusic) {
  Change(e_SceneType::Lobby);
  ObjectPoolManager::Instance().CreatePool(&stone, 3);
  loads.clear();

  EXPECT_EQ(Change(e_SceneType::Ingame), std::pair(e_SceneType::Loding, e_SceneType::Ingame));
  EXPECT_THAT(loads, ElementsAre("Ingame"));
  // The hooks were not cleared after the change to the lobby, so this also shows that going there
  // calls none of them.
  EXPECT_THAT(hooks, ElementsAre("resources", "previous"));
  EXPECT_TRUE(ObjectPoolManager::Instance().GetNode().Children().empty());
  EXPECT_EQ(MainMusic().Clip()->Name(), "ingame_bgm");
  EXPECT_TRUE(MainMusic().IsPlaying());
}

TEST_F(SceneChange, ARetryReloadsTheGameAndKeepsItsPools) {
  Change(e_SceneType::Ingame);
  ObjectPoolManager::Instance().CreatePool(&stone, 3);
  loads.clear();
  hooks.clear();

  Change(e_SceneType::Ingame);
  EXPECT_THAT(loads, ElementsAre("Ingame"));
  // Leaving a running game ends its round clock before the new resources load. The first entry
  // into the game has no such call.
  EXPECT_THAT(hooks, ElementsAre("round clock", "resources", "previous"));
  // The three copies survive because the scene stays the same. Coming from the lobby, the pools
  // are emptied.
  EXPECT_EQ(ObjectPoolManager::Instance().GetNode().Children().size(), 3u);
  EXPECT_TRUE(MainMusic().IsPlaying());
}

TEST_F(SceneChange, ATutorialKeepsTheLobbyMusicAndGetsItsOverlay) {
  IngameData::SetRoundModeType(E_RoundModeType::Tutorial);
  Change(e_SceneType::Ingame);
  // The overlay is a second scene, loaded after the game itself.
  EXPECT_THAT(loads, ElementsAre("Ingame", "Tutorial"));
  EXPECT_EQ(MainMusic().Clip()->Name(), "lobby_bgm");

  RunSeconds(1);
  // The state is taken before the retry, so the check covers the music on both sides of it.
  const bool played = MainMusic().IsPlaying();
  Change(e_SceneType::Ingame);
  EXPECT_TRUE(played && MainMusic().IsPlaying());
  EXPECT_EQ(MainMusic().Clip()->Name(), "lobby_bgm");
}

TEST_F(SceneChange, ADueReloginTurnsTheWayToTheLobbyToTheTitle) {
  Change(e_SceneType::Ingame);
  loads.clear();
  GameManager::b_ReLogin = true;
  const LogCapture log;
  // Change is not used here: it waits for the lobby to become the current scene, and this request
  // ends at the title.
  Loader().ChangeScene(e_SceneType::Lobby);
  ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }));
  RunFrames(2);
  EXPECT_THAT(loads, ElementsAre("Title"));
  EXPECT_TRUE(log.Contains("리로그인으로 인해 타이틀씬으로 강제 이동"));
  EXPECT_FALSE(MainMusic().IsPlaying());
}

// A change asked for while another loads follows it behind the cover. The last request stands, and one for the scene
// that is loading already adds nothing.
TEST_F(SceneChange, OneAskedForWhileAnotherLoadsFollowsIt) {
  using enum e_SceneType;
  struct Case {
    const char* name;
    std::vector<e_SceneType> requests;
    std::vector<std::string> loads;
  };
  // All requests of a case are made without a frame between them. In the last case the final
  // request names the scene already loading, so it cancels the lobby asked for in between and one
  // load is left.
  const Case cases[] = {
      {"another scene follows", {Ingame, Lobby}, {"Ingame", "Lobby"}},
      {"the same scene again", {Ingame, Ingame}, {"Ingame"}},
      {"back to the one loading", {Ingame, Lobby, Ingame}, {"Ingame"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Change(Lobby);
    loads.clear();
    for (e_SceneType request : test.requests) Loader().ChangeScene(request);
    // The count of loads is part of the wait because each case starts in the lobby. For the case
    // that ends there, the first two conditions could hold before anything has loaded.
    ASSERT_TRUE(RunUntil([&] {
      return Loader().IsLoadingComplete && Loader().CurrentScene == test.requests.back() &&
             loads.size() == test.loads.size();
    }));
    // The extra second gives an unwanted further load time to show up in the list.
    RunSeconds(1);
    EXPECT_EQ(loads, test.loads);
    EXPECT_EQ(Loader().CurrentScene, test.requests.back());
  }
}

}  // namespace
