// Music and effects over the built sound table: which source an effect takes, and what the switches do.
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/services/sound_manager.h"
#include "core/state/my_account.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "support/built_tables.h"

namespace {

// Plays sounds through the manager and reads the state of its audio sources directly. Effects
// share a row of sources and music has its own, so the tests can check that neither an effect nor
// the music switch touches the other group.
class Sound : public OnBuiltTables {
 protected:
  void SetUp() override {
    // The tables are set up first, since the game manager's Init starts the sound services that
    // read them.
    OnBuiltTables::SetUp();
    GameManager::Instance().Init();
  }

  static SoundManager& Sounds() { return SoundManager::Instance(); }
};

TEST_F(Sound, AnEffectTakesTheFirstIdleSourceElseTheOneChosenLongestAgo) {
  const std::vector<Handle<AudioSource>>& sources = Sounds().Audio_Effect;
  ASSERT_GE(sources.size(), 3u);
  const auto playing = [&] {
    std::vector<bool> states;
    for (const auto& source : sources) states.push_back(source->IsPlaying());
    return states;
  };
  // The two clicks take sources 0 and 1. With 0 stopped, the next effect goes back to 0 and not on
  // to 2, so just the first two are playing.
  Sounds().Play(E_SoundIndex::Click);
  Sounds().Play(E_SoundIndex::Click);
  sources[0]->Stop();
  Sounds().Play(E_SoundIndex::Bomb);
  std::vector<bool> expected(sources.size(), false);
  expected[0] = expected[1] = true;
  EXPECT_EQ(playing(), expected);

  // All busy: the source chosen longest ago is cut, here 1, then 0.
  for (size_t played = 2; played < sources.size(); ++played) Sounds().Play(E_SoundIndex::Cracker);
  EXPECT_EQ(playing(), std::vector<bool>(sources.size(), true));
  // Looking for a source already counts as choosing it, even if nothing is played. Source 0 was
  // chosen again after 1, so the order is 1, 0, 2, and each call moves on by one.
  EXPECT_EQ(Sounds().FindEmptyEffectSource(), sources[1].Get());
  EXPECT_EQ(Sounds().FindEmptyEffectSource(), sources[0].Get());
  EXPECT_EQ(Sounds().FindEmptyEffectSource(), sources[2].Get());
  for (const auto& source : Sounds().Audio_Bgm) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, TheMusicSwitchSilencesTheMusicSourcesOnly) {
  MyAccount::SetMusicOn(false);
  Sounds().Play(E_SoundIndex::LobbyBgm);
  // Music that is switched off still plays, muted and at volume 0, so switching it on needs no new
  // Play call.
  EXPECT_TRUE(Sounds().Audio_Bgm[0]->IsPlaying());
  EXPECT_TRUE(Sounds().Audio_Bgm[0]->Mute());
  EXPECT_EQ(Sounds().Audio_Bgm[0]->Volume(), 0);
  EXPECT_FALSE(Sounds().Audio_Effect[0]->Mute());

  MyAccount::SetMusicOn(true);
  EXPECT_FALSE(Sounds().Audio_Bgm[0]->Mute());
  EXPECT_EQ(Sounds().Audio_Bgm[0]->Volume(), GameValue::Max_Volumn_Bgm());
  Sounds().StopBgm();
  EXPECT_FALSE(Sounds().Audio_Bgm[0]->IsPlaying());
}

}  // namespace
