/*
 * Checks how the locale becomes a language code and which addresses get as far as the opener.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(ApplicationTest, SystemLanguageFollowsTheLocale) {
  // Cleared so that a value from the surroundings has no say beside LANG.
  unsetenv("LANGUAGE");
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "ko"}, {"zh_TW", "zh"}, {"C.UTF-8", "en"}, {"", "en"}};
  for (const auto& [locale, language] : cases) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(Application::SystemLanguage(), language) << locale;
  }
}

TEST(ApplicationTest, OnlyWebAndStoreAddressesAreOpened) {
  std::vector<std::string> opened;
  // Records the addresses that pass the filter instead of opening them.
  Application::SetUrlOpener([&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"file:///bin/sh", "--help", "", "https://example.org/"}) Application::OpenUrl(address);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
