/*
 * Holds and converts JSON: lookup and editing on the value type, a strict parser, a writer, and
 * the load and save calls around them. Text goes through one Parser, which walks it with a single
 * offset and recurses once per nested array or object; the first problem throws a ContentError
 * carrying the file and the line and column. Writing runs the other way, with a Writer appending
 * to one string that is handed over at the end. Members keep the order in which they were added,
 * from parsing through to writing.
 */
#include "engine/data/json.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "engine/core/error.h"
#include "engine/data/whole_file.h"

namespace ember {

// ---- Value
// ----------------------------------------------------------------------------------------------------------

std::string_view Json::KindName() const {
  // Int and Uint share a name because the difference is one of storage, which means nothing to
  // someone reading an error message.
  switch (GetKind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a boolean";
    case Kind::Int:
    case Kind::Uint: return "an integer";
    case Kind::Double: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  // Reached only if the kind is none of the listed values; the switch has no default, so each kind
  // is spelled out above.
  return "?";
}

// Exact access by stored type, with no conversion: asking for int64 when the value holds uint64
// throws just as asking for a string would. A mismatch is a logic_error rather than a
// ContentError, so a caller handling outside data has to test the kind first.
template <typename T>
const T& Json::Get() const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  throw std::logic_error("JSON value is " + std::string(KindName()));
}
template <typename T>
T& Json::Get() {
  if (T* value = std::get_if<T>(&value_)) return *value;
  throw std::logic_error("JSON value is " + std::string(KindName()));
}

// The one numeric accessor here that converts. Integers beyond 2^53 may be rounded to the nearest
// double: 9007199254740993 comes back as 9007199254740992.
double Json::AsDouble() const {
  switch (GetKind()) {
    case Kind::Int: return static_cast<double>(std::get<std::int64_t>(value_));
    case Kind::Uint: return static_cast<double>(std::get<std::uint64_t>(value_));
    case Kind::Double: return std::get<double>(value_);
    default: throw std::logic_error("JSON value is " + std::string(KindName()) + ", not a number");
  }
}

// Null means either that the key is absent or that this value is not an object, so callers can
// probe a value of any kind without testing it first. The scan is linear, so repeated lookups in a
// large object cost time in proportion to its size.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : AsObject()) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

// Dropping const is sound because this overload runs on a non-const object; the search itself
// lives in one place.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// An existing key is overwritten in place and keeps its position; a new one goes to the end. The
// value is taken by value, so it stands on its own before the object is changed, even if it was
// copied from inside this same object.
Json& Json::Set(std::string_view key, Json value) {
  Json& slot = (*this)[key];
  slot = std::move(value);
  return slot;
}

// Unlike Find, this changes the value: null turns into an empty object, and a missing key is added
// with a null value. Use Find for a pure lookup, or the extra null member will show up when the
// value is written.
Json& Json::operator[](std::string_view key) {
  if (IsNull()) value_ = Object{};
  if (Json* found = Find(key)) return *found;
  Object& members = AsObject();
  members.emplace_back(std::string(key), Json());
  return members.back().second;
}

// Null becomes an empty array first, so a list can be built from a default value without setting
// its kind.
Json& Json::PushBack(Json value) {
  if (IsNull()) value_ = Array{};
  Array& items = AsArray();
  items.push_back(std::move(value));
  return items.back();
}

// Counts direct children. A string, a number and null all give 0, so 0 does not by itself mean an
// empty container.
std::size_t Json::Size() const {
  if (IsArray()) return AsArray().size();
  if (IsObject()) return AsObject().size();
  return 0;
}

// ---- Parser
// ---------------------------------------------------------------------------------------------------------

namespace {

// Past this an exponent says nothing a double can hold; refusing it keeps the reader's work bounded.
constexpr int kMaxExponentDigits = 5;
// Objects this large check duplicates with a set instead of a scan.
constexpr std::size_t kLinearKeyCheck = 16;

// Recursive descent over text that it does not copy. Each Parse method starts with at_ on the
// first character of its item and leaves it just past the last one; skipping blanks between items
// is the container's job. Errors leave by exception, so no method has to return a failure state.
class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  // Exactly one value may stand in the text. The check after it catches leftovers such as a second
  // value or an extra closing bracket.
  Json ParseDocument() {
    SkipBlanks();
    Json root = ParseValue(0);
    SkipBlanks();
    if (at_ < text_.size()) Fail(at_, "expected the end of the file after the value");
    return root;
  }

