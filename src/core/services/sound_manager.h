// Plays music and sound effects. Music has sources of its own; effects share a few, and cut the one chosen longest ago
// when all are busy. A sound that cannot be found is logged and plays nothing.
#pragma once

#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "core/types/sound_index.h"

class AudioSource;

class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  void Init() override;
  void Release() override;

  // Playing

  // Music or an effect, as the sound table says.
  void Play(E_SoundIndex index);
  void PlayBgm(std::string_view clip_name, bool loop, bool is_main);
  void PlayEffect(std::string_view clip_name, AudioSource* source = nullptr, float volume_scale = 1.0f);
  void StopBgm();
  AudioSource* FindEmptyEffectSource();

  // Volume

  void SetSoundOn(bool is_bgm, bool on);
  void SetVolumn_Bgm(float volume);
  void SetVolumn_Effect(float volume);

  float Volumn_Bgm = 0.0f;
  float Volumn_Eff = 0.0f;

  std::vector<Handle<AudioSource>> Audio_Bgm;  // main music, then secondary music
  std::vector<Handle<AudioSource>> Audio_Effect;

 private:
  std::vector<int> list_Effect;  // indexes of effect sources, the one chosen last at the end
};
