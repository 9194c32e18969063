/*
 * Turns field values into JSON or text and back, and builds the name tables of enums. A codec is a
 * table of functions over untyped pointers: the record functions walk a TypeInfo and call the
 * codec of each field, and codecs of nested values call the helpers here in turn. The ReadContext
 * handed down carries the path of the value being read and the switches that change the rules; a
 * bad value ends in its Fail, which throws with that path. Values are read straight into their
 * target, so members read before a failure stay changed.
 */
#include "engine/data/codecs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/ascii_case.h"
#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace ember {

// ---- Context
// --------------------------------------------------------------------------------------------------------

void ReadContext::PushMember(std::string_view name) {
  // The mark is the path's length before the push, so Pop only has to cut the string back. Member
  // "a", member "b" and index 2 give "a.b[2]" with the marks 0, 1 and 3.
  marks_.push_back(path_.size());
  if (!path_.empty()) path_ += '.';
  path_ += name;
}

void ReadContext::PushIndex(std::size_t index) {
  marks_.push_back(path_.size());
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
}

void ReadContext::Pop() {
  // Needs a matching push, since back() on an empty list is undefined. The readers here do not pop
  // when a failure throws, so the context then still holds the path of the value that failed.
  path_.resize(marks_.back());
  marks_.pop_back();
}

// Prefix "row 3" and path "a.b" give "row 3, a.b"; with neither it is "top level".
std::string ReadContext::Place() const {
  if (prefix.empty()) return path_.empty() ? "top level" : path_;
  return path_.empty() ? prefix : prefix + ", " + path_;
}

void ReadContext::Fail(std::string_view what) const { throw ContentError(file, Place(), what); }

// Rounds 2.5 to 2 and 3.5 to 4, then clamps; NaN gives 0 and an infinity gives the bound on its
// side. The bounds are tested before the cast because casting a double outside the range of long
// long is undefined. The largest long long becomes 2^63 as a double, which is already too large to
// cast, so the test must be >= and not >.
long long SaturatingRound(double value, long long lowest, long long highest) {
  if (std::isnan(value)) return 0;
  double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  if (rounded <= static_cast<double>(lowest)) return lowest;
  if (rounded >= static_cast<double>(highest)) return highest;
  return static_cast<long long>(rounded);
}

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Arrays, objects and null are named by their kind alone, which keeps a large value out of the
// message.
std::string Describe(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Int:
    case Json::Kind::Uint:
    case Json::Kind::Double:
    case Json::Kind::Bool: return std::string(json.KindName()) + " " + WriteJsonText(json);
    case Json::Kind::String: return "the string " + WriteJsonText(json);
    default: return std::string(json.KindName());
  }
}

[[noreturn]] void Expected(ReadContext& context, std::string_view what, const Json& found) {
  context.Fail("expected " + std::string(what) + ", found " + Describe(found));
}

[[noreturn]] void ExpectedText(ReadContext& context, std::string_view what, std::string_view found) {
  context.Fail("expected " + std::string(what) + ", found " + Quoted(found));
}

// ---- Numbers

template <typename T>
std::string RangeText() {
  return "an integer from " + std::to_string(std::numeric_limits<T>::lowest()) + " to " +
         std::to_string(std::numeric_limits<T>::max());
}

