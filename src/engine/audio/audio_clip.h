// A sound from the content folder. Short ones are decoded when they are first played; long ones are streamed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

class AudioClip final {
 public:
  // Opens "sounds/<name>.ogg". None when it is missing or is no Ogg Vorbis file.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path);

  AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}

  const std::string& Path() const { return path_; }
  std::string_view Name() const;

  // In seconds.
  float Length() const { return length_; }

 private:
  friend class Mixer;

  std::string path_;
  float length_;
  std::shared_ptr<Mix_Chunk> samples_;
};
