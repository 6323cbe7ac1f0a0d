/*
 * Plays sounds on two sets of audio sources made in Init, one for music and one for effects. Play
 * looks the index up in the sound table and passes the clip name to PlayBgm or PlayEffect, which
 * fetch the clip from ResourceManager and apply the volume kept for their set. The volume setters
 * store the value and also push it to the existing sources, so a switch acts on sounds already
 * playing.
 */
#include "core/services/sound_manager.h"

#include <algorithm>

#include "core/services/resource_manager.h"
#include "core/state/my_player_prefs.h"
#include "core/util/game_log.h"
#include "core/util/helper.h"
#include "data/game_value.h"
#include "data/table_manager.h"
#include "engine/audio/audio_source.h"

namespace {

using Sources = std::vector<Handle<AudioSource>>;

constexpr size_t kMainMusic = 0;
constexpr size_t kSubMusic = 1;

Sources MakeSources(Node& parent, std::string_view name_format, int count) {
  Sources sources;
  for (int i = 0; i < count; ++i) {
    sources.push_back(parent.AddChild(Helper::GetAppendString(name_format, i)).Add<AudioSource>());
  }
  return sources;
}

// Null for an index past the end, as when fewer sources were configured or after Release, so
// callers test the result.
AudioSource* SourceAt(const Sources& sources, size_t index) {
  return index < sources.size() ? sources[index].Get() : nullptr;
}

void ApplyVolume(AudioSource* source, float volume) {
  if (!source) return;
  source->SetVolume(volume);
  source->SetMute(volume == 0);
}

std::shared_ptr<AudioClip> FindClip(std::string_view name, std::string_view caller) {
  std::shared_ptr<AudioClip> clip = ResourceManager::Instance().GetAudioSource(E_PathType::Sound, name);
  if (!clip)
    GameLog::ErrorLog(Helper::GetAppendString("### Null is SoundManager {0}() AudioClip : Name({1})###", caller, name));
  return clip;
}

}  // namespace

void SoundManager::Init() {
  InitService("SoundManager");
  GetNode().Add<AudioListener>();
  Audio_Bgm = MakeSources(GetNode(), "BGM{0}", GameValue::MAX_SOUND_BGM());
  Audio_Effect = MakeSources(GetNode(), "Effect{0}", GameValue::MAX_SOUND_EFFECT());
  // The volumes are pushed to existing sources, so this follows MakeSources. The first argument
  // picks the set: false is effects, true is music.
  SetSoundOn(false, MyPlayerPrefs::SoundOn());
  SetSoundOn(true, MyPlayerPrefs::MusicOn());
}

void SoundManager::Release() {
  Audio_Bgm.clear();
  Audio_Effect.clear();
  // These are indexes into Audio_Effect, so they go when it is emptied.
  list_Effect.clear();
  MonoSingleton::Release();
}

void SoundManager::Play(E_SoundIndex index) {
  const Table::SoundInfo* sound = TableManager::Instance().GetSoundInfo(index);
  if (!sound) {
    GameLog::Log(Helper::GetAppendString("사운드 정보를 찾을 수 없음 : {0}", index));
  } else if (sound->e_Type == E_SoundType::Eff) {
    PlayEffect(sound->s_Resource);
  } else if (sound->e_Type == E_SoundType::BgmMain || sound->e_Type == E_SoundType::BgmSub) {
    PlayBgm(sound->s_Resource, sound->b_Loop, sound->e_Type == E_SoundType::BgmMain);
  }
}

void SoundManager::PlayBgm(std::string_view clip_name, bool loop, bool is_main) {
  std::shared_ptr<AudioClip> clip = FindClip(clip_name, "PlayBgm");
  AudioSource* source = SourceAt(Audio_Bgm, is_main ? kMainMusic : kSubMusic);
  // Tested before Stop(), so a missing clip leaves the current music playing.
  if (!clip || !source) return;
  source->Stop();
  source->SetLoop(loop);
  source->SetClip(std::move(clip));
  ApplyVolume(source, Volumn_Bgm);
  source->Play();
}

void SoundManager::PlayEffect(std::string_view clip_name, AudioSource* source, float volume_scale) {
  if (clip_name.empty()) return;
  if (!source) source = FindEmptyEffectSource();
  std::shared_ptr<AudioClip> clip = FindClip(clip_name, "Play");
  if (!clip || !source) return;
  source->Stop();
  source->SetLoop(false);
  ApplyVolume(source, Volumn_Eff);
  source->PlayOneShot(std::move(clip), volume_scale);
}

void SoundManager::StopBgm() {
  for (size_t index : {kMainMusic, kSubMusic}) {
    if (AudioSource* source = SourceAt(Audio_Bgm, index)) source->Stop();
  }
}

// Takes the first idle source, or else the one at the front of list_Effect, then moves that index
// to the back. With sources 0 to 2 all busy and the list at 0, 1, 2, it answers source 0 and
// leaves 1, 2, 0. Erasing before appending keeps each index in the list once.
AudioSource* SoundManager::FindEmptyEffectSource() {
  const auto idle =
      std::ranges::find_if(Audio_Effect, [](AudioSource* source) { return source && !source->IsPlaying(); });
  // With an empty list 0 is used, and SourceAt turns it into null if there are no sources.
  const int oldest = list_Effect.empty() ? 0 : list_Effect.front();
  const int index = idle != Audio_Effect.end() ? idle - Audio_Effect.begin() : oldest;
  std::erase(list_Effect, index);
  list_Effect.push_back(index);
  return SourceAt(Audio_Effect, index);
}

void SoundManager::SetSoundOn(bool is_bgm, bool on) {
  if (is_bgm) {
    SetVolumn_Bgm(on ? GameValue::Max_Volumn_Bgm() : 0.0f);
  } else {
    SetVolumn_Effect(on ? GameValue::Max_Volumn_Effect() : 0.0f);
  }
}

void SoundManager::SetVolumn_Bgm(float volume) {
  Volumn_Bgm = volume;
  for (AudioSource* source : Audio_Bgm) ApplyVolume(source, volume);
}

void SoundManager::SetVolumn_Effect(float volume) {
  Volumn_Eff = volume;
  for (AudioSource* source : Audio_Effect) ApplyVolume(source, volume);
}