// Rounds and clamps to T, so 3e9 read as an int gives 2147483647. The unsigned long types can hold
// more than a long long, so they cannot go through SaturatingRound and are clamped here: negative
// numbers and NaN give 0, and anything from 2^64 up gives the maximum.
template <typename T>
T IntegerFromDouble(double value) {
  if constexpr (std::is_same_v<T, unsigned long long> || std::is_same_v<T, unsigned long>) {
    if (std::isnan(value) || value <= 0) return 0;
    double rounded = std::nearbyint(value);
    if (rounded >= 18446744073709551616.0) return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
  } else {
    return static_cast<T>(
        SaturatingRound(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  }
}

// Whole numbers are strict and doubles are lenient: for an int, the whole number 3000000000 fails
// with the range in the message, while the double 3e9 is clamped. std::in_range compares by value
// across signs, so -1 is refused for an unsigned type instead of wrapping round.
template <typename T>
T IntegerFromJson(const Json& json, ReadContext& context) {
  switch (json.GetKind()) {
    case Json::Kind::Int: {
      std::int64_t value = json.AsInt();
      if (!std::in_range<T>(value)) Expected(context, RangeText<T>(), json);
      return static_cast<T>(value);
    }
    case Json::Kind::Uint: {
      std::uint64_t value = json.AsUint();
      if (!std::in_range<T>(value)) Expected(context, RangeText<T>(), json);
      return static_cast<T>(value);
    }
    case Json::Kind::Double: return IntegerFromDouble<T>(json.AsDouble());
    default: Expected(context, "an integer", json);
  }
}

// std::from_chars accepts no leading plus, so it is removed first. It also stops quietly at the
// first character it cannot use, so the end is checked: "12px" fails instead of giving 12. A false
// return may still have changed value, so callers must not use it then.
bool ParseWhole(std::string_view text, auto& value) {
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Tries the exact forms before the real one. "18446744073709551615" overflows long long but parses
// as unsigned, with no digit lost in a double; "2.5" fails both whole forms and rounds to 2. A
// whole number too large even for unsigned long long ends as a real and is clamped, while one that
// parses but does not fit T fails.
template <typename T>
T IntegerFromText(std::string_view text, ReadContext& context) {
  long long signed_value;
  unsigned long long unsigned_value;
  if (ParseWhole(text, signed_value)) {
    if (!std::in_range<T>(signed_value)) ExpectedText(context, RangeText<T>(), text);
    return static_cast<T>(signed_value);
  }
  if (ParseWhole(text, unsigned_value)) {
    if (!std::in_range<T>(unsigned_value)) ExpectedText(context, RangeText<T>(), text);
    return static_cast<T>(unsigned_value);
  }
  double real;
  if (ParseWhole(text, real)) return IntegerFromDouble<T>(real);
  ExpectedText(context, "an integer", text);
}

// Gives 0 for other text, which cannot be told from a number, so the caller must have matched one
// of the three names first.
double NonFinite(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return 0;
}

// A finite double beyond the largest float fails, as 1e39 does, while NaN and the infinities pass
// through. found is a function, called only on failure, so a good number does not pay for building
// the message.
template <typename T>
T RealFromDouble(double value, ReadContext& context, auto&& found) {
  if constexpr (std::is_same_v<T, float>) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
      context.Fail("expected a number within the range of a float, found " + found());
    }
  }
  return static_cast<T>(value);
}

template <typename T>
T RealFromJson(const Json& json, ReadContext& context) {
  // The three names count as numbers only under this switch; another string, or one of them
  // without the switch, falls through to the "a number" failure.
  if (json.IsString() && context.non_finite_strings) {
    const std::string& text = json.AsString();
    if (text == "NaN" || text == "Infinity" || text == "-Infinity") return static_cast<T>(NonFinite(text));
  }
  if (!json.IsNumber()) Expected(context, "a number", json);
  return RealFromDouble<T>(json.AsDouble(), context, [&] { return Describe(json); });
}

template <typename T>
T RealFromText(std::string_view text, ReadContext& context) {
  double value;
  if (!ParseWhole(text, value)) ExpectedText(context, "a number", text);
  return RealFromDouble<T>(value, context, [&] { return Quoted(text); });
}

// A float's shortest text read as a double, so 0.1f is written 0.1 and reads back as the same float.
double WidenFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // The shortest form of a float is far below 32 characters, so to_chars cannot run out of room. A
  // plain cast of 0.1f to double would be written as 0.10000000149011612.
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  double wide = 0;
  std::from_chars(buffer, end, wide);
  return wide;
}

// ---- Vec2 and Color

std::vector<std::string_view> SplitBlanks(std::string_view text) {
  // The parts are views into text, so they must not outlive it.
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t start = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    // After trailing blanks nothing is left to take, and without this test an empty part would be
    // added: " 1  2 " gives "1" and "2".
    if (at > start) parts.push_back(text.substr(start, at - start));
  }
  return parts;
}

// "2" gives {2, 2} and "1 2" gives {1, 2}. Only blanks separate, so "1,2" is a single part that
// does not parse as a whole and fails.
Vec2 Vec2FromText(std::string_view text, ReadContext& context) {
  std::vector<std::string_view> parts = SplitBlanks(text);
  float x, y;
  if (parts.size() == 1 && ParseWhole(parts[0], x)) return {x, x};
  if (parts.size() == 2 && ParseWhole(parts[0], x) && ParseWhole(parts[1], y)) return {x, y};
  ExpectedText(context, "two numbers \"X Y\" (or one for both)", text);
}

