/*
 * Splits an enumerator list at its commas and numbers the members as C++ does. The names are views
 * into `source`, whose text must outlive them.
 */
#include "engine/base/enum.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<EnumMember> ReadEnumSource(std::string_view source) {
  std::vector<EnumMember> members;
  int value = 0;
  while (!Trimmed(source).empty()) {
    const std::string_view item = source.substr(0, source.find(','));
    // The last item has no comma to skip, hence the cap.
    source.remove_prefix(std::min(item.size() + 1, source.size()));
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view number = Trimmed(item.substr(equals + 1));
      std::from_chars(number.data(), number.data() + number.size(), value);
    }
    // In "None = -1, Apple", None takes -1 and the increment leaves 0 for Apple.
    members.push_back({Trimmed(item.substr(0, equals)), value++});
  }
  return members;
}
