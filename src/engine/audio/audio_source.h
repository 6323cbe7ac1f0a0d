// A component that plays clips. Whether it is playing follows from the clock and the clips' lengths, so it behaves the
// same with and without a sound device. It falls silent when its node is deactivated or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource final : public Component {
 public:
  // What Play() plays
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // These also reach what is already playing. The volume runs from 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Stops what is playing and plays the clip from its start.
  void Play();

  // Plays a clip once, beside whatever is playing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale = 1.0f);

  void Stop();
  bool IsPlaying() const;

 private:
  struct Voice {
    int id;  // the mixer's
    float volume_scale;
    double end_time;
  };

  void OnDisable() override { Stop(); }
  void StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, float volume_scale);
  float Gain(float volume_scale) const { return mute_ ? 0.0f : volume_ * volume_scale; }
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  std::vector<Voice> voices_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
};

// Marks the node that hears. All sound is two-dimensional, so where it stands makes no difference.
class AudioListener final : public Component {};
