// A JSON value as tables and the save file hold it: null, bool, a signed or unsigned 64-bit integer, a
// double, a string, an array, or an object that keeps its members in the order they were written.
// Integers stay exact (ticks need all 64 bits); a double always writes back as a double ("1.0").
//
// The parser is strict: UTF-8 is checked, comments, trailing commas and duplicate keys are errors, and every
// message names the file and line:column. Nesting deeper than kMaxDepth and absurd exponents are refused, so
// no file can overflow the stack or make the reader hang.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ember {

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Double, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  static constexpr int kMaxDepth = 200;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  Json(I value) {
    if constexpr (std::is_signed_v<I>) {
      value_ = static_cast<std::int64_t>(value);
    } else if (static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(INT64_MAX)) {
      value_ = static_cast<std::int64_t>(value);  // one form for each integer, so equal values compare equal
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  Json(double value) : value_(value) {}
  Json(float value) : value_(static_cast<double>(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}
  static Json MakeArray() { return Json(Array{}); }
  static Json MakeObject() { return Json(Object{}); }

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Uint; }
  bool IsNumber() const { return IsInteger() || GetKind() == Kind::Double; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }
  // "an object", "a string"...: for messages.
  std::string_view KindName() const;

  // These throw std::logic_error on the wrong kind; readers check the kind first and report content errors.
  bool AsBool() const { return Get<bool>(); }
  std::int64_t AsInt() const { return Get<std::int64_t>(); }
  std::uint64_t AsUint() const { return Get<std::uint64_t>(); }
  double AsDouble() const;  // any number
  const std::string& AsString() const { return Get<std::string>(); }
  const Array& AsArray() const { return Get<Array>(); }
  Array& AsArray() { return Get<Array>(); }
  const Object& AsObject() const { return Get<Object>(); }
  Object& AsObject() { return Get<Object>(); }

  // Objects: the member's value, or null when there is none.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // Sets a member, keeping its place when it exists and appending it when not; turns null into an object.
  Json& Set(std::string_view key, Json value);
  // The member, appended as null when missing; turns null into an object.
  Json& operator[](std::string_view key);
  // Arrays: appends; turns null into an array.
  Json& PushBack(Json value);
  std::size_t Size() const;  // elements or members; 0 for the rest

  friend bool operator==(const Json& a, const Json& b) { return a.value_ == b.value_; }

 private:
  template <typename T>
  const T& Get() const;
  template <typename T>
  T& Get();

  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> value_;
};

struct JsonStyle {
  int indent = 0;  // spaces per level; 0 writes it on one line
  // NaN and the infinities as the strings "NaN", "Infinity", "-Infinity"; otherwise writing one throws.
  bool non_finite_as_strings = false;
  // Bytes that are not UTF-8 (a log line, a message from outside) become U+FFFD, so the record is kept and
  // still reads back; otherwise they are copied as they are.
  bool replace_invalid_utf8 = false;
};

// Throws ContentError "FILE: LINE:COLUMN: what was expected".
Json ParseJson(std::string_view text, std::string_view file_name);
std::string WriteJsonText(const Json& json, const JsonStyle& style = {});
// Reads and parses a whole file; a missing or unreadable file is a ContentError too.
Json LoadJsonFile(const std::string& path);
// Writes the whole file, ending in a newline: beside it first, then renamed over it, so a crash mid-write
// leaves the old file as it was. Makes its folder when needed; false when the file could not be written.
bool SaveJsonFile(const std::string& path, const Json& json, const JsonStyle& style = {});

}  // namespace ember
