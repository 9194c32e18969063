/*
 * Pins the JSON parser, the writer and the file functions built on them. Parsing tests look at the
 * position and wording of errors, at the nesting limit and at which number kind a literal becomes.
 * Writing tests compare exact text and then often parse it again, so the two halves must agree.
 * The last test covers saving through a temporary file, where a failure must leave the earlier
 * file readable.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/error.h"
#include "support/temp_path.h"

namespace ember {
namespace {

// Throws the parsed value away and keeps only the message. Another exception type would escape and
// fail the test.
std::string ErrorOf(std::string_view text) {
  try {
    ParseJson(text, "rows.json");
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Json, MalformedInputIsAnErrorWithLineAndColumn) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  // Positions are line:column, both from 1, and point at the offending character: in [1, 2,] that
  // is the bracket in column 7. A string that never ends points at its opening quote instead.
  // Columns count characters, so after two two-byte letters the x is in column 8, where counting
  // bytes would give 10.
  const Case cases[] = {
      {"", "rows.json: 1:1: expected a value, found the end of the file"},
      {"{\"a\": 1,}", "rows.json: 1:9: expected a member after ',' (no trailing commas)"},
      {"[1, 2,]", "rows.json: 1:7: expected a value after ',' (no trailing commas)"},
      {"{\n  \"a\": 1,\n  \"a\": 2\n}", "rows.json: 3:3: duplicate key \"a\""},
      {"// note\n{}", "rows.json: 1:1: expected a value, found '/'"},
      {"{\"a\" 1}", "rows.json: 1:6: expected ':' after the member name, found '1'"},
      {"[01]", "rows.json: 1:2: a number with a leading zero"},
      {"[1.]", "rows.json: 1:2: expected digits after the decimal point"},
      {"\"tab\there\"", "rows.json: 1:5: a control character in a string (write it as an escape)"},
      {"\"\\x\"", "rows.json: 1:2: an unknown escape \\x"},
      {"\"\\ud800\"", "rows.json: 1:2: a high surrogate with no low surrogate after it"},
      {"\"caf\xc3\"", "rows.json: 1:5: invalid UTF-8"},
      {"\"\xc0\xaf\"", "rows.json: 1:2: invalid UTF-8"},      // an overlong '/'
      {"\"\xed\xa0\x80\"", "rows.json: 1:2: invalid UTF-8"},  // an encoded surrogate
      {"[\"\xc3\xa9\xc3\xa9\", x]",
       "rows.json: 1:8: expected a value, found 'x'"},  // columns count characters
      {"{} {}", "rows.json: 1:4: expected the end of the file after the value"},
      {"[tru]", "rows.json: 1:2: expected a value, found 't'"},
      {"\"open", "rows.json: 1:1: a string that never ends"},
      {"[1e99999999999]", "rows.json: 1:2: an exponent out of range"},
      {"[1e400]", "rows.json: 1:2: a number out of the range of a double: 1e400"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(Json, DeepNestingIsRefusedInsteadOfOverflowingTheStack) {
  // Column 201 is the first bracket past the limit, so parsing stops there without looking at the
  // other brackets.
  std::string bomb(100000, '[');
  EXPECT_EQ(ErrorOf(bomb), "rows.json: 1:201: nesting deeper than 200 levels");
  // Exactly 200 levels still parse, which fixes the limit as inclusive.
  std::string deep = std::string(200, '[') + std::string(200, ']');
  EXPECT_NO_THROW(ParseJson(deep, "deep.json"));
}

TEST(Json, IntegersStayExactAndDoublesRoundTrip) {
  // The literal's form decides the kind. 1.0 stays a double although it is whole, max fits only an
  // unsigned 64-bit integer, and big fits neither integer type and so becomes a double.
  Json parsed = ParseJson(
      R"({"ticks": 638400000000000123, "max": 18446744073709551615, "min": -9223372036854775808,)"
      R"( "tenth": 0.1, "one": 1.0, "huge": 1e300, "tiny": 5e-324, "big": 123456789012345678901234})",
      "save.json");
  EXPECT_EQ(parsed.Find("ticks")->AsInt(), 638400000000000123);
  EXPECT_EQ(parsed.Find("max")->AsUint(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(parsed.Find("min")->AsInt(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(parsed.Find("one")->GetKind(), Json::Kind::Double);
  EXPECT_EQ(parsed.Find("big")->GetKind(), Json::Kind::Double);
  std::string text = WriteJsonText(parsed);
  // Doubles are written with just enough digits to read back the same, so 0.1 stays short while
  // big shows the rounding it took when it was parsed.
  EXPECT_EQ(text, R"({"ticks":638400000000000123,"max":18446744073709551615,"min":-9223372036854775808,)"
                  R"("tenth":0.1,"one":1.0,"huge":1e+300,"tiny":5e-324,"big":1.2345678901234569e+23})");
  EXPECT_EQ(ParseJson(text, "again.json"), parsed);
}

TEST(Json, ObjectsKeepTheirKeyOrderAndTheWriterIndents) {
  Json json;
  json.Set("zeta", 1);
  json.Set("alpha", Json::Array{Json(true), Json(), Json("a\"b\n\x01")});
  json.Set("mid", Json::MakeObject());
  // Replacing a value must not move its key to the end, or files would reorder whenever a setting
  // changes.
  json.Set("zeta", 2);  // keeps its place
  EXPECT_EQ(WriteJsonText(json), R"({"zeta":2,"alpha":[true,null,"a\"b\n\u0001"],"mid":{}})");
  // Empty objects stay on one line even when indenting.
  EXPECT_EQ(WriteJsonText(json, {.indent = 2}),
            "{\n  \"zeta\": 2,\n  \"alpha\": [\n    true,\n    null,\n    \"a\\\"b\\n\\u0001\"\n  ],\n"
            "  \"mid\": {}\n}");
  Json unicode = ParseJson(R"(["\u00e9\ud83d\ude00", "日本"])", "u.json");
  EXPECT_EQ(unicode.AsArray()[0].AsString(), "\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(ParseJson(WriteJsonText(unicode), "u.json"), unicode);
}

TEST(Json, NonFiniteNumbersAreWrittenAsStringsOnlyWhenAsked) {
  Json json = Json::Array{Json(std::nan("")), Json(std::numeric_limits<double>::infinity()),
                          Json(-std::numeric_limits<double>::infinity())};
  // JSON has no literal for these values, so writing them is an error unless the caller accepts
  // strings in their place.
  EXPECT_THROW(WriteJsonText(json), std::domain_error);
  EXPECT_EQ(WriteJsonText(json, {.non_finite_as_strings = true}), R"(["NaN","Infinity","-Infinity"])");
}

TEST(Json, ASavedFileReadsBackAndAFailedSaveKeepsTheOldOne) {
  const ember::testing::TempFolder scratch("json_save");
  // Not created here: the save has to make the missing folder itself.
  const std::filesystem::path folder = scratch / "inner";
  const std::string file = (folder / "prefs.json").string();
  ASSERT_TRUE(SaveJsonFile(file, Json::Object{{"volume", 3}}, {.indent = 2}));
  EXPECT_EQ(LoadJsonFile(file), Json(Json::Object{{"volume", 3}})) << "its folder was made";
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

  // A directory under the temporary name stops the save before it reaches prefs.json, which is why
  // the volume is still 3 afterwards and not 9.
  std::filesystem::create_directory(file + ".tmp");  // nothing can be written beside it now
  EXPECT_FALSE(SaveJsonFile(file, Json::Object{{"volume", 9}}));
  EXPECT_EQ(LoadJsonFile(file), Json(Json::Object{{"volume", 3}}));
}

}  // namespace
}  // namespace ember