Vec2 Vec2FromJson(const Json& json, ReadContext& context) {
  if (!json.IsArray() || json.Size() != 2 || !json.AsArray()[0].IsNumber() || !json.AsArray()[1].IsNumber()) {
    Expected(context, "an array of two numbers [X, Y]", json);
  }
  // Both items are known to be numbers by now, so what can still fail is a float's range; the
  // pushed index tells which of the two it was.
  auto component = [&](std::size_t i) {
    context.PushIndex(i);
    float value = RealFromJson<float>(json.AsArray()[i], context);
    context.Pop();
    return value;
  };
  return {component(0), component(1)};
}

Color ColorFromText(std::string_view text, ReadContext& context) {
  Color color;
  if (!Color::Parse(text, color)) ExpectedText(context, "a colour \"#rrggbb\" or \"#rrggbbaa\"", text);
  return color;
}

// Channels are clamped to 0..1 first, so 1.7 writes ff; 0.5 becomes 127.5, rounds to 128 and
// writes 80. Alpha is tested after rounding, so a colour that is opaque to the nearest byte gets
// the six-digit form.
std::string ColorText(const Color& color) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::string text = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  if (byte(color.a) != 255) text += fmt::format("{:02x}", byte(color.a));
  return text;
}

// Takes these exact lower-case words only; "True" and "1" fail.
bool BoolFromText(std::string_view text, ReadContext& context) {
  if (text == "true") return true;
  if (text == "false") return false;
  ExpectedText(context, "true or false", text);
}

}  // namespace

namespace detail {

// Gives one table per type, built on first use and shared by the fields of that type. bool is
// tested before the integers because std::is_integral_v holds for it too, and it would otherwise
// be read as a number. Each from_ function builds the whole value before it assigns, so a failed
// read leaves a scalar as it was.
template <typename T>
const Codec& ScalarCodec() {
  static const Codec codec = [] {
    Codec c{};
    // A scalar holds no object ids, so nothing has to be remapped through the context.
    c.copy = [](void* t, const void* s, CloneContext&) { As<T>(t) = As<T>(s); };
    if constexpr (std::is_same_v<T, bool>) {
      c.type_name = "bool";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) {
        if (!j.IsBool()) Expected(cx, "true or false", j);
        As<T>(v) = j.AsBool();
      };
      c.to_json = [](const void* v, Json& o, WriteContext&) { o = Json(As<T>(v)); };
      c.from_text = [](void* v, std::string_view t, ReadContext& cx) { As<T>(v) = BoolFromText(t, cx); };
    } else if constexpr (std::is_integral_v<T>) {
      c.type_name = "integer";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) { As<T>(v) = IntegerFromJson<T>(j, cx); };
      c.to_json = [](const void* v, Json& o, WriteContext&) { o = Json(As<T>(v)); };
      c.from_text = [](void* v, std::string_view t, ReadContext& cx) {
        As<T>(v) = IntegerFromText<T>(t, cx);
      };
    } else if constexpr (std::is_floating_point_v<T>) {
      c.type_name = "number";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) { As<T>(v) = RealFromJson<T>(j, cx); };
      c.to_json = [](const void* v, Json& o, WriteContext&) {
        if constexpr (std::is_same_v<T, float>) {
          o = Json(WidenFloat(As<T>(v)));
        } else {
          o = Json(As<T>(v));
        }
      };
      c.from_text = [](void* v, std::string_view t, ReadContext& cx) { As<T>(v) = RealFromText<T>(t, cx); };
    } else if constexpr (std::is_same_v<T, std::string>) {
      c.type_name = "string";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) {
        if (!j.IsString()) Expected(cx, "a string", j);
        As<T>(v) = j.AsString();
      };
      c.to_json = [](const void* v, Json& o, WriteContext&) { o = Json(As<T>(v)); };
      c.from_text = [](void* v, std::string_view t, ReadContext&) { As<T>(v) = std::string(t); };
    } else if constexpr (std::is_same_v<T, Vec2>) {
      c.type_name = "Vec2";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) { As<T>(v) = Vec2FromJson(j, cx); };
      c.to_json = [](const void* v, Json& o, WriteContext&) {
        o = Json(Json::Array{Json(WidenFloat(As<T>(v).x)), Json(WidenFloat(As<T>(v).y))});
      };
      c.from_text = [](void* v, std::string_view t, ReadContext& cx) { As<T>(v) = Vec2FromText(t, cx); };
    } else if constexpr (std::is_same_v<T, Color>) {
      c.type_name = "Color";
      c.from_json = [](void* v, const Json& j, ReadContext& cx) {
        if (!j.IsString()) Expected(cx, "a colour \"#rrggbb\" or \"#rrggbbaa\"", j);
        As<T>(v) = ColorFromText(j.AsString(), cx);
      };
      c.to_json = [](const void* v, Json& o, WriteContext&) { o = Json(ColorText(As<T>(v))); };
      c.from_text = [](void* v, std::string_view t, ReadContext& cx) { As<T>(v) = ColorFromText(t, cx); };
    }
    return c;
  }();
  return codec;
}