 private:
  [[noreturn]] void Fail(std::size_t offset, std::string_view what) const {
    throw ContentError(file_, Position(offset), what);
  }

  // line:column, both from 1, the column counted in characters.
  std::string Position(std::size_t offset) const {
    // The position is worked out from the start of the text, a cost paid only on failure, so
    // normal parsing keeps no line counter.
    offset = std::min(offset, text_.size());
    int line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset; ++i) {
      if (text_[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    int column = 1;
    for (std::size_t i = line_start; i < offset; ++i) {
      // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. In "é,x" the x is at
      // byte offset 3, since é takes two bytes, but it is reported as column 3, not 4.
      if ((static_cast<unsigned char>(text_[i]) & 0xc0) != 0x80) ++column;
    }
    return std::to_string(line) + ":" + std::to_string(column);
  }

  std::string Found(std::size_t offset) const {
    if (offset >= text_.size()) return "the end of the file";
    unsigned char c = static_cast<unsigned char>(text_[offset]);
    // Anything outside printable ASCII is shown in hex, which keeps stray control bytes and half a
    // UTF-8 sequence out of the message. The first byte of é appears as "byte 0xc3".
    if (c < 0x20 || c >= 0x7f) return "byte 0x" + fmt::format("{:02x}", c);
    return "'" + std::string(1, static_cast<char>(c)) + "'";
  }

  // These four are all the blanks that JSON allows. Comments and a byte order mark are not
  // skipped, so a file starting with the mark fails with "found byte 0xef".
  void SkipBlanks() {
    while (at_ < text_.size()) {
      char c = text_[at_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++at_;
    }
  }

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  void Expect(char c, std::string_view what) {
    if (!Peek(c)) Fail(at_, std::string(what) + ", found " + Found(at_));
    ++at_;
  }

  // depth is the number of containers already open. Only arrays and objects add to it, so a scalar
  // inside the deepest permitted container still parses.
  Json ParseValue(int depth) {
    if (at_ >= text_.size()) Fail(at_, "expected a value, found the end of the file");
    char c = text_[at_];
    switch (c) {
      case '{': return ParseObject(depth + 1);
      case '[': return ParseArray(depth + 1);
      case '"': return Json(ParseString());
      case 't': return ParseWord("true", Json(true));
      case 'f': return ParseWord("false", Json(false));
      case 'n': return ParseWord("null", Json());
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
        Fail(at_, "expected a value, found " + Found(at_));
    }
  }

  // Compares just the length of the word. For "nullx" the word matches and the x is left for the
  // caller, which fails on it because it expects a separator or an end.
  Json ParseWord(std::string_view word, Json value) {
    if (text_.substr(at_, word.size()) != word) Fail(at_, "expected a value, found " + Found(at_));
    at_ += word.size();
    return value;
  }

  // The parser recurses for each level, so this limit bounds its stack use. It runs before the
  // bracket is consumed, which makes the error point at the bracket that went too deep.
  void CheckDepth(int depth) const {
    if (depth > Json::kMaxDepth) {
      Fail(at_, "nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels");
    }
  }

  Json ParseArray(int depth) {
    CheckDepth(depth);
    ++at_;
    Json::Array items;
    SkipBlanks();
    if (Peek(']')) {
      ++at_;
      return Json(std::move(items));
    }
    while (true) {
      SkipBlanks();
      items.push_back(ParseValue(depth));
      SkipBlanks();
      if (Peek(',')) {
        ++at_;
        SkipBlanks();
        // ParseValue would refuse the bracket as well; testing here gives a message that names the
        // trailing comma.
        if (Peek(']')) Fail(at_, "expected a value after ',' (no trailing commas)");
        continue;
      }
      Expect(']', "expected ',' or ']' in an array");
      return Json(std::move(items));
    }
  }

  Json ParseObject(int depth) {
    CheckDepth(depth);
    ++at_;
    Json::Object members;
    std::unordered_set<std::string> keys;
    SkipBlanks();
    if (Peek('}')) {
      ++at_;
      return Json(std::move(members));
    }
    while (true) {
      SkipBlanks();
      // Kept because at_ has moved past the key by the time a duplicate is found, and the error
      // should point at the key.
      std::size_t key_at = at_;
      if (!Peek('"')) Fail(at_, "expected a member name in double quotes, found " + Found(at_));
      std::string key = ParseString();
      if (IsDuplicate(members, keys, key)) Fail(key_at, "duplicate key \"" + key + "\"");
      SkipBlanks();
      Expect(':', "expected ':' after the member name");
      SkipBlanks();
      // std::move only casts here; the key is moved from inside emplace_back, after ParseValue has
      // returned.
      members.emplace_back(std::move(key), ParseValue(depth));
      SkipBlanks();
      if (Peek(',')) {
        ++at_;
        SkipBlanks();
        if (Peek('}')) Fail(at_, "expected a member after ',' (no trailing commas)");
        continue;
      }
      Expect('}', "expected ',' or '}' in an object");
      return Json(std::move(members));
    }
  }

  // Tells whether the key is already present and, once the set is in use, also records it. Call it
  // exactly once per key, before adding the member: a second call for the same key would report a
  // duplicate.
  static bool IsDuplicate(const Json::Object& members, std::unordered_set<std::string>& keys,
                          const std::string& key) {
    if (members.size() < kLinearKeyCheck) {
      for (const auto& member : members) {
        if (member.first == key) return true;
      }
      return false;
    }
    // Runs once, when the 17th key arrives and 16 members exist. From then on the insert below
    // keeps the set in step with the members, so each check takes constant time on average instead
    // of a scan.
    if (keys.empty()) {
      for (const auto& member : members) keys.insert(member.first);
    }
    return !keys.insert(key).second;
  }

  std::string ParseString() {
    std::size_t start = at_;
    ++at_;
    std::string out;
    while (true) {
      // Reported at the opening quote, since the end of the file would say nothing about which
      // string was left open.
      if (at_ >= text_.size()) Fail(start, "a string that never ends");
      unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return out;
      }
      if (c == '\\') {
        ParseEscape(out);
      } else if (c < 0x20) {
        Fail(at_, "a control character in a string (write it as an escape)");
      } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++at_;
      } else {
        CopyUtf8(out);
      }
    }
  }

  // Starts on the backslash. Errors point there, even when the fault lies in the second half of a
  // surrogate pair.
  void ParseEscape(std::string& out) {
    std::size_t start = at_;
    ++at_;
    if (at_ >= text_.size()) Fail(start, "an escape cut off by the end of the file");
    char c = text_[at_++];
    switch (c) {
      case '"': out.push_back('"'); return;
      case '\\': out.push_back('\\'); return;
      case '/': out.push_back('/'); return;
      case 'b': out.push_back('\b'); return;
      case 'f': out.push_back('\f'); return;
      case 'n': out.push_back('\n'); return;
      case 'r': out.push_back('\r'); return;
      case 't': out.push_back('\t'); return;
      case 'u': break;
      default: Fail(start, "an unknown escape \\" + std::string(1, c));
    }
    std::uint32_t code = ParseHex4(start);
    // UTF-16 surrogates have no UTF-8 form of their own, so a lone half is refused here and
    // AppendUtf8 can rely on getting a real code point.
    if (code >= 0xdc00 && code <= 0xdfff) Fail(start, "a low surrogate with no high surrogate before it");
    if (code >= 0xd800 && code <= 0xdbff) {
      if (text_.substr(at_, 2) != "\\u") Fail(start, "a high surrogate with no low surrogate after it");
      at_ += 2;
      std::uint32_t low = ParseHex4(start);
      if (low < 0xdc00 || low > 0xdfff) Fail(start, "a high surrogate with no low surrogate after it");
      code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
    }
    AppendUtf8(out, code);
  }

  std::uint32_t ParseHex4(std::size_t escape_at) {
    // Covers all four reads of the loop below, which does not test for the end again.
    if (at_ + 4 > text_.size()) Fail(escape_at, "expected four hex digits after \\u");
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text_[at_++];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) Fail(escape_at, "expected four hex digits after \\u");
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
  }

