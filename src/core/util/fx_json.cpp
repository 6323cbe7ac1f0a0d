/*
 * Moves values between records and a JSON tree, in the direction that reading_ sets. Each Map for
 * a plain type either stores its field in value_ or checks the value's type through Expect before
 * it fills the field. Member and Element answer a JsonFields that refers to a part of the same
 * tree, so the tree must outlive them. FXJson parses, looks up and prints such trees.
 */
#include "core/util/fx_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/util/game_log.h"
#include "core/util/helper.h"

namespace {

// Far deeper than any record; the limit keeps a hostile reply from exhausting the stack.
constexpr int kMaxDepth = 64;

// 2 to the 63rd: the first double that no 64-bit integer reaches.
constexpr double kInt64End = 9223372036854775808.0;

void Expect(bool fits, const JsonValue& value, std::string_view wanted) {
  if (!fits) throw JsonError(Helper::GetAppendString("expected {0}, found {1}", wanted, value.type_name()));
}

bool FitsDouble(int64_t number) {
  const double nearest = static_cast<double>(number);
  // The range check must come first: the largest int64_t rounds up to 2 to the 63rd, and casting
  // that back is undefined. 9007199254740993 fails the comparison, since its nearest double ends
  // in 2.
  return nearest < kInt64End && static_cast<int64_t>(nearest) == number;
}

std::optional<int64_t> AsInteger(const JsonValue& value) {
  // Larger unsigned values would wrap to negative ones in the get below, as is_number_integer() is
  // true for them too.
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 5.0 passes as 5, while 5.5 is refused.
    if (std::trunc(number) == number && std::abs(number) < kInt64End) return static_cast<int64_t>(number);
  }
  int64_t number = 0;
  if (value.is_string() && Helper::GetIsIntByString(value.get<std::string>(), number)) return number;
  return std::nullopt;
}

}  // namespace

void JsonFields::Map(bool& field) {
  if (!reading_) {
    value_ = field;
    return;
  }
  Expect(value_.is_boolean(), value_, "a boolean");
  field = value_.get<bool>();
}

void JsonFields::Map(int& field) {
  int64_t wide = field;
  // When writing, this call has already stored the number; when reading, it brings in the wide
  // value whose range is checked next.
  Map(wide);
  if (!reading_) return;
  Expect(std::in_range<int>(wide), value_, "a 32-bit integer");
  field = static_cast<int>(wide);
}

void JsonFields::Map(int64_t& field) {
  // Many readers hold every number in a double, so one that would lose digits there travels as text.
  if (!reading_) {
    value_ = FitsDouble(field) ? JsonValue(field) : JsonValue(std::to_string(field));
    return;
  }
  const std::optional<int64_t> number = AsInteger(value_);
  Expect(number.has_value(), value_, "an integer");
  field = *number;
}

void JsonFields::Map(float& field) {
  if (!reading_) {
    value_ = field;
    return;
  }
  Expect(value_.is_number(), value_, "a number");
  field = value_.get<float>();
}

void JsonFields::Map(std::string& field) {
  if (!reading_) {
    value_ = field;
    return;
  }
  Expect(value_.is_string(), value_, "a string");
  field = value_.get<std::string>();
}

void JsonFields::BeginObject() {
  if (!reading_) value_ = JsonValue::object();
  Expect(value_.is_object(), value_, "an object");
}

std::optional<JsonFields> JsonFields::Member(std::string_view name) {
  // Adds the member at the end, so the order of calls in Fields() is the order of the text. Adding
  // may move the members already there, so an earlier answer must not be used after the next call.
  if (!reading_) return JsonFields(value_[std::string(name)], reading_);
  const auto member = value_.find(name);
  if (member == value_.end() || member->is_null()) return std::nullopt;
  return JsonFields(*member, reading_);
}

size_t JsonFields::BeginArray(size_t size) {
  // Fills the array with nulls, which gives Element() a slot for each index.
  if (!reading_) value_ = JsonValue::array_t(size);
  Expect(value_.is_array(), value_, "an array");
  return value_.size();
}

JsonFields JsonFields::Element(size_t index) { return {value_[index], reading_}; }

std::shared_ptr<JsonValue> FXJson::Parse(std::string_view data) {
  const auto limit_depth = [](int depth, JsonValue::parse_event_t, JsonValue&) {
    // Stops the parser at once. A JsonError is no JsonValue::exception, so it passes the catch
    // below unchanged.
    if (depth > kMaxDepth) throw JsonError("the text is nested too deeply");
    return true;
  };
  try {
    return std::make_shared<JsonValue>(JsonValue::parse(data, limit_depth));
  } catch (const JsonValue::exception& error) {
    throw JsonError(error.what());
  }
}

JsonValue* FXJson::GetSubDictory(JsonValue& parent, std::string_view key) {
  JsonValue* value = Find(parent, key, true);
  // A value of another type throws here, whereas GetArrayValue() answers null for it.
  if (value) Expect(value->is_object(), *value, "an object");
  return value;
}

JsonValue* FXJson::GetArrayValue(JsonValue& parent, std::string_view key) {
  JsonValue* value = Find(parent, key, true);
  return value && value->is_array() ? value : nullptr;
}

JsonValue* FXJson::Find(JsonValue& parent, std::string_view key, bool is_error_log) {
  // A parent that is no object also gives end(), and so counts as lacking the key.
  const auto member = parent.find(key);
  if (member != parent.end()) return &*member;
  if (is_error_log) GameLog::ErrorLog(Helper::GetAppendString("### JSonData Cannot Find Key : {0} ###", key));
  return nullptr;
}

std::string FXJson::Print(const JsonValue& value) {
  // The -1 keeps everything on one line. Bytes that are not valid UTF-8 are replaced, where the
  // default handler would throw.
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}