// The template's body is in this source alone, so a scalar type that a field may have needs its
// line here, or the program does not link. long and long long are distinct types even where they
// have the same width, so both are listed.
template const Codec& ScalarCodec<bool>();
template const Codec& ScalarCodec<int>();
template const Codec& ScalarCodec<unsigned>();
template const Codec& ScalarCodec<long>();
template const Codec& ScalarCodec<unsigned long>();
template const Codec& ScalarCodec<long long>();
template const Codec& ScalarCodec<unsigned long long>();
template const Codec& ScalarCodec<float>();
template const Codec& ScalarCodec<double>();
template const Codec& ScalarCodec<std::string>();
template const Codec& ScalarCodec<Vec2>();
template const Codec& ScalarCodec<Color>();

// ---- Enums

long long EnumFromJson(const EnumTable& table, const Json& json, ReadContext& context) {
  // In this mode a number must be the value of a member and a name is refused; in the other mode
  // it is the reverse. A double such as 1.0 is not taken for 1.
  if (context.enums_as_numbers) {
    if (json.IsInteger() && json.GetKind() == Json::Kind::Int && table.NameOf(json.AsInt()))
      return json.AsInt();
    Expected(context, "the number of a member of " + std::string(table.type_name), json);
  }
  if (!json.IsString()) Expected(context, "one of " + table.Names(), json);
  return EnumFromText(table, json.AsString(), context);
}

// A value without a member throws std::logic_error and not a ContentError, because it comes from
// the program's own state and there is no place in a file to report.
void EnumToJson(const EnumTable& table, long long value, Json& out, WriteContext& context) {
  const std::string* name = table.NameOf(value);
  if (!name) {
    throw std::logic_error(std::to_string(value) + " is no member of " + std::string(table.type_name));
  }
  out = context.enums_as_numbers ? Json(value) : Json(*name);
}

long long EnumFromText(const EnumTable& table, std::string_view text, ReadContext& context) {
  // This tests the optional and not the number, so a member whose value is 0 is found.
  if (auto value = table.ValueOf(text)) return *value;
  ExpectedText(context, "one of " + table.Names(), text);
}

// ---- Records