  // Picks the shortest form, one to four bytes, with six bits in each byte after the first. U+20AC
  // takes the three-byte branch and becomes e2 82 ac.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    }
  }

  // One well-formed UTF-8 sequence (no overlongs, surrogates or code points past U+10FFFF).
  void CopyUtf8(std::string& out) {
    std::size_t start = at_;
    unsigned char lead = static_cast<unsigned char>(text_[at_]);
    int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    // Length 0 means a continuation byte with no lead. 0xc0 and 0xc1 could only start overlong
    // forms, and anything above 0xf4 would exceed U+10FFFF.
    if (length == 0 || lead > 0xf4 || lead == 0xc0 || lead == 0xc1) Fail(start, "invalid UTF-8");
    if (at_ + static_cast<std::size_t>(length) > text_.size()) Fail(start, "invalid UTF-8");
    // Keeps the payload bits of the lead byte: the mask is 0x1f for two bytes, 0x0f for three and
    // 0x07 for four.
    std::uint32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      unsigned char next = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(i)]);
      if ((next & 0xc0) != 0x80) Fail(start, "invalid UTF-8");
      code = (code << 6) | (next & 0x3f);
    }
    // Indexed by length: the smallest code point that needs that many bytes. e0 80 80 decodes to
    // 0, below 0x800, and is refused as overlong.
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
      Fail(start, "invalid UTF-8");
    }
    out.append(text_.substr(at_, static_cast<std::size_t>(length)));
    at_ += static_cast<std::size_t>(length);
  }

  // First walks the token to enforce the JSON grammar, then converts it. The walk is needed
  // because from_chars has looser rules and would, for one, accept leading zeros.
  Json ParseNumber() {
    std::size_t start = at_;
    bool negative = Peek('-');
    if (negative) ++at_;
    if (Peek('0')) {
      ++at_;
      if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        Fail(start, "a number with a leading zero");
      }
    } else if (!SkipDigits()) {
      Fail(start, "expected digits in a number");
    }
    bool integral = true;
    if (Peek('.')) {
      ++at_;
      integral = false;
      if (!SkipDigits()) Fail(start, "expected digits after the decimal point");
    }
    if (Peek('e') || Peek('E')) {
      ++at_;
      // A fraction or an exponent makes the value a double even when it is whole: 1e3 and 2.0 do
      // not become integers.
      integral = false;
      if (Peek('+') || Peek('-')) ++at_;
      std::size_t digits_at = at_;
      if (!SkipDigits()) Fail(start, "expected digits in the exponent");
      // Leading zeros are dropped before counting, so 1e000005 has one exponent digit and passes,
      // while 1e100000 has six and is refused.
      std::string_view digits = text_.substr(digits_at, at_ - digits_at);
      while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
      if (digits.size() > kMaxExponentDigits) Fail(start, "an exponent out of range");
    }
    std::string_view token = text_.substr(start, at_ - start);
    const char* first = token.data();
    const char* last = token.data() + token.size();
    // Negative tokens are tried as int64 and the others as uint64, so the full range of both types
    // is exact. 18446744073709551615 still fits; one more falls through to the double conversion
    // below.
    if (integral) {
      if (negative) {
        std::int64_t value;
        if (std::from_chars(first, last, value).ec == std::errc()) return Json(value);
      } else {
        std::uint64_t value;
        if (std::from_chars(first, last, value).ec == std::errc()) return Json(value);
      }
      // Past 64 bits: kept as a double, like any other number too large for an integer.
    }
    double value;
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
      Fail(start, "a number out of the range of a double: " + std::string(token));
    }
    if (error != std::errc() || end != last) Fail(start, "expected a number");
    return Json(value);
  }

  // Returns whether there was at least one digit, which is how callers detect "-", "1." and "1e".
  bool SkipDigits() {
    std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // Views into the caller's memory: both the text and the file name must outlive the parser. The
  // parsed strings are copies, so the resulting Json does not depend on them.
  std::string_view text_;
  std::string_view file_;
  std::size_t at_ = 0;
};

