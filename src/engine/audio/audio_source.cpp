/*
 * Keeps a list of the voices it has started in the mixer, each with its own volume scale and
 * expected end. Volume and mute changes go through that list to the mixer, and IsPlaying compares
 * the ends with the game clock without asking the mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  Stop();
  StartVoice(clip_, loop_, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale) {
  StartVoice(clip, false, volume_scale);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices_) Mixer::Stop(voice.id);
  voices_.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices_, [](const Voice& voice) { return Clock::GameTime() < voice.end_time; });
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, float volume_scale) {
  if (!clip) return;
  // Finished voices are dropped here, so that a source that plays many one-shots does not gather
  // them without end.
  std::erase_if(voices_, [](const Voice& voice) { return Clock::GameTime() >= voice.end_time; });
  // A loop never reaches its end time, so it counts as playing until Stop clears it.
  const double end_time = loop ? std::numeric_limits<double>::infinity() : Clock::GameTime() + clip->Length();
  voices_.push_back({Mixer::Play(clip, loop, Gain(volume_scale)), volume_scale, end_time});
}

void AudioSource::ApplyVolume() {
  for (const Voice& voice : voices_) Mixer::SetGain(voice.id, Gain(voice.volume_scale));
}