namespace {

// For these kinds null is a value of its own, so null_keeps_value must not skip it. They are known
// by the codec's type_name, so a change to one of those names has to be made here as well.
bool IsNullable(const Codec& codec) {
  return codec.type_name == "optional" || codec.type_name == "shared" || codec.type_name == "reference";
}

// Base fields come first, in the order ForEachField visits them, and FieldIndex relies on that.
// The pointers lead into the TypeInfo's own lists, so those must not grow while the result is in
// use.
std::vector<const Field*> FieldsOf(const TypeInfo& type) {
  std::vector<const Field*> fields;
  type.ForEachField([&](const Field& field) { fields.push_back(&field); });
  return fields;
}

// Own fields override a base's of the same name, as FindField does.
std::ptrdiff_t FieldIndex(const std::vector<const Field*>& fields, std::string_view key, bool match_case) {
  // Searching from the back finds a derived class's field before its base's. The exact pass runs
  // over the whole list first, so with fields "hp" and "HP" each key finds its own field even when
  // case is ignored.
  for (std::size_t i = fields.size(); i-- > 0;) {
    if (fields[i]->name == key) return static_cast<std::ptrdiff_t>(i);
  }
  if (!match_case) {
    for (std::size_t i = fields.size(); i-- > 0;) {
      if (SameIgnoringCase(fields[i]->name, key)) return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

std::string FieldNames(const std::vector<const Field*>& fields) {
  if (fields.empty()) return "none";
  std::string names;
  for (const Field* field : fields) {
    if (!names.empty()) names += ", ";
    names += field->name;
  }
  return names;
}

// Tells a missing key from a null and from "", [] and {}; 0 and false count as values.
Presence PresenceOf(const Json* json) {
  if (!json) return Presence::Absent;
  if (json->IsNull()) return Presence::Null;
  if ((json->IsString() && json->AsString().empty()) ||
      ((json->IsArray() || json->IsObject()) && json->Size() == 0)) {
    return Presence::Empty;
  }
  return Presence::Value;
}

std::string Subclasses(const TypeInfo& declared) {
  std::string names;
  for (const TypeInfo* type : TypeInfo::All()) {
    // Types that cannot be created are left out, since naming one in "$type" would only lead to
    // the next failure.
    if (!type->IsA(declared) || !type->create) continue;
    if (!names.empty()) names += ", ";
    names += type->name;
  }
  return names.empty() ? "none" : names;
}

// With the suffix "Game", both "Sword, Game" and "Sword" find the class Sword. The member is
// pushed before the checks so that a failure points at "$type", and the message quotes the name as
// it stands in the file, suffix included.
const TypeInfo& TypeNamed(const Json& name, const TypeInfo& declared, ReadContext& context) {
  context.PushMember("$type");
  if (!name.IsString()) Expected(context, "a class name", name);
  std::string_view text = name.AsString();
  if (!context.type_suffix.empty()) {
    std::string suffix = ", " + std::string(context.type_suffix);
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
  }
  const TypeInfo* type = TypeInfo::Find(text);
  if (!type || !type->IsA(declared)) {
    context.Fail("expected a kind of " + std::string(declared.name) + " (" + Subclasses(declared) +
                 "), found " + Quoted(name.AsString()));
  }
  context.Pop();
  return *type;
}

}  // namespace

// Walks the members of the JSON and not the fields, so a field that the JSON leaves out keeps the
// value it had. When case is ignored, "hp" and "HP" may both lead to one field: both are read, in
// the order of the file, and found keeps the later one.
void RecordFromJson(void* record, const TypeInfo& type, const Json& json, ReadContext& context) {
  if (!json.IsObject()) Expected(context, "an object (" + std::string(type.name) + ")", json);
  std::vector<const Field*> fields = FieldsOf(type);
  std::vector<const Json*> found(fields.size(), nullptr);
  const Json::Object& members = json.AsObject();
  for (std::size_t m = 0; m < members.size(); ++m) {
    const auto& [key, value] = members[m];
    // The record already exists as an object of this class, so a "$type" must name exactly that
    // class and even a subclass is refused. The name is special only as the first member; further
    // down it is looked up like any other key.
    if (m == 0 && key == "$type") {
      if (&TypeNamed(value, type, context) != &type) {
        context.Fail("\"$type\" names another class than " + std::string(type.name));
      }
      continue;
    }
    std::ptrdiff_t index = FieldIndex(fields, key, context.match_case);
    context.PushMember(key);
    if (index < 0) {
      // The key is already on the path, so it must be popped before going on. A field is looked up
      // first, so a computed name matters only when no field matches.
      if (context.skip_unknown_fields || type.FindComputed(key, context.match_case)) {
        context.Pop();
        continue;
      }
      context.Fail("unknown field of " + std::string(type.name) + "; its fields are " + FieldNames(fields));
    }
    const Field& field = *fields[static_cast<std::size_t>(index)];
    found[static_cast<std::size_t>(index)] = &value;
    const Codec& codec = field.codec();
    // Without null_keeps_value, null reaches the codec, and an integer's codec fails on it. With
    // it the field keeps its value, but found is set all the same, so the observer hears Null and
    // not Absent.
    if (!(value.IsNull() && context.null_keeps_value && !IsNullable(codec))) {
      codec.from_json(field.access(record), value, context);
    }
    context.Pop();
  }
  // Runs once the whole object has been read, so an observer sees the record with its members set.
  // It is called for absent fields too, base fields first.
  if (context.observe) {
    for (std::size_t i = 0; i < fields.size(); ++i)
      context.observe(record, type, *fields[i], PresenceOf(found[i]));
  }
}

void RecordToJson(const void* record, const TypeInfo& type, Json& out, WriteContext& context) {
  // An object that is already there is added to, not replaced: WriteTyped has put "$type" in it,
  // and that must stay the first member to be read back.
  if (!out.IsObject()) out = Json::MakeObject();
  std::vector<const TypeInfo*> classes;
  for (const TypeInfo* level = &type; level; level = level->base) classes.push_back(level);
  // The list was gathered from the class up to its root. For C derived from B derived from A it is
  // C, B, A, and reversing it writes A's members first.
  if (!context.own_fields_first) std::reverse(classes.begin(), classes.end());
  for (const TypeInfo* level : classes) {
    for (const Field& field : level->fields) {
      field.codec().to_json(field.access(const_cast<void*>(record)), out[field.name], context);
    }
    for (const Computed& computed : level->computed) computed.write(record, out[computed.name], context);
  }
}

void RecordFromText(void* record, const Codec& codec, std::string_view text, ReadContext& context) {
  CheckTextIsJson(text, context, codec, record);
}

// Both pointers must be to objects of this class or of one derived from it; only the fields of
// this class and its bases are copied. Each goes through its own codec with the context, so object
// ids inside nested values can be remapped.
void RecordCopy(void* target, const void* source, const TypeInfo& type, CloneContext& context) {
  type.ForEachField([&](const Field& field) {
    field.codec().copy(field.access(target), field.access(const_cast<void*>(source)), context);
  });
}

// ---- Properties

namespace {

// These are the members PropertyToJson writes beside "Value". One added there belongs here as
// well, or an object holding it alone would be handed to the value's codec.
constexpr std::string_view kObservableMembers[] = {
    "EqualityComparer", "CurrentValue", "HasObservers", "IsCompleted", "IsDisposed", "IsCompletedOrDisposed"};

const Json* MemberNamed(const Json& object, std::string_view key, bool match_case) {
  if (const Json* exact = object.Find(key)) return exact;
  if (match_case) return nullptr;
  for (const auto& [name, value] : object.AsObject()) {
    if (SameIgnoringCase(name, key)) return &value;
  }
  return nullptr;
}

}  // namespace

// With observable_objects on, {"Value": 5, "HasObservers": false} reads 5 through the codec, and a
// bare 5 is read as it stands. A null "Value" follows the same rule as a null field of a record.
void PropertyFromJson(void* value, const Codec& codec, const Json& json, ReadContext& context) {
  if (!context.observable_objects || !json.IsObject()) return codec.from_json(value, json, context);
  if (const Json* held = MemberNamed(json, "Value", context.match_case)) {
    context.PushMember("Value");
    if (!(held->IsNull() && context.null_keeps_value && !IsNullable(codec)))
      codec.from_json(value, *held, context);
    context.Pop();
    return;
  }
  // Without "Value" an object is the plain value (a large number's {"v","m"}), unless it is an observable's
  // other members alone: then the value stays as it was.
  for (std::string_view member : kObservableMembers) {
    if (MemberNamed(json, member, context.match_case)) return;
  }
  codec.from_json(value, json, context);
}

// The value is written twice, as "CurrentValue" and as "Value"; PropertyFromJson takes it from
// "Value" alone.
void PropertyToJson(const void* value, const Codec& codec, bool has_observers, Json& out,
                    WriteContext& context) {
  if (!context.observable_objects) return codec.to_json(value, out, context);
  out = Json::MakeObject();
  // Values are compared with their own ==; the comparer's name is written for readers of the file, never
  // read.
  std::string comparer = "ValueEquality";
  if (!context.type_suffix.empty()) comparer += ", " + std::string(context.type_suffix);
  Json& equality = out.Set("EqualityComparer", Json::MakeObject());
  equality.Set("$type", Json(std::move(comparer)));
  codec.to_json(value, out["CurrentValue"], context);
  out.Set("HasObservers", Json(has_observers));
  out.Set("IsCompleted", Json(false));
  out.Set("IsDisposed", Json(false));
  out.Set("IsCompletedOrDisposed", Json(false));
  codec.to_json(value, out["Value"], context);
}

// ---- Containers

std::ptrdiff_t BeginArray(const Json& json, ReadContext& context) {
  // Kept apart from ReadElements so that a caller can size its list after the check and before the
  // first element is read. ReadElements does not check the kind again.
  if (!json.IsArray()) Expected(context, "an array", json);
  return static_cast<std::ptrdiff_t>(json.Size());
}

// The reader is a plain function with a state pointer, so this loop need not be a template. The
// index counts items of the JSON from 0; a reader that appends to a filled list has to add its own
// offset.
void ReadElements(const Json& json, ReadContext& context, ElementReader reader) {
  const Json::Array& items = json.AsArray();
  for (std::size_t i = 0; i < items.size(); ++i) {
    context.PushIndex(i);
    reader.read(reader.state, i, items[i], context);
    context.Pop();
  }
}

void ReadElement(void* value, const Codec& codec, const Json& json, ReadContext& context) {
  codec.from_json(value, json, context);
}

// Must run before ArrayItem, which does not grow the array: an index there has to be below this
// size.
void MakeArray(Json& out, std::size_t size) { out = Json(Json::Array(size)); }
Json& ArrayItem(Json& out, std::size_t index) { return out.AsArray()[index]; }

// The text has two forms. If it opens with '[' it is JSON, and the items go through from_json.
// Otherwise commas split it and the trimmed pieces go through from_text: "1, 2,,3" gives "1", "2",
// "" and "3", and blank text gives an empty list. A comma splits wherever it stands in this form,
// so an item that contains one needs the JSON form.
void ReadTextElements(std::string_view text, ReadContext& context, const Codec& element, ListAccess access) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '[') {
    Json json;
    try {
      json = ParseJson(text, context.file);
    } catch (const ContentError& error) {
      // Wrapped so that the message also carries the path of this value, which the parser was not
      // given.
      context.Fail(std::string("the list's JSON is malformed: ") + error.what());
    }
    std::ptrdiff_t size = BeginArray(json, context);
    access.resize(access.list, static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < json.Size(); ++i) {
      context.PushIndex(i);
      element.from_json(access.at(access.list, i), json.AsArray()[i], context);
      context.Pop();
    }
    return;
  }
  std::vector<std::string_view> items;
  if (first != std::string_view::npos) {
    std::size_t at = 0;
    while (true) {
      std::size_t comma = text.find(',', at);
      std::string_view item =
          text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
      std::size_t begin = item.find_first_not_of(" \t\r\n");
      std::size_t end = item.find_last_not_of(" \t\r\n");
      // A blank piece is kept as empty text, and the element's codec decides what it means: a
      // string takes it, a number fails.
      items.push_back(begin == std::string_view::npos ? std::string_view{}
                                                      : item.substr(begin, end - begin + 1));
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
  }
  // Sized first: references bound later point into the list, which must not move again.
  access.resize(access.list, items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    context.PushIndex(i);
    element.from_text(access.at(access.list, i), items[i], context);
    context.Pop();
  }
}

bool ListAppends(const ReadContext& context) { return context.lists_append; }

// Reads the value as well as checking the text. The first character that is not blank must open an
// object or an array, so a bare word gets a message about the expected form and not a parser's
// error.
void CheckTextIsJson(std::string_view text, ReadContext& context, const Codec& codec, void* value) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || (text[first] != '{' && text[first] != '[')) {
    ExpectedText(context, "JSON text in {...} for a " + std::string(codec.type_name), text);
  }
  Json json;
  try {
    json = ParseJson(text, context.file);
  } catch (const ContentError& error) {
    context.Fail(std::string("the value's JSON is malformed: ") + error.what());
  }
  codec.from_json(value, json, context);
}

