/*
 * Pins how described structs turn into JSON and back, and how single values are read from
 * attribute text. Most tests build a context that holds the source name and the reading rules,
 * parse a short JSON literal, read it into a struct and compare fields or the exact error text.
 * Writing goes the other way through a WriteContext, and the round-trip tests feed the written
 * JSON back into a fresh struct. The structs below give the tests one member for each supported
 * kind, and the strictness, null, list and enum rules are switched on the context, not on the
 * types.
 */
#include "engine/data/codecs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "engine/data/json.h"
#include "support/temp_path.h"

namespace ember {

// Values run Common 0, Rare 5, Epic 6, Legend 12. The gaps matter: a number such as 7 lies inside
// the range but belongs to no member, so a range check alone would accept it.
EMBER_ENUM(Rarity, Common, Rare = 5, Epic, Legend = Epic * 2)

namespace {

struct Reward {
  std::string item;
  long long amount = 0;
  DESCRIBE(Reward, void, item, amount)
};

// A polymorphic family, as the save's resources are.
struct Resource : Record {
  int count = 0;
  DESCRIBE(Resource, void, count)
};
struct Gold final : Resource {
  bool premium = false;
  DESCRIBE(Gold, Resource, premium)
};
struct HeroPiece final : Resource {
  std::string hero;
  DESCRIBE(HeroPiece, Resource, hero)
};
// Shares the Record base with Gold and HeroPiece but does not derive from Resource, so a "$type"
// naming it must be refused where a Resource is expected.
struct Unrelated final : Record {
  int x = 0;
  DESCRIBE(Unrelated, void, x)
};

// One member for each kind a codec handles. The order of the DESCRIBE list is also the order in
// which the fields are written, and the round-trip test compares that text exactly, so moving a
// name there breaks it.
struct TableRow {
  int id = 0;
  unsigned level = 1;
  long long ticks = 0;
  float speed = 0;
  double chance = 0;
  bool boss = false;
  std::string name;
  Vec2 size{0, 0};
  Color tint;
  Rarity rarity = Rarity::Common;
  std::vector<Reward> rewards;
  std::optional<int> limit;
  std::map<std::string, int> costs;
  std::shared_ptr<Resource> prize;
  Property<int> stars;
  DESCRIBE(TableRow, void, id, level, ticks, speed, chance, boss, name, size, tint, rarity, rewards, limit,
           costs, prize, stars)
};

// Reads into a throwaway value and hands back the message. The context comes by value, so a
// caller's settings apply without its own context being changed by a read that stops halfway. Any
// exception other than ContentError escapes and fails the test.
template <typename T>
std::string ReadError(std::string_view json_text, ReadContext context = ReadContext("rows.json")) {
  T value{};
  try {
    ReadJson(ParseJson(json_text, "rows.json"), value, context);
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

// More fields than any fixed-length macro list would take, and a value computed from them.
struct Wide {
  // 45 integers, which with last and watched make 47 described fields.
  int f01 = 0, f02 = 0, f03 = 0, f04 = 0, f05 = 0, f06 = 0, f07 = 0, f08 = 0, f09 = 0, f10 = 0, f11 = 0,
      f12 = 0, f13 = 0, f14 = 0, f15 = 0, f16 = 0, f17 = 0, f18 = 0, f19 = 0, f20 = 0, f21 = 0, f22 = 0,
      f23 = 0, f24 = 0, f25 = 0, f26 = 0, f27 = 0, f28 = 0, f29 = 0, f30 = 0, f31 = 0, f32 = 0, f33 = 0,
      f34 = 0, f35 = 0, f36 = 0, f37 = 0, f38 = 0, f39 = 0, f40 = 0, f41 = 0, f42 = 0, f43 = 0, f44 = 0,
      f45 = 0;
  std::string last;
  Property<int> watched;
  int Total() const { return f01 + f45; }
  // Total is a function of two fields, so it goes to the list of computed values instead of the
  // fields: it is written out but has no storage to read into.
  static void DescribeMore(TypeInfo& info) { info.computed.push_back(EMBER_COMPUTED(Wide, Total)); }
  DESCRIBE(Wide, void, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
           f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37,
           f38, f39, f40, f41, f42, f43, f44, f45, last, watched)
};

TEST(Codecs, ARecordTakesAnyNumberOfFieldsAndWritesItsComputedValues) {
  const TypeInfo& type = Wide::StaticType();
  // 45 numbered fields plus last and watched. Total is not counted, because computed values are
  // kept in a separate list.
  ASSERT_EQ(type.fields.size(), 47u);
  EXPECT_EQ(type.fields[0].name, "f01");
  EXPECT_EQ(type.fields[44].name, "f45");
  EXPECT_EQ(type.fields[46].name, "watched");
  Wide wide;
  // A default context refuses unknown fields, which is what makes "Total" in the text below a real
  // check: it must be recognised as computed, not reported as unknown.
  ReadContext strict("wide.json");
  ReadJson(ParseJson(R"({"f01":1,"f45":45,"last":"end","watched":7,"Total":999})", "wide.json"), wide,
           strict);
  EXPECT_EQ(wide.f45, 45);
  EXPECT_EQ(wide.last, "end");
  EXPECT_EQ(wide.watched.Value(), 7);
  EXPECT_EQ(wide.Total(), 46) << "a computed value in the data is ignored, even by a strict reader";
  WriteContext plain;
  Json written = WriteJson(wide, plain);
  // Computed values follow the fields, so Total is the last member even though DESCRIBE ends with
  // watched.
  EXPECT_EQ(written.AsObject().back().first, "Total");
  EXPECT_EQ(written.Find("Total")->AsInt(), 46);
  EXPECT_EQ(written.Find("watched")->AsInt(), 7) << "a property is its plain value unless asked otherwise";
}

TEST(Codecs, ARecordOfEveryKindRoundTripsThroughJson) {
  // The ticks value is above 2^53, so any detour through a double would change its last digits.
  // The amount 5000000000 likewise does not fit in 32 bits.
  const char* text = R"({"id": 7, "level": 3, "ticks": 638400000000000123, "speed": 0.1, "chance": 0.25,
    "boss": true, "name": "Slime King", "size": [40, 80.5], "tint": "#ff7a3c80", "rarity": "Legend",
    "rewards": [{"item": "gem", "amount": 5000000000}], "limit": 3, "costs": {"gold": 10, "gem": 2},
    "prize": {"$type": "HeroPiece", "count": 4, "hero": "archer"}, "stars": 2})";
  TableRow row;
  ReadContext context("rows.json");
  ReadJson(ParseJson(text, "rows.json"), row, context);
  EXPECT_EQ(row.ticks, 638400000000000123);
  EXPECT_EQ(row.size, Vec2(40, 80.5f));
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is the opacity.
  EXPECT_EQ(row.tint, Color::Hex(0xff7a3c, 128 / 255.0f));
  EXPECT_EQ(row.rarity, Rarity::Legend);
  EXPECT_EQ(static_cast<int>(Rarity::Legend), 12);
  ASSERT_EQ(row.rewards.size(), 1u);
  EXPECT_EQ(row.rewards[0].amount, 5000000000);
  EXPECT_EQ(row.limit, 3);
  // The pointer is declared as Resource, so only "$type" can have led the reader to build the
  // derived class.
  ASSERT_TRUE(std::dynamic_pointer_cast<HeroPiece>(row.prize));
  EXPECT_EQ(std::static_pointer_cast<HeroPiece>(row.prize)->hero, "archer");
  EXPECT_EQ(row.stars.Value(), 2);

  WriteContext write;
  Json written = WriteJson(row, write);
  // The text differs from the input on purpose: 40 comes back as 40.0 because size holds floats,
  // and costs are sorted by key because std::map orders them, gem before gold. Speed stays 0.1,
  // not the longer digits that float has once widened to double.
  EXPECT_EQ(WriteJsonText(written),
            R"({"id":7,"level":3,"ticks":638400000000000123,"speed":0.1,"chance":0.25,"boss":true,)"
            R"("name":"Slime King","size":[40.0,80.5],"tint":"#ff7a3c80","rarity":"Legend",)"
            R"("rewards":[{"item":"gem","amount":5000000000}],"limit":3,"costs":{"gem":2,"gold":10},)"
            R"("prize":{"$type":"HeroPiece","count":4,"hero":"archer"},"stars":2})");
  TableRow again;
  ReadJson(written, again, context);
  // Compared as text because TableRow has no equality operator, and prize would compare by
  // address, which differs between the two rows.
  EXPECT_EQ(WriteJsonText(WriteJson(again, write)), WriteJsonText(written));
}

TEST(Codecs, BadValuesNameTheFileThePathAndWhatWasExpected) {
  struct Case {
    std::string_view json;
    std::string_view message;
  };
  // Paths grow from the outside in, so the second row's first reward gives [1].rewards[0]. Two
  // cases are easy to misread. Rarity 5 is the value of Rare, yet is refused because numbers for
  // enums are off by default. A "$type" that comes after another member is treated as an ordinary
  // field, so it must be first in its object.
  const Case cases[] = {
      {R"([{"id": "7"}])", "rows.json: [0].id: expected an integer, found the string \"7\""},
      {R"([{"id": 3000000000}])",
       "rows.json: [0].id: expected an integer from -2147483648 to 2147483647, found an integer 3000000000"},
      {R"([{"level": -1}])",
       "rows.json: [0].level: expected an integer from 0 to 4294967295, found an integer -1"},
      {R"([{"speed": 1e300}])",
       "rows.json: [0].speed: expected a number within the range of a float, found a number 1e+300"},
      {R"([{}, {"rewards": [{"item": "gem", "amuont": 1}]}])",
       "rows.json: [1].rewards[0].amuont: unknown field of Reward; its fields are item, amount"},
      {R"([{"rarity": "Mythic"}])",
       "rows.json: [0].rarity: expected one of Common, Rare, Epic, Legend, found 'Mythic'"},
      {R"([{"rarity": 5}])",
       "rows.json: [0].rarity: expected one of Common, Rare, Epic, Legend, found an integer 5"},
      {R"([{"size": [1]}])", "rows.json: [0].size: expected an array of two numbers [X, Y], found an array"},
      {R"([{"tint": "orange"}])",
       "rows.json: [0].tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\", found 'orange'"},
      {R"([{"boss": null}])", "rows.json: [0].boss: expected true or false, found null"},
      {R"([{"costs": {"gold": "x"}}])",
       "rows.json: [0].costs.gold: expected an integer, found the string \"x\""},
      {R"([{"prize": {"$type": "Unrelated", "x": 1}}])",
       "rows.json: [0].prize.$type: expected a kind of Resource (Gold, HeroPiece, Resource), found "
       "'Unrelated'"},
      {R"([{"prize": {"count": 1, "$type": "Gold"}}])",
       "rows.json: [0].prize.$type: unknown field of Resource; its fields are count"},
      {R"({"id": 1})", "rows.json: top level: expected an array, found an object"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError<std::vector<TableRow>>(c.json), c.message) << c.json;
}

TEST(Codecs, FloatsIntoIntegersRoundHalfToEvenAndSaturate) {
  struct Case {
    std::string_view json;
    int expected;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 1e30 is clamped to the largest
  // int, unlike the plain integer 3000000000 in the test above, which is an error: only numbers in
  // floating-point form are rounded and clamped.
  const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"1e30", 2147483647}, {"-1e30", -2147483648}};
  for (const Case& c : cases) {
    int value = 0;
    ReadContext context("x.json");
    ReadJson(ParseJson(c.json, "x.json"), value, context);
    EXPECT_EQ(value, c.expected) << c.json;
  }
  // Starts at 9 so that the 0 below must come from the read. An unsigned value clamps at its lower
  // end, and the text route follows the same rule as JSON.
  unsigned level = 9;
  ReadContext context("x.json");
  ReadText("-4.0", level, context);
  EXPECT_EQ(level, 0u);
}

TEST(Codecs, TheSaveReadsEnumsAsNumbersAndTypeNamesWithASuffix) {
  ReadContext context("save.json");
  context.enums_as_numbers = true;
  context.type_suffix = "GameScripts";
  TableRow row;
  // The number 6 selects Epic, and the suffix after the comma is dropped before Gold is looked up
  // among the kinds of Resource.
  ReadJson(
      ParseJson(R"({"rarity": 6, "prize": {"$type": "Gold, GameScripts", "premium": true}})", "save.json"),
      row, context);
  EXPECT_EQ(row.rarity, Rarity::Epic);
  ASSERT_TRUE(std::dynamic_pointer_cast<Gold>(row.prize));
  // With numbers switched on, names are no longer accepted: the two forms are alternatives, not a
  // fallback for each other.
  EXPECT_EQ(ReadError<TableRow>(R"({"rarity": "Epic"})", context),
            "save.json: rarity: expected the number of a member of Rarity, found the string \"Epic\"");
  // 7 falls between Epic at 6 and Legend at 12, so it must be refused instead of being cast to the
  // enum.
  EXPECT_EQ(ReadError<TableRow>(R"({"rarity": 7})", context),
            "save.json: rarity: expected the number of a member of Rarity, found an integer 7");

  // The writer needs the same two settings as the reader for the save to come back unchanged.
  WriteContext write{.enums_as_numbers = true, .type_suffix = "GameScripts"};
  Json json = WriteJson(row, write);
  EXPECT_EQ(*json.Find("rarity"), Json(6));
  EXPECT_EQ(WriteJsonText(*json.Find("prize")), R"({"$type":"Gold, GameScripts","count":0,"premium":true})");
  // The declared type of prize is Resource itself, so the reader can build it without being told
  // the class.
  row.prize = std::make_shared<Resource>();
  EXPECT_EQ(WriteJsonText(*WriteJson(row, write).Find("prize")), R"({"count":0})")
      << "an object of the declared class carries no $type";
}

TEST(Codecs, AReaderCanTellAbsentNullAndEmptyFieldsApart) {
  ReadContext context("save.json");
  // Each setting has a matching member in the text below: null for rewards, the unknown "later",
  // and "NAME" in the wrong case.
  context.null_keeps_value = true;
  context.skip_unknown_fields = true;
  context.match_case = false;
  std::map<std::string, Presence> seen;
  // Called with the described type and the field, so the type check keeps fields of other records
  // out of the map. The name is recorded as declared, which is why "NAME" is looked up as "name".
  context.observe = [&](const void*, const TypeInfo& type, const Field& field, Presence presence) {
    if (&type == &TableRow::StaticType()) seen[std::string(field.name)] = presence;
  };
  TableRow row;
  row.rewards.push_back({"kept", 1});
  row.prize = std::make_shared<Gold>();
  ReadJson(ParseJson(R"({"NAME": "", "rewards": null, "prize": null, "costs": {"a": 1}, "later": 5})",
                     "save.json"),
           row, context);
  EXPECT_EQ(seen["name"], Presence::Empty);
  EXPECT_EQ(seen["rewards"], Presence::Null);
  EXPECT_EQ(seen["prize"], Presence::Null);
  EXPECT_EQ(seen["costs"], Presence::Value);
  // The text never mentions limit, so the observer is also told about fields that the reader did
  // not meet.
  EXPECT_EQ(seen["limit"], Presence::Absent);
  EXPECT_EQ(row.rewards.size(), 1u) << "null for a list that cannot be null leaves it for the repair step";
  EXPECT_FALSE(row.prize) << "a pointer takes null";
}

TEST(Codecs, TemplateTextReadsEachKind) {
  TableRow row;
  ReadContext context("UI/Shop.xml", "line 4");
  auto set = [&](std::string_view field, std::string_view text) {
    const Field* found = TableRow::StaticType().FindField(field);
    context.PushMember(field);
    found->codec().from_text(found->access(&row), text, context);
    context.Pop();
  };
  set("size", "40 80");
  EXPECT_EQ(row.size, Vec2(40, 80));
  set("size", "2");
  // A single number fills both axes.
  EXPECT_EQ(row.size, Vec2(2, 2));
  set("rarity", "Rare");
  EXPECT_EQ(row.rarity, Rarity::Rare);
  set("boss", "true");
  set("limit", "12");
  EXPECT_EQ(row.limit, 12);
  set("rewards", R"([{"item": "gem", "amount": 2}])");
  // Lists and objects have no short text form here, so the attribute text is read as JSON.
  ASSERT_EQ(row.rewards.size(), 1u);
  set("prize", R"({"$type": "Gold", "count": 3})");
  EXPECT_EQ(row.prize->count, 3);
  try {
    set("size", "40 eighty");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_STREQ(
        error.what(),
        "UI/Shop.xml: line 4, size: expected two numbers \"X Y\" (or one for both), found '40 eighty'");
  }
  std::vector<Rarity> list;
  // A list of enum names may be written with commas alone, and blanks around a name are ignored.
  ReadText("Rare, Epic,Common", list, context);
  EXPECT_EQ(list, (std::vector<Rarity>{Rarity::Rare, Rarity::Epic, Rarity::Common}));
}

TEST(Codecs, TheSaveFillsWhatTheConstructorMadeAndAppendsToItsLists) {
  ReadContext context("save.json");
  context.lists_append = true;
  TableRow row;
  row.rewards.push_back({"starter", 1});
  // A second owner is kept so that the test can tell whether the same object was filled or a new
  // one put in its place.
  auto gold = std::make_shared<Gold>();
  row.prize = gold;
  ReadJson(
      ParseJson(R"({"rewards": [{"item": "gem"}], "prize": {"$type": "Gold", "count": 2}})", "save.json"),
      row, context);
  // One starter plus one gem. The order matters too: what was in the list keeps its index and new
  // items go to the end.
  ASSERT_EQ(row.rewards.size(), 2u);
  EXPECT_EQ(row.rewards[0].item, "starter");
  EXPECT_EQ(row.prize, gold) << "an object of the same class is filled, not replaced";
  EXPECT_EQ(gold->count, 2);
}

TEST(Codecs, ATableFileLoadsWholeOrNamesWhyNot) {
  const ember::testing::TempFolder folder("table_file");
  const std::filesystem::path path = folder / "rewards.json";
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // file is loaded.
  std::ofstream(path) << R"([{"item": "gem", "amount": 3}, {"item": "gold", "amount": "lots"}])";
  std::vector<Reward> rewards;
  try {
    LoadTableFile(path.string(), rewards);
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.what(), path.string() + ": [1].amount: expected an integer, found the string \"lots\"");
  }
  std::ofstream(path) << R"([{"item": "gem", "amount": 3}])";
  LoadTableFile(path.string(), rewards);
  // The failed load had a good first row. A size of 1 shows that neither that row nor a doubled
  // one is left in the list.
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].amount, 3);
  // A file that cannot be opened is reported with the same exception type as bad content, so
  // callers need one handler.
  EXPECT_THROW(LoadTableFile((path.parent_path() / "missing.json").string(), rewards), ContentError);
}

TEST(Codecs, NonFiniteNumbersReadFromStringsOnlyWhenAllowed) {
  double value = 0;
  ReadContext context("save.json");
  // The value is a JSON string, not a number, so by default it is a type error like any other
  // string given to a double.
  EXPECT_THROW(ReadJson(Json("NaN"), value, context), ContentError);
  context.non_finite_strings = true;
  ReadJson(Json("-Infinity"), value, context);
  EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace ember
