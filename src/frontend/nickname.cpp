/*
 * Cleans and measures a typed nickname, fits a name into a label, and words a server's refusal.
 * Lengths are counted in characters, not bytes, so that names in any script meet the same limits.
 * The functions keep no state and work directly on the widget they are given.
 */
#include "frontend/nickname.h"

#include "core/net/error_code.h"
#include "core/services/scene_loading_manager.h"
#include "core/util/helper.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace {

constexpr size_t kShortest = 3;
constexpr size_t kLongest = 10;

// Below this share of its size a name stops being readable at a glance.
constexpr float kSmallestNameScale = 2.0f / 3.0f;
// Longer names from a server are cut before they are measured.
constexpr size_t kLongestShownName = 40;

}  // namespace

void RemoveBlanks(TextInput& input) {
  std::string text = input.Value();
  // The input is written back only when something was removed, so text without blanks is left
  // untouched.
  if (std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; }) > 0) input.SetValue(text);
}

bool HasNicknameLength(std::string_view nickname) {
  const size_t length = CharacterCount(nickname);
  return length >= kShortest && length <= kLongest;
}

void ShowName(Label& label, std::string_view name) {
  label.SetMarkup(false);
  // The name is measured at the smallest size allowed, in the label's own weight, since bold text
  // is wider. A label of size 30 is measured at 20.
  const TextFormat smallest{.font_size = label.FontSize() * kSmallestNameScale,
                            .markup = false,
                            .bold = label.GetFontStyle() == FontStyle::Bold};
  const auto fits = [&](std::string_view text) { return TextLayout::Of(text, smallest).size.x <= label.Width(); };
  if (fits(name)) return label.SetText(name);

  std::string cut;
  // Each try drops one more character and adds the ellipsis, so a name of 50 characters starts
  // with its first 39. If nothing fits, the last try leaves the ellipsis alone.
  for (size_t count = std::min(CharacterCount(name), kLongestShownName); count > 0; --count) {
    cut = std::string(FirstCharacters(name, count - 1)) + "…";
    if (fits(cut)) break;
  }
  label.SetText(cut);
}

void ShowNicknameError(Label& line, int error_code, std::string_view forbidden_word_text) {
  line.Show();
  if (error_code == ToInt(E_ErrorCode::User_Forbidden_Words)) {
    // A forbidden word gets the caller's own text. Other codes are spelled out with their number,
    // except in the tutorial scene, where the line's text is not changed.
    line.SetText(forbidden_word_text);
  } else if (!SceneLoadingManager::IsCurrentScene(e_SceneType::Tutorial)) {
    line.SetText(Helper::GetAppendString("Code : {0}\n\n{1}", error_code, Helper::GetLangString(error_code)));
  }
}