// Keys are handed on as they are and in file order; "$type" has no special meaning here.
void ReadMembers(const Json& json, ReadContext& context, MemberReader reader) {
  if (!json.IsObject()) Expected(context, "an object", json);
  for (const auto& [key, value] : json.AsObject()) {
    context.PushMember(key);
    reader.read(reader.state, key, value, context);
    context.Pop();
  }
}

void MakeObject(Json& out) { out = Json::MakeObject(); }
Json& ObjectItem(Json& out, const std::string& key) { return out[key]; }

bool IsNull(const Json& json) { return json.IsNull(); }
void SetNull(Json& out) { out = Json(); }

// ---- Polymorphic pointers

const TypeInfo& PickType(const Json& json, const TypeInfo& declared, ReadContext& context) {
  if (!json.IsObject()) Expected(context, "an object (" + std::string(declared.name) + ")", json);
  const Json::Object& members = json.AsObject();
  // Without a leading "$type" the object is of the declared class itself. If that class is
  // abstract, CreateInstance then fails and lists the kinds to choose from.
  if (members.empty() || members.front().first != "$type") return declared;
  return TypeNamed(members.front().second, declared, context);
}

// "$type" is left out when the object is of the declared class, which is what PickType falls back
// to. It is set before the fields because PickType looks at the first member only.
void WriteTyped(const void* record, const TypeInfo& actual, const TypeInfo& declared, Json& out,
                WriteContext& context) {
  out = Json::MakeObject();
  if (&actual != &declared) {
    std::string name(actual.name);
    if (!context.type_suffix.empty()) name += ", " + std::string(context.type_suffix);
    out.Set("$type", Json(std::move(name)));
  }
  RecordToJson(record, actual, out, context);
}