// ---- Writer
// ---------------------------------------------------------------------------------------------------------

class Writer {
 public:
  // Keeps a reference to the style, which must outlive the writer.
  explicit Writer(const JsonStyle& style) : style_(style) {}

  // depth is the nesting level of this value and affects only indentation.
  void Write(const Json& json, int depth) {
    switch (json.GetKind()) {
      case Json::Kind::Null: out_ += "null"; return;
      case Json::Kind::Bool: out_ += json.AsBool() ? "true" : "false"; return;
      case Json::Kind::Int: out_ += std::to_string(json.AsInt()); return;
      case Json::Kind::Uint: out_ += std::to_string(json.AsUint()); return;
      case Json::Kind::Double: WriteDouble(json.AsDouble()); return;
      case Json::Kind::String: WriteString(json.AsString()); return;
      case Json::Kind::Array: WriteArray(json.AsArray(), depth); return;
      case Json::Kind::Object: WriteObject(json.AsObject(), depth); return;
    }
  }

  // Moves the buffer out, so this is the last call on a writer.
  std::string Take() { return std::move(out_); }

 private:
  void WriteDouble(double value) {
    if (!std::isfinite(value)) {
      if (!style_.non_finite_as_strings) {
        throw std::domain_error(
            "JSON cannot hold NaN or an infinity; the writer was not asked to spell them");
      }
      // Spelled as quoted strings, since JSON has no such numbers. The parser gives them back as
      // strings, and turning them into numbers is up to whoever reads the value.
      out_ += std::isnan(value) ? "\"NaN\"" : value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
      return;
    }
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room and its error needs no test.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);  // shortest round trip
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out_ += text;
    // Keeps a double a double when read back: 1.0 is printed as "1", which would parse as an
    // integer, so it becomes "1.0". Text such as "1e+30" already has an exponent and is left
    // alone.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }

  // Length of the well-formed UTF-8 sequence at `at` (no overlongs, surrogates or code points past
  // U+10FFFF), or 0.
  static std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // The same rules as the parser's CopyUtf8, but bad input gives 0 instead of an error so that
    // the caller can replace it. Keep the two in step, or the writer could pass text that the
    // parser refuses.
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || lead == 0xc0 || lead == 0xc1 || at + length > text.size()) return 0;
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      unsigned char next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return 0;
      code = (code << 6) | (next & 0x3f);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
  }

  void WriteString(std::string_view text) {
    out_ += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      // With the option off, bytes of 0x80 and up reach the default case below and are written as
      // they are, valid or not.
      if (style_.replace_invalid_utf8 && static_cast<unsigned char>(c) >= 0x80) {
        std::size_t length = Utf8Length(text, i);
        if (length == 0) {
          // U+FFFD in UTF-8. It stands for one bad byte and the scan goes on with the next, so c3
          // followed by "(" gives the replacement character and then "(".
          out_ += "\xef\xbf\xbd";
        } else {
          out_.append(text.substr(i, length));
          // The loop adds the remaining one.
          i += length - 1;
        }
        continue;
      }
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            out_ += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  void NewLine(int depth) {
    // With no indent everything stays on one line, and WriteObject drops the space after the colon
    // as well.
    if (style_.indent <= 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth * style_.indent), ' ');
  }

  void WriteArray(const Json::Array& items, int depth) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      NewLine(depth + 1);
      Write(items[i], depth + 1);
    }
    // Puts the closing bracket on its own line at the parent's indent. An empty array skips this
    // and is written as [].
    if (!items.empty()) NewLine(depth);
    out_ += ']';
  }

  void WriteObject(const Json::Object& members, int depth) {
    out_ += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (i > 0) out_ += ',';
      NewLine(depth + 1);
      WriteString(members[i].first);
      out_ += style_.indent > 0 ? ": " : ":";
      Write(members[i].second, depth + 1);
    }
    if (!members.empty()) NewLine(depth);
    out_ += '}';
  }

  const JsonStyle& style_;
  std::string out_;
};

}  // namespace

// The file name is used for error messages; nothing is opened here.
Json ParseJson(std::string_view text, std::string_view file_name) {
  return Parser(text, file_name).ParseDocument();
}

std::string WriteJsonText(const Json& json, const JsonStyle& style) {
  Writer writer(style);
  writer.Write(json, 0);
  return writer.Take();
}

// A missing file, a failed read and malformed text all surface as ContentError. An empty file
// passes both stream checks and then fails in the parser at 1:1, where a value was expected.
Json LoadJsonFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(path, "opening", "the file is missing or cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw ContentError(path, "reading", "the file cannot be read");
  // The temporary string lives until ParseJson returns, which is as long as the parser's views
  // need it.
  return ParseJson(text.str(), path);
}

// False means the file could not be written. A value that cannot be written as JSON, such as NaN
// under a style that does not spell it, throws std::domain_error instead.
bool SaveJsonFile(const std::string& path, const Json& json, const JsonStyle& style) {
  const std::filesystem::path file(path);
  std::error_code error;
  // The error_code overload keeps a failure here from throwing. Its result is not examined; what
  // decides the return value is the write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // The whole text is built before the file is touched, so an exception while formatting leaves an
  // existing file as it was.
  const std::string text = WriteJsonText(json, style) + '\n';
  try {
    WriteFileAtomically(path, text);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

}  // namespace ember
