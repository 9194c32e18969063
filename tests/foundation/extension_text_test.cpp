/*
 * Checks the conversions between game values and the text shown for them: times, masks, ratios,
 * inline glyph tags, parsed words and coloured descriptions. Most are plain functions tested
 * without an engine. The description tests use a fixture that loads tier names, selects a locale
 * and sets the colours first, because the formatter looks up tier names and colours that its
 * callers do not pass in.
 */
#include "foundation/extension_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

TEST(Conversions, TimesMasksAndRatios) {
  // Part seconds round up, so 0.2 shows as 00:01 and 65.2 as 01:06. Minutes do not roll over into
  // hours: 6000 seconds are 100:00.
  const std::pair<float, const char*> times[] = {
      {0.2f, "00:01"}, {125, "02:05"}, {6000, "100:00"}, {65.2f, "01:06"}, {3600, "60:00"}};
  for (auto [seconds, text] : times) EXPECT_EQ(FormatTimeMS(seconds), text) << seconds;
  EXPECT_EQ(ConvertFloatToTimeSpan(1.25f).TotalMilliseconds(), 1250);
  // -1.6 milliseconds round to the nearest whole, -2, where cutting off the fraction would give
  // -1.
  EXPECT_EQ(ConvertFloatToTimeSpan(-0.0016f).TotalMilliseconds(), -2);
  EXPECT_EQ(Pow3(0), 1);
  // A negative exponent gives 1, the same as exponent 0, and not a fraction.
  EXPECT_EQ(Pow3(-2), 1);
  EXPECT_EQ(Pow3(4), 81);
  EXPECT_EQ(CountBitsFallback(BuildOrbMask(true, false, true)), 2);
  EXPECT_EQ(ToMask(ElementType::Fire), 4);
  EXPECT_EQ(ToMask(ElementType::None), 0);
  EXPECT_EQ(ToEssenceElementType(ElementType::Wind), EssenceElementType::Fire);
  EXPECT_EQ(ToEssenceElementType(ElementType::Ice), EssenceElementType::Ice);
  EXPECT_EQ(GetNavigationFromGameMode(EGamePlayMode::Campaign), ENavigation::None);
  EXPECT_EQ(GetNavigationFromGameMode(EGamePlayMode::GoldenDwarfWarehouse), ENavigation::Golden);
  EXPECT_EQ(ToRichTextTag(EResourceType::HeroPiece), "");
  EXPECT_EQ(ToRichTextTag(EResourceType::Gem), "<sprite index=3>");
  EXPECT_EQ(ToRichTextTag(EInGameResourceType::Spirit), "<sprite=10>");
  // A zero maximum gives 0 instead of a division by zero. Below, a negative value is held at 0 and
  // a value above its maximum at 1.
  EXPECT_FLOAT_EQ(SafeRatio01(BigNumber(5), BigNumber(0)), 0);
  EXPECT_FLOAT_EQ(SafeRatio01(BigNumber(-5), BigNumber(10)), 0);
  EXPECT_FLOAT_EQ(SafeRatio01(BigNumber(1.5, 1), BigNumber(3, 1)), 0.5f);
  EXPECT_FLOAT_EQ(SafeRatio01(BigNumber(3, 2), BigNumber(3, 1)), 1);
  // Two equal points have no direction. The result must be a zero vector, as dividing by a length
  // of zero would give NaN and fail this comparison.
  EXPECT_EQ(GetDirection({1, 1}, {1, 1}), (ember::Vec2{0, 0}));
}

// "<sprite index=N>" and "<sprite=N>" name the same glyph N: no two resources may share one.
TEST(Conversions, EveryResourceShowsItsOwnInlineGlyph) {
  std::map<int, std::string> owners;
  // Records the first owner of each glyph. emplace leaves an existing entry alone, so on a clash
  // the message can name both resources.
  auto claim = [&owners](std::string_view tag, const std::string& owner) {
    // A resource may have no glyph, as HeroPiece above, and then claims nothing.
    if (tag.empty()) return;
    const std::size_t digits = tag.find_first_of("0123456789");
    ASSERT_NE(digits, std::string_view::npos) << tag;
    // stoi stops at the closing bracket, so the same code reads both tag forms.
    const int glyph = std::stoi(std::string(tag.substr(digits)));
    auto [at, fresh] = owners.emplace(glyph, owner);
    EXPECT_TRUE(fresh) << owner << " and " << at->second << " share glyph " << glyph;
  };
  // Walks the enum by number up to PassExp, so a resource numbered after it would not be checked
  // here.
  for (int type = 0; type <= static_cast<int>(EResourceType::PassExp); ++type)
    claim(ToRichTextTag(static_cast<EResourceType>(type)), "resource " + std::to_string(type));
  claim(ToRichTextTag(EInGameResourceType::Coin), "run coin");
  claim(ToRichTextTag(EInGameResourceType::Spirit), "spirit");
  EXPECT_EQ(owners.at(10), "spirit");
  EXPECT_EQ(ToRichTextTag(EResourceType::Potion), "<sprite index=11>");
}

