/*
 * Reads fragment shaders by name and keeps each one, so a file is read once for as long as the map
 * lasts.
 */
#include "engine/render/shader_source.h"

#include <map>

#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"

namespace {

// The bias keeps a reduced sprite on the sharper of its two nearest sizes.
constexpr const char* kPlain = R"(#version 300 es
precision highp float;
uniform lowp sampler2D _MainTex;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(_MainTex, uv, -0.35) * color; }
)";

ShaderSource Read(const std::string& name) {
  if (name.empty()) return {kPlain};
  const auto text = File::Read(Application::ContentFolder() + "/shaders/" + name + ".frag");
  // The time is noticed by this exact text, with the space before and the semicolon directly
  // after.
  if (text) return {*text, text->find(" _Time;") != std::string::npos};
  Log::Error("there is no shader \"" + name + "\"");
  return {kPlain};
}

}  // namespace

const ShaderSource& ShaderSource::Find(const std::string& name) {
  // A name that failed keeps the plain shader and is not tried or logged again. Adding others
  // leaves returned references valid.
  const auto [entry, is_new] = Lasting<std::map<std::string, ShaderSource>>().try_emplace(name);
  if (is_new) entry->second = Read(name);
  return entry->second;
}
