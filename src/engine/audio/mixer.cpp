/*
 * Plays clips through SDL_mixer under voice numbers that callers use later to change the gain or
 * stop. A long clip goes to the one music stream if that is idle; others are decoded and take a
 * free channel. The stream and the channel table remember which voice they carry, so a number that
 * has been replaced there matches nothing and later calls for it do nothing.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;

// Decoded, a second of sound takes 172 kB.
constexpr float kStreamFromSeconds = 8.0f;

struct Channel {
  // Voice numbers start at 1, so 0 marks a slot that carries none.
  int voice = 0;
  std::shared_ptr<Mix_Chunk> samples;
};

// There is only one; a second long clip has to be decoded whole.
struct Stream {
  int voice = 0;
  Mix_Music* music = nullptr;
};

bool g_open = false;
int g_last_voice = 0;
std::array<Channel, kChannelCount> g_channels;
Stream g_stream;

// Half gain gives 64 of SDL_mixer's 128 steps.
int MixVolume(float gain) { return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME); }
int MixLoops(bool loop) { return loop ? -1 : 0; }

int ChannelOf(int voice) {
  for (int i = 0; i < kChannelCount; ++i) {
    if (g_channels[i].voice == voice) return i;
  }
  return -1;
}

void StopStream() {
  if (g_stream.music) Mix_FreeMusic(g_stream.music);
  g_stream = {};
}

bool PlayStreamed(int voice, const AudioClip& clip, bool loop, float gain) {
  StopStream();
  g_stream = {voice, Mix_LoadMUS(clip.Path().c_str())};
  Mix_VolumeMusic(MixVolume(gain));
  return g_stream.music && Mix_PlayMusic(g_stream.music, MixLoops(loop)) == 0;
}

}  // namespace

void Mixer::Open() {
  g_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  if (g_open) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
  }
}

void Mixer::Close() {
  if (!g_open) return;
  g_open = false;
  StopStream();
  // Playback halts before the table lets go of the samples that the channels were reading.
  Mix_HaltChannel(-1);
  g_channels = {};
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
  const int voice = ++g_last_voice;
  // A number is handed out even without a device, so callers need no separate path for silence.
  if (!g_open) return voice;

  const bool streamed = clip->Length() >= kStreamFromSeconds && !Mix_PlayingMusic();
  const bool started = streamed ? PlayStreamed(voice, *clip, loop, gain) : PlayDecoded(voice, *clip, loop, gain);
  if (!started) Log::Warning(fmt::format("Cannot play {}: {}", clip->Name(), SDL_GetError()));
  return voice;
}

bool Mixer::PlayDecoded(int voice, AudioClip& clip, bool loop, float gain) {
  std::shared_ptr<Mix_Chunk> samples = clip.samples_;
  if (!samples) samples.reset(Mix_LoadWAV(clip.Path().c_str()), Mix_FreeChunk);
  if (!samples) return false;
  // Short clips keep their samples for the next play. A long one is held by its channel's slot
  // alone, and its memory is freed when the slot is cleared or reused.
  if (clip.Length() < kStreamFromSeconds) clip.samples_ = samples;

  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return true;  // one more among so many would not be heard
  // Replaces whatever the last sound left in the slot: a sound that ends by itself does not clear
  // its entry.
  g_channels[channel] = {voice, samples};
  Mix_Volume(channel, MixVolume(gain));
  return Mix_PlayChannel(channel, samples.get(), MixLoops(loop)) >= 0;
}

void Mixer::SetGain(int voice, float gain) {
  if (g_stream.voice == voice) Mix_VolumeMusic(MixVolume(gain));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void Mixer::Stop(int voice) {
  if (g_stream.voice == voice) StopStream();
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    // Emptied after the halt, since this may release the last hold on the samples.
    g_channels[channel] = {};
  }
}

void Mixer::SetPaused(bool paused) {
  if (!g_open) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}