// Hands over the bare result of new, so the caller owns the object and must turn the pointer back
// into the class it was made as before deleting it.
void* CreateInstance(const TypeInfo& type, ReadContext& context) {
  if (void* made = type.create ? type.create() : nullptr) return made;
  context.Fail(std::string(type.name) + " is abstract; name one of its kinds in a first \"$type\" member (" +
               Subclasses(type) + ")");
}

// ---- References and events

void RequestRef(void* value, const Codec& codec, std::string_view text, ReadContext& context) {
  // The binder may set the reference later, through the address passed on below, so the value must
  // not move after the request.
  if (!context.binder) context.Fail("a reference is set only in a template");
  context.binder->RequestRef(value, codec, text, context);
}

void RequestCall(void* value, const Codec& codec, std::string_view text, ReadContext& context) {
  if (!context.binder) context.Fail("an event is bound only in a template");
  context.binder->RequestCall(value, codec, text, context);
}

void FailNotData(const Codec& codec, ReadContext& context) {
  context.Fail("expected null: a " + std::string(codec.type_name) + " is not read from data");
}

// Gives the first match in the node's component order, or null when none matches.
Object* FindComponent(Node& node, bool (*matches)(Object& object)) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (matches(component)) return &component;
  }
  return nullptr;
}

Object& NodeObject(Node& node) { return node; }

}  // namespace detail

