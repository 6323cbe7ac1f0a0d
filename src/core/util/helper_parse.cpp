/*
 * Reads numbers, lists and enumeration names from text, and keeps a registry of enumerations by
 * name. ParseNumber serves both kinds of number methods: GetIsIntByString passes on its yes or no,
 * while GetIntByString and GetFloatByString go through NumberOrThrow. GetEnumValue searches the
 * list it is given, but IsDefinEnumByString takes its list from the registry, so RegisterType must
 * have run before.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "core/util/game_log.h"
#include "core/util/helper.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For a text of nothing but white space the search gives npos, which min turns into the whole
  // length. Below, npos + 1 wraps to 0, so the answer is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// White space around the number and a plus sign are allowed.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  text = Trimmed(text);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12a" fails although 12 was read, and number is then set back
  // to 0. Overflow fails as well.
  if (error == std::errc() && end == text.data() + text.size()) return true;
  number = 0;
  return false;
}

template <class Number>
Number NumberOrThrow(std::string_view text) {
  Number number = 0;
  // Only a text of length zero counts as 0; one of blanks throws.
  if (text.empty() || ParseNumber(text, number)) return number;
  throw ParseError(Helper::GetAppendString("\"{0}\" is not a number", text));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The bytes are taken as unsigned because std::tolower is undefined for negative values.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

auto& RegisteredTypes() {
  // Built on first use, so it is ready however early a type is registered.
  static std::map<std::string, const std::vector<EnumMember>*, std::less<>> types;
  return types;
}

}  // namespace

int Helper::GetIntByString(std::string_view text) { return NumberOrThrow<int>(text); }

float Helper::GetFloatByString(std::string_view text) { return NumberOrThrow<float>(text); }

bool Helper::GetIsIntByString(std::string_view text, int& number) { return ParseNumber(text, number); }

bool Helper::GetIsIntByString(std::string_view text, int64_t& number) { return ParseNumber(text, number); }

std::vector<std::string> Helper::GetArrayString(std::string_view text, char split) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // Empty pieces are kept: "a,,b" gives three and "a," gives two.
  for (size_t end; (end = text.find(split)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

int Helper::GetEnumValue(const std::vector<EnumMember>& members, std::string_view name) {
  if (name.empty()) return 0;
  for (const EnumMember& member : members) {
    if (SameIgnoringCase(member.name, Trimmed(name))) return member.value;
  }
  throw ParseError(GetAppendString("\"{0}\" names no member of its enumeration", name));
}

std::string Helper::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

void Helper::RegisterType(std::string_view type_name, const std::vector<EnumMember>& members) {
  // Stores only the list's address, so the list must live on. A name registered twice keeps its
  // first list.
  RegisteredTypes().emplace(type_name, &members);
}

const std::vector<EnumMember>* Helper::GetTypeByString(std::string_view type_name) {
  const auto found = RegisteredTypes().find(type_name);
  return found == RegisteredTypes().end() ? nullptr : found->second;
}

bool Helper::IsDefinEnumByString(std::string_view type_name, std::string_view member_name) {
  const std::vector<EnumMember>* members = GetTypeByString(type_name);
  if (members && std::ranges::find(*members, member_name, &EnumMember::name) != members->end()) return true;
  GameLog::ErrorLog(GetAppendString("{0}의 Enum에는 {1}값이 정의 되어 있지 않습니다.", type_name, member_name));
  return false;
}
