// Reading and writing described values as JSON and text. A ReadContext says where the data comes from (the
// file, and the path to the value being read, such as "rows[3].reward.amount") and how strict to be; every
// error is a ContentError "FILE: PLACE: what was expected".
//
//   Json json = LoadJsonFile(path);
//   ReadContext context(path);
//   std::vector<EnemyRow> rows;
//   ReadJson(json, rows, context);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/codec.h"
#include "engine/data/json.h"

namespace ember {

struct Field;
struct TypeInfo;

// What a record's reader found for one field; lets a later step mend what the file left out.
enum class Presence : std::uint8_t {
  Absent,  // no member: the field kept its value
  Null,    // null
  Empty,   // "", [] or {}
  Value,
};

// Templates set references and event calls: the codecs hand the text to this while a template is read.
class Binder {
 public:
  virtual ~Binder() = default;
  virtual void RequestRef(void* value, const Codec& codec, std::string_view text, ReadContext& context) = 0;
  virtual void RequestCall(void* value, const Codec& codec, std::string_view text, ReadContext& context) = 0;
};

struct ReadContext {
  explicit ReadContext(std::string file_name, std::string place = {})
      : file(std::move(file_name)), prefix(std::move(place)) {}

  std::string file;
  std::string prefix;  // a place before the path, such as "line 12"

  // ---- Strictness
  bool enums_as_numbers = false;     // the save writes enums as integers; tables and templates by name
  bool skip_unknown_fields = false;  // the save ignores keys of older or newer versions
  bool match_case = true;            // false: a key that matches no field exactly may match ignoring case
  bool null_keeps_value = false;     // null for a field that cannot be null leaves it as it is
  bool lists_append = false;         // arrays add to the list already there instead of replacing it
  bool non_finite_strings = false;   // "NaN", "Infinity", "-Infinity" read as numbers
  // A Property may also stand as the whole observable object that WriteContext::observable_objects writes;
  // only its "Value" is read.
  bool observable_objects = false;
  // Accepted after a "$type" class name, as in "Reward, Suffix"; written after it by WriteContext.
  std::string_view type_suffix;
  // Called for every field of every record read.
  std::function<void(const void* record, const TypeInfo& type, const Field& field, Presence presence)>
      observe;
  Binder* binder = nullptr;

  // ---- Where we are
  void PushMember(std::string_view name);
  void PushIndex(std::size_t index);
  void Pop();
  const std::string& Path() const { return path_; }
  // "line 12, rows[3].amount"
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  std::string path_;
  std::vector<std::size_t> marks_;
};

struct WriteContext {
  bool enums_as_numbers = false;
  std::string_view type_suffix;
  // A Property is written as the whole observable: {"EqualityComparer":{"$type":...},"CurrentValue":v,
  // "HasObservers":b,"IsCompleted":false,"IsDisposed":false,"IsCompletedOrDisposed":false,"Value":v}.
  // Otherwise as its plain value.
  bool observable_objects = false;
  // A record's own fields before those of its base, each class's computed values after its fields.
  // Otherwise the base's first.
  bool own_fields_first = false;
};

template <typename T>
void ReadJson(const Json& json, T& value, ReadContext& context) {
  CodecOf<T>().from_json(&value, json, context);
}
template <typename T>
Json WriteJson(const T& value, WriteContext& context) {
  Json out;
  CodecOf<T>().to_json(&value, out, context);
  return out;
}
template <typename T>
void ReadText(std::string_view text, T& value, ReadContext& context) {
  CodecOf<T>().from_text(&value, text, context);
}

// Reads a whole table file (an array of rows, or an object) into `value`, strictly.
template <typename T>
void LoadTableFile(const std::string& path, T& value) {
  ReadContext context(path);
  ReadJson(LoadJsonFile(path), value, context);
}

// Float to integer as the game converts everywhere: half to even, saturating, NaN to 0.
long long SaturatingRound(double value, long long lowest, long long highest);

}  // namespace ember