// ---- Enum tables
// ----------------------------------------------------------------------------------------------------

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

// Members may share a value. The first one declared gives its name, so a later one can be read by
// name but is written back under the first. The pointer is valid as long as the table is.
const std::string* EnumTable::NameOf(long long value) const {
  for (const Member& member : members) {
    if (member.value == value) return &member.name;
  }
  return nullptr;
}

std::string EnumTable::Names() const {
  std::string names;
  for (const Member& member : members) {
    if (!names.empty()) names += ", ";
    names += member.name;
  }
  return names;
}

namespace detail {
namespace {
// Points to the list BuildEnumTable is filling and is null otherwise. Both variables are per
// thread, so tables built on two threads at once do not mix their values.
thread_local std::vector<long long>* building_values = nullptr;
thread_local long long next_value = 0;
}  // namespace

// Follows the language's rule that a member without a value is one more than the member before it:
// A, B = 5, C gives 0, 5 and 6. This needs the slots to be constructed in the order of the
// declaration.
EnumSlot::EnumSlot() : value_(next_value) {
  next_value = value_ + 1;
  if (building_values) building_values->push_back(value_);
}

EnumSlot::EnumSlot(long long value) : value_(value) {
  next_value = value_ + 1;
  if (building_values) building_values->push_back(value_);
}

// Gets the values by running make_slots, whose slots record themselves, and the names by splitting
// the declaration's text. The two are paired by position, so each name needs exactly one slot.
EnumTable BuildEnumTable(std::string_view type_name, std::string_view declaration, void (*make_slots)()) {
  std::vector<long long> values;
  building_values = &values;
  // Slots made earlier on this thread have moved the counter, and a new enum counts from 0.
  next_value = 0;
  make_slots();
  building_values = nullptr;

  EnumTable table;
  table.type_name = type_name;
  int depth = 0;
  std::size_t start = 0;
  // Takes the piece from start up to end, cuts it at the '=' and trims the rest; without an '='
  // the whole piece is the name. The empty piece after a trailing comma adds no member.
  auto take = [&](std::size_t end) {
    std::string_view item = declaration.substr(start, end - start);
    std::size_t equals = item.find('=');
    std::string_view name = item.substr(0, equals);
    std::size_t begin = name.find_first_not_of(" \t\n");
    std::size_t last = name.find_last_not_of(" \t\n");
    if (begin == std::string_view::npos) return;
    std::size_t index = table.members.size();
    // The 0 for a missing value does not get out, because the counts then differ and the check
    // below throws.
    table.members.push_back(
        {std::string(name.substr(begin, last - begin + 1)), index < values.size() ? values[index] : 0});
  };
  for (std::size_t i = 0; i < declaration.size(); ++i) {
    char c = declaration[i];
    // A comma inside parentheses belongs to a value's expression: in "A = Bit(1, 2), B" only the
    // second comma ends a member.
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      take(i);
      start = i + 1;
    }
  }
  take(declaration.size());
  // Commas inside braces or template arguments do split, so "A = Max<1, 2>, B" yields three names
  // for two values and stops here instead of pairing names with the wrong values.
  if (table.members.size() != values.size()) {
    throw std::logic_error("the names of enum " + std::string(type_name) + " could not be read");
  }
  return table;
}

}  // namespace detail
}  // namespace ember