TEST(Conversions, WordsAndTexts) {
  for (const char* yes : {"yes", "Y", "1", "\u2713", "x", "12", " TRUE "})
    EXPECT_TRUE(ConvertStringToBool(yes)) << yes;
  // The second argument is true, so a false result cannot be a mere echo of it: even "maybe" and
  // blanks read as false.
  for (const char* no : {"no", "0", "-", "  ", "maybe", "FALSE"})
    EXPECT_FALSE(ConvertStringToBool(no, true)) << no;
  EXPECT_EQ(StringToIntList("1,, 2,x,-3", ","), (std::vector<int>{1, 2, -3}));
  EXPECT_EQ(RemoveString("a-b-c", "-"), "abc");
  EXPECT_EQ(ConvertStringToArtifactType("DaGgEr"), EArtifactType::Dagger);
  EXPECT_EQ(ConvertStringToArtifactType("hand"), EArtifactType::Hand);
  // Case is ignored, but the whole name has to match, and "None" is refused too. The message
  // repeats the text as it was given.
  for (const char* wrong : {"Daggers", "None", ""}) {
    try {
      ConvertStringToArtifactType(wrong);
      FAIL() << wrong;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), "Unknown ArtifactType: " + std::string(wrong));
    }
  }
  // Removes spaces but keeps the tab.
  EXPECT_EQ(RemoveSpaces("Goblin Archer\t1"), "GoblinArcher\t1");
  EXPECT_EQ(ToReadableName("HeroTier"), "Hero Tier");
  // A space goes before each capital after the first, so an abbreviation is pulled apart.
  EXPECT_EQ(ToReadableName("UIHome"), "U I Home");
}

TEST(Conversions, ElementMasksSkipNoneAndWarnOnUnknownNames) {
  EXPECT_EQ(static_cast<int>(ParseElementMask("Fire|Ice", "|")), 260);
  EXPECT_EQ(ParseElementMask("None", "|"), EElementMask::None);
  EXPECT_EQ(ParseElementMask("Fire|Lava", "|"), EElementMask::Fire);  // a warning, not an error
}

class Descriptions : public ::testing::Test {
 protected:
  Descriptions() {
    StringTables& tables = StringTables::Of(engine);
    // Each row holds the key and then the English, Japanese, Vietnamese and Korean text, separated
    // by tabs. The literals are joined by the compiler, so a break inside a name needs its space
    // kept at the end of the piece.
    tables.LoadTable(
        "HeroTier",
        "Common\tCommon\tコモン\tThường\t일반\nRare\tRare\tレア\tHiếm\t레어\nEpic\tEpic\tエピック\tSử "
        "thi\t에픽\nLegend\tLegend\tレジェンド\tHuyền thoại\t전설\nMythic\tMythic\tミシック\tThần "
        "thoại\t신화\n",
        "HeroTier.tsv");
    tables.SelectLocale("en-US");
    DescriptionColors colors;
    colors.buff = "00FF00";
    // Index 3 is the value of HeroTier::Legend, so this colours the Legend tier.
    colors.tier[3] = "FFD04A";
    SetDescriptionColors(colors);
  }
  ember::Engine engine;
};

TEST_F(Descriptions, NumbersAndTierNamesGetTheirColours) {
  // The signs next to the placeholder move inside the coloured part, so "+[x]%" turns into one
  // piece, "+5%".
  EXPECT_EQ(FormatTierDescription("Deal +[x]% more", 5), "Deal <color=#00FF00><b>+5%</b></color> more");
  // Tier names in brackets are found without regard to case. A bracketed word that is no tier
  // keeps its brackets.
  EXPECT_EQ(FormatTierDescription("Turns [LEGEND] heroes [wild]", 1),
            "Turns <color=#FFD04A><b>LEGEND</b></color> heroes [wild]");
  // Two values are given for three placeholders, and the one without a value stays in the text as
  // written.
  EXPECT_EQ(FormatDescription("{0} then %{1}% then {2}", std::vector<float>{3, 7}),
            "<color=#00FF00>3</color> then <color=#00FF00>%7%</color> then {2}");
  EXPECT_EQ(FormatDescription("+{0}", 5.3f), "<color=#00FF00>+5.3</color>")
      << "a float prints 7 digits at most";
  EXPECT_EQ(FormatTextThenColor(BigNumber(0), BigNumber(10), "x"), "x<color=#FF5D6C><b>0</b></color>/10");
}

}  // namespace
}  // namespace emberwall
