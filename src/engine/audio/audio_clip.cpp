/*
 * Reads a clip's length from its Ogg Vorbis file and keeps the path; no samples are decoded here,
 * and a file that cannot be opened gives null.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/platform/application.h"

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  return LoadFile(fmt::format("{}/sounds/{}.ogg", Application::ContentFolder(), name));
}

// The mixer could tell the length too, but only with a sound device.
std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
  int error = 0;
  stb_vorbis* file = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
  if (!file) return nullptr;
  const float length = stb_vorbis_stream_length_in_seconds(file);
  stb_vorbis_close(file);
  return std::make_shared<AudioClip>(path, length);
}

std::string_view AudioClip::Name() const {
  // Without a slash, rfind's npos plus 1 wraps to 0 and the whole path is taken. The result points
  // into `path_`, so it must not outlive the clip.
  const std::string_view file = std::string_view(path_).substr(path_.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}
