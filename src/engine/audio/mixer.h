// The sound device, under the audio sources. While it is not open every call does nothing.
#pragma once

#include <memory>

class AudioClip;

class Mixer {
 public:
  // Without a device it logs a warning and stays closed.
  static void Open();
  static void Close();

  // Starts a voice and gives its id. An id is never used twice, so it is safe to keep one after its voice has ended.
  static int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain);
  static void SetGain(int voice, float gain);
  static void Stop(int voice);

  static void SetPaused(bool paused);

 private:
  static bool PlayDecoded(int voice, AudioClip& clip, bool loop, float gain);
};
