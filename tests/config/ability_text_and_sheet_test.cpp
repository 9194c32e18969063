/*
 * Pins how ability texts get their numbers and how sheet text becomes rows. The ability tests pair
 * a list of tokens with level grants from the helpers; CollectArguments answers one float per
 * token, in token order, and GetDescription puts such numbers into a string-table entry. The sheet
 * tests feed three CSV readers small literals, then drive an import run under a temporary log
 * sink.
 */
#include <gtest/gtest.h>

#include "config/hero_ability_description_global_data_config.h"
#include "config/sheet_import.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

// An ability's numbers, as the hero-ability layer describes them.
class BlastData final : public AbilityData {
 public:
  float damagePercent = 0;
  float slowPercent = 0;
  bool isEffectActive = false;
  float area = 0;           // the HealthPercent token reads it
  float healthPercent = 0;  // and the Area token this
  std::vector<std::shared_ptr<EffectData>> effects;
  DESCRIBE(BlastData, AbilityData, damagePercent, slowPercent, isEffectActive, area, healthPercent, effects)
};

// The flag only picks the grant's class; name and data are set alike. The result is a base
// pointer, so a test that needs the concrete class has to cast it back.
std::shared_ptr<LevelUnlockBehaviour> Grant(bool adding, int level, std::shared_ptr<BlastData> data) {
  if (adding) {
    auto behaviour = std::make_shared<AddDataAbilityHeroBehaviour>();
    behaviour->level = level;
    behaviour->abilityName = "blast";
    behaviour->abilityData = std::move(data);
    return behaviour;
  }
  auto behaviour = std::make_shared<ModifyDataAbilityHeroBehaviour>();
  behaviour->level = level;
  behaviour->abilityName = "blast";
  behaviour->abilityData = std::move(data);
  return behaviour;
}

std::shared_ptr<BlastData> Data(float damage_percent) {
  auto data = std::make_shared<BlastData>();
  data->damagePercent = damage_percent;
  return data;
}

TEST(AbilityTexts, ValuesAddModifyAndRespectTheLevel) {
  HeroAbilityGenericDescriptionBehaviour text;
  text.abilityName = "blast";
  text.tokens = {EAbilityStatToken::DamagePercent};
  // At level 4 the first two grants are open and add up, 10 + 15 = 25. The third waits for level
  // 5, where its 40 takes the place of the sum.
  LevelUnlockBehaviourList grants{Grant(true, 1, Data(10)), Grant(true, 2, Data(15)),
                                  Grant(false, 5, Data(40))};
  EXPECT_FLOAT_EQ(text.CollectArguments(4, grants)[0], 25);
  EXPECT_FLOAT_EQ(text.CollectArguments(5, grants)[0], 40) << "a modifying grant replaces the sum";
  LevelUnlockBehaviourList other{Grant(true, 1, Data(10))};
  // The cast is valid because Grant(true, ...) made this very class. Level 9 is past the grant's
  // level 1, so only the name can be the reason for the 0.
  static_cast<AddDataAbilityHeroBehaviour&>(*other[0]).abilityName = "frost";
  EXPECT_FLOAT_EQ(text.CollectArguments(9, other)[0], 0) << "another ability's grant is not read";
}

TEST(AbilityTexts, PercentsFlagsCrossedNamesAndEffects) {
  auto data = Data(0.5f);
  data->slowPercent = 30;
  data->isEffectActive = true;
  data->area = 7;
  data->healthPercent = 3;
  auto effect = std::make_shared<EffectData>();
  effect->duration = 2.5f;
  data->effects.push_back(effect);
  HeroAbilityGenericDescriptionBehaviour text;
  text.abilityName = "blast";
  text.tokens = {EAbilityStatToken::DamagePercent,  EAbilityStatToken::SlowPercentage,
                 EAbilityStatToken::IsEffectActive, EAbilityStatToken::HealthPercent,
                 EAbilityStatToken::Area,           EAbilityStatToken::Duration,
                 EAbilityStatToken::Damage};
  // Traced by token: the fraction 0.5 becomes 50, 30 stays 30, true becomes 1, the crossed names
  // give 7 and 3, the effect supplies 2.5, and Damage, for which BlastData has no field, gives 0.
  std::vector<float> args = text.CollectArguments(1, {Grant(false, 1, data)});
  EXPECT_EQ(args, (std::vector<float>{50, 30, 1, 7, 3, 2.5f, 0}));
}

