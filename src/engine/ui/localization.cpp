/*
 * Looks up texts by key in the JSON dictionary of the current language, which is kept in shared
 * lasting state. Choosing a language replaces that dictionary and sets the font region.
 */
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

// Parsing does not throw: a missing or malformed file is logged and gives a value without keys, so
// lookups in it return the key itself.
nlohmann::json Read(std::string_view language) {
  const std::string path = Application::ContentFolder() + "/texts/" + std::string(language) + ".json";
  nlohmann::json texts = nlohmann::json::parse(File::Read(path).value_or(""), nullptr, false);
  if (!texts.is_object()) Log::Error("the dictionary " + path + " cannot be read");
  return texts;
}

// A value that is not a string counts as missing. The result points into `texts` and must not
// outlive it.
const nlohmann::json* Find(const nlohmann::json& texts, std::string_view key) {
  const auto found = texts.find(key);
  return found != texts.end() && found->is_string() ? &*found : nullptr;
}

std::string TextOf(const nlohmann::json& texts, std::string_view key) {
  const nlohmann::json* text = Find(texts, key);
  return text ? text->get<std::string>() : std::string(key);
}

}  // namespace

const std::string& Localization::Language() { return Lasting<Dictionary>().language; }

void Localization::SetLanguage(std::string_view language) {
  Dictionary& dictionary = Lasting<Dictionary>();
  if (language == dictionary.language) return;
  dictionary.language = language;
  dictionary.texts = Read(language);
  Font::SetRegion(language == "Kor" ? "ko" : language == "Chs" ? "zh" : "ja");
}

bool Localization::Exists(std::string_view key) { return Find(Lasting<Dictionary>().texts, key); }

std::string Localization::Get(std::string_view key) { return TextOf(Lasting<Dictionary>().texts, key); }

// The dictionary is a temporary, which is fine because TextOf() returns a copy.
std::string Localization::GetIn(std::string_view language, std::string_view key) { return TextOf(Read(language), key); }
