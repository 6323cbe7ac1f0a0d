// Records to JSON text and back. A record names its members, in the order in which they are written:
//
//   struct Stone {
//     int X = 0;
//     std::string dol;
//     void Fields(JsonFields& json) { json("X", X)("dol", dol); }
//   };
//
// A member is a bool, int, int64_t, float, text, named enumeration or record, or a vector, array or optional of those.
// One that the text leaves out, or gives as null, keeps its default. Whatever else does not fit throws JsonError.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

using JsonValue = nlohmann::ordered_json;

class JsonError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON value, being read into a field or written from it.
class JsonFields final {
 public:
  template <class T>
  JsonFields& operator()(std::string_view name, T& field) {
    if (std::optional<JsonFields> member = Member(name)) member->Map(field);
    return *this;
  }

 private:
  friend class FXJson;

  JsonFields(JsonValue& value, bool reading) : value_(value), reading_(reading) {}

  void Map(bool& field);
  void Map(int& field);
  void Map(int64_t& field);
  void Map(float& field);
  void Map(std::string& field);

  template <NamedEnum E>
  void Map(E& field) {
    std::string name(EnumName(field));
    Map(name);
    if (!reading_) return;
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) throw JsonError("\"" + name + "\" names no member of its enumeration");
    field = *member;
  }

  template <class T>
  void Map(std::optional<T>& field) {
    if (reading_) field.emplace();
    if (field) Map(*field);
  }

  template <class T>
  void Map(std::vector<T>& list) {
    if (reading_) list.clear();
    if (const size_t size = BeginArray(list.size()); reading_) list.resize(size);
    for (size_t i = 0; i < list.size(); ++i) Element(i).Map(list[i]);
  }

  template <class T, size_t kSize>
  void Map(std::array<T, kSize>& list) {
    if (BeginArray(kSize) != kSize) throw JsonError("an array has the wrong length");
    for (size_t i = 0; i < kSize; ++i) Element(i).Map(list[i]);
  }

  template <class Record>
  void Map(Record& record) {
    BeginObject();
    record.Fields(*this);
  }

  void BeginObject();
  std::optional<JsonFields> Member(std::string_view name);

  // Answers the array's length: the text's when reading, else `size`.
  size_t BeginArray(size_t size);
  JsonFields Element(size_t index);

  JsonValue& value_;
  bool reading_;
};

class FXJson {
 public:
  template <class T>
  static T Read(std::string_view data) {
    return Convert<T>(*Parse(data));
  }

  // None where Read() would throw.
  template <class T>
  static std::optional<T> TryRead(std::string_view data) {
    try {
      return Read<T>(data);
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }

  // Without white space.
  template <class T>
  static std::string Write(const T& info) {
    const std::shared_ptr<JsonValue> value = Parse("null");
    // Fields() serves both ways and so is not const; writing changes nothing.
    JsonFields(*value, false).Map(const_cast<T&>(info));
    return Print(*value);
  }

  // Texts that have no record

  static std::shared_ptr<JsonValue> Parse(std::string_view data);

  // None when the key is absent; throws JsonError for a value of another type.
  template <class T>
  static std::optional<T> GetValue(JsonValue& parent, std::string_view key, bool is_error_log) {
    JsonValue* value = Find(parent, key, is_error_log);
    if (!value) return std::nullopt;
    return Convert<T>(*value);
  }

  static JsonValue* GetSubDictory(JsonValue& parent, std::string_view key);

  // Null also when the value is no array.
  static JsonValue* GetArrayValue(JsonValue& parent, std::string_view key);

 private:
  template <class T>
  static T Convert(JsonValue& value) {
    T result{};
    JsonFields(value, true).Map(result);
    return result;
  }

  static JsonValue* Find(JsonValue& parent, std::string_view key, bool is_error_log);
  static std::string Print(const JsonValue& value);
};