TEST(AbilityTexts, PlaceholdersAreColouredAndFilled) {
  EXPECT_EQ(HeroAbilityDescriptionBehaviour::FormatWithColoredPlaceholders("Deals {0}% twice: {0}", {1.5f}),
            "Deals <color=#FFFFFF>1.5</color>% twice: <color=#FFFFFF>1.5</color>");
  EXPECT_EQ(HeroAbilityDescriptionBehaviour::FormatWithColoredPlaceholders("{0:F1} and {1}", {2, 100}),
            "2.0 and <color=#FFFFFF>100</color>")
      << "a suffixed placeholder is formatted, not coloured";

  HeroAbilityGenericDescriptionBehaviour text;
  text.abilityName = "blast";
  text.descriptionKey = "blast_desc";
  text.tokens = {EAbilityStatToken::DamagePercent};
  ember::Engine engine;
  StringTables& strings = StringTables::Current();
  strings.LoadTable("HeroAbilityDescription",
                    "key\ten-US\tja-JP\tvi-VN\tko-KR\nblast_desc\tHits for {0}%\t{0}%\t{0}%\t{0}%\n",
                    "HeroAbilityDescription.tsv");
  ASSERT_TRUE(strings.SelectLocale("en-US"));
  // A damagePercent of 1.0 still counts as a fraction and prints as 100, while the 10 and 15 of
  // the first test are taken as they stand.
  EXPECT_EQ(text.GetDescription(1, {Grant(false, 1, Data(1.0f))}), "Hits for <color=#FFFFFF>100</color>%");

  auto unlock = [](int level) {
    auto behaviour = std::make_shared<UnlockAbilityBehaviour>();
    behaviour->level = level;
    behaviour->abilityName = "blast";
    return behaviour;
  };
  // The answer is 3 although the entry with 10 comes first, and the null entry is stepped over.
  // With no entries the answer is -1, not 0.
  EXPECT_EQ(text.GetUnlockLevelForAbility({unlock(10), nullptr, unlock(3)}), 3);
  EXPECT_EQ(text.GetUnlockLevelForAbility({}), -1);
}

TEST(SheetImport, ReadersParseHeadersValuesAndQuotes) {
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("a,b").empty());
  // Line ends may be mixed, and a quoted header loses its quotes. Each cell takes the type its
  // text allows: 12 an int, 1.5 a float, abc a string.
  auto rows = CSVReader::Read("\"Level\",Key,Name\r\n12,1.5,abc\n,,\n3\n");
  ASSERT_EQ(rows.size(), 2u) << "a line of only commas is skipped";
  EXPECT_EQ(std::get<int>(rows[0]["Level"]), 12);
  EXPECT_FLOAT_EQ(std::get<float>(rows[0]["Key"]), 1.5f);
  EXPECT_EQ(std::get<std::string>(rows[0]["Name"]), "abc");
  EXPECT_EQ(rows[1].size(), 1u) << "a short line gives fewer keys";

  // A comma inside quotes does not split the cell, and a backslash is dropped from the text.
  auto text = CSVReader::ReadStringData("A,B\n\"quoted, value\",back\\slash");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0]["A"], "quoted, value");
  EXPECT_EQ(text[0]["B"], "backslash");

  // Inside quotes a doubled quote stands for one and a line break belongs to the cell, so this is
  // a single row.
  auto quoted = CSVReader::Read2Col("Id,Text\r\n1,\"one, \"\"two\"\"\nthree\"\n");
  ASSERT_EQ(quoted.size(), 1u);
  EXPECT_EQ(quoted[0]["Text"], "one, \"two\"\nthree");

  EXPECT_EQ(ImportSheet::CsvAddress("https://sheets.example/d/abc", "  Hero Stats "),
            "https://sheets.example/d/abc/gviz/tq?tqx=out:csv&sheet=Hero%20Stats&headers=1");
}

TEST(SheetImport, TheRunImportsLoadableTargetsAndWarnsOfOthers) {
  struct Counting final : ISheetLoadable {
    std::string_view SheetLoadName() const override { return "CountingTable"; }
    void LoadDataFromSheetAsync() override { ++loads; }
    int loads = 0;
  } table;
  std::vector<std::string> warnings;
  ember::LogSink saved = ember::CurrentLogSink();
  // The sink is replaced for the run only and put back before the expectations. The saved
  // exception handler stays in use meanwhile.
  ember::SetLogSink({.line =
                         [&](ember::LogLevel level, std::string_view text) {
                           if (level == ember::LogLevel::Warning) warnings.emplace_back(text);
                         },
                     .exception = saved.exception});
  SheetDataLoadManager manager;
  // The first two targets are both null and differ in the flag: with true the target is passed
  // over silently, with false it is warned about by name.
  manager.loadTargets = {
      {"Gone", nullptr, true}, {"PlainAsset", nullptr, false}, {"CountingTable", &table, false}};
  manager.LoadData();
  ember::SetLogSink(saved);
  EXPECT_EQ(table.loads, 1);
  EXPECT_EQ(warnings, std::vector<std::string>{"PlainAsset does not implement ISheetLoadable."});
}

}  // namespace
}  // namespace emberwall
