#include "engine/ui/localization.h"

#include <nlohmann/json.hpp>

#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file.h"
#include "engine/text/font.h"

namespace {

struct Dictionary {
  std::string language;
  nlohmann::json texts;
};

const nlohmann::json* Find(std::string_view key) {
  const nlohmann::json& texts = Lasting<Dictionary>().texts;
  const auto found = texts.find(key);
  return found != texts.end() && found->is_string() ? &*found : nullptr;
}

}  // namespace

const std::string& Localization::Language() { return Lasting<Dictionary>().language; }

void Localization::SetLanguage(std::string_view language) {
  Dictionary& dictionary = Lasting<Dictionary>();
  if (language == dictionary.language) return;
  dictionary.language = language;
  const std::string path = Application::ContentFolder() + "/texts/" + dictionary.language + ".json";
  dictionary.texts = nlohmann::json::parse(File::Read(path).value_or(""), nullptr, false);
  if (!dictionary.texts.is_object()) Log::Error("the dictionary " + path + " cannot be read");
  Font::SetRegion(language == "Kor" ? "ko" : language == "Chs" ? "zh" : "ja");
}

bool Localization::Exists(std::string_view key) { return Find(key); }

std::string Localization::Get(std::string_view key) {
  const nlohmann::json* text = Find(key);
  return text ? text->get<std::string>() : std::string(key);
}
