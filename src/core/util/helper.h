// The toolbox of every subsystem: texts, parsing, time, scene look-ups, board scopes and item ids.
// Where a list is answered, an empty one means none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/item_type.h"
#include "core/types/pos.h"
#include "core/util/format.h"
#include "engine/base/enum.h"
#include "engine/base/random.h"

class Label;
class Node;
class Sprite;

// A text that is not the number, date or name that was asked for.
class ParseError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Helper {
 public:
  // Texts

  // Fills the numbered placeholders; format.h lists their forms.
  template <class... Args>
  static std::string GetAppendString(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(format, list);
  }

  // Only the letters A to Z change.
  static std::string ToLower(std::string_view text);

  // The string table's text in the chosen language, or the key itself when there is none.
  static std::string GetLangString(std::string_view key);
  static std::string GetLangString(int key);

  // The same with its placeholders filled. A key without "UI_" in it is answered as it is.
  template <class First, class... Rest>
  static std::string GetLangString(std::string_view key, const First& first, const Rest&... rest) {
    if (key.find("UI_") == std::string_view::npos) return std::string(key);
    return GetAppendString(GetLangString(key), first, rest...);
  }

  // Shows the text of a key; without one, the label's present text is the key.
  static void SetLangString(Label* label);
  static void SetLangString(Label* label, std::string_view key);

  // Sprites. An empty name changes nothing; a name that the atlas lacks shows the sprite "000".

  static void SetSprite(Sprite* sprite, std::string_view sprite_name);
  // An atlas that the template cache has is the one to look in; any other name is left out.
  static void SetSprite(Sprite* sprite, std::string_view atlas_name, std::string_view sprite_name);

  // Parsing. An empty text gives zero; any other that does not fit throws ParseError.

  static int GetIntByString(std::string_view text);
  static float GetFloatByString(std::string_view text);
  static bool GetBoolByString(std::string_view text) { return GetIntByString(text) == 1; }

  // Says whether the text is a number, and does not throw. `number` is 0 when it is not.
  static bool GetIsIntByString(std::string_view text, int& number);
  static bool GetIsIntByString(std::string_view text, int64_t& number);

  // The pieces between the separators, empty ones included.
  static std::vector<std::string> GetArrayString(std::string_view text, char split);

  // The member of that name, in any letter case.
  template <NamedEnum E>
  static E GetEnumType(std::string_view name) {
    return static_cast<E>(GetEnumValue(EnumMembers<E>(), name));
  }

  // Enumerations by their own name, for a table that names one. Only those that were registered are found.
  template <NamedEnum E>
  static void RegisterType(std::string_view type_name) {
    RegisterType(type_name, EnumMembers<E>());
  }
  static const std::vector<EnumMember>* GetTypeByString(std::string_view type_name);

  // Whether that enumeration has a member of exactly that name; logs an error when not.
  static bool IsDefinEnumByString(std::string_view type_name, std::string_view member_name);

  // Time

  // Seconds until a time in milliseconds since 1970. The first stops at 0, the second is negative for the past.
  static void GetRemainTime(int64_t time, float& remain_time);
  static float GetRemainTime(int64_t time);

  // Seconds until "yyyy-MM-dd HH:mm:ss" in the device's local time; negative for the past. Throws ParseError.
  static float GetRemainTime(std::string_view end_time);

  // False also for a text that is empty or no date.
  static bool GetIsRemainTime(std::string_view end_time);

  // With `ceil`, a minute that has begun counts as whole.
  static void GetHourMin(int remain_seconds, bool ceil, int& hour, int& minute);
  static void GetDayHour(int remain_seconds, bool ceil, int& day, int& hour);

  // Hours and minutes without leading zeros: "1:5", "00:45".
  static void PutRemainTime(int minutes, std::string& text);
  static void PutRemainTime(float seconds, std::string& text);

  // Scene objects. What is missing is answered with null and, except by FindChildren(), logged as an error.

  // A name with '/' in it reaches deeper.
  static Node* FindChild(Node* parent, std::string_view name);

  // The first active node of that name in the whole subtree, the root included.
  static Node* FindChildren(Node* root, std::string_view name);

  template <class T>
  static T* GetComponent(std::same_as<Node> auto* node) {
    if (!node) return nullptr;
    T* component = node->template Get<T>();
    if (!component) LogMissingComponent(node);
    return component;
  }

  template <class T>
  static T* GetFindChildComponent(Node* parent, std::string_view name) {
    return GetComponent<T>(FindChild(parent, name));
  }

  template <class T>
  static T* GetFindChildrenComponent(Node* root, std::string_view name) {
    return GetComponent<T>(FindChildren(root, name));
  }

  // Adds to `destination` a component of the original's own class with every field copied, its references still to
  // what the original's lead to. Null for a class that is not copied (Component::kCopies).
  template <class T>
  static T* CopyComponent(const T* component, std::same_as<Node> auto* destination) {
    if (!component || !destination) return nullptr;
    return dynamic_cast<T*>(destination->AddCopy(*component));
  }

  // Board scopes. An entry is a width and a height: -1 is the whole line, n reaches n / 2 cells to each side.

  // The codes of the cells that the entries cover around the centre, each once. Also records the edges that they cross.
  static std::vector<int> GetScopePos(std::span<const POS> range, POS center, int board_max_x, int board_max_y);

  // The edges crossed in the last GetScopePos(): -100 - y left, 100 + y right, -200 - x bottom, 200 + x top.
  static std::vector<int> GetGimmickScopePos();

  static int GetScopeSize(std::span<const POS> range);

  // Items and lists

  static E_ItemType GetItemType(int item_index) { return static_cast<E_ItemType>(item_index / kItemKindSize); }

  // One digit of an item id; position 2, the lowest there is, gives the ten-thousands.
  static int GetSubIndex(int item_index, int position) {
    return item_index / (kItemKindSize / (10 * position - 10)) % 10;
  }

  // Moves the items into a new list in random order; `source` is left empty.
  template <class T>
  static std::vector<T> GetSuffleList(std::vector<T>& source) {
    std::vector<T> shuffled;
    shuffled.reserve(source.size());
    while (!source.empty()) {
      const auto drawn = source.begin() + Random::Int(0, static_cast<int>(source.size()));
      shuffled.push_back(std::move(*drawn));
      source.erase(drawn);
    }
    return shuffled;
  }

 private:
  static constexpr int kItemKindSize = 100000;

  static int GetEnumValue(const std::vector<EnumMember>& members, std::string_view name);
  static void RegisterType(std::string_view type_name, const std::vector<EnumMember>& members);
  static void LogMissingComponent(Node* node);
};
