/*
 * Checks the ability text that the hero info screen puts together from a base description and the
 * star upgrades reached so far. A stub behaviour supplies the base sentence, a string table holds
 * the upgrade sentences, and hand-made star rows join the two by ability key. The builder is
 * called as a static function, so no screen is opened.
 */
#include "battle/ui/canvas_hero_in_game_info.h"

#include <gtest/gtest.h>

#include "config/hero_ability_description_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "engine/core/engine.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

class FixedText final : public HeroAbilityDescriptionBehaviour {
 public:
  // The wording changes at level 5, so the cases can tell that the level is passed through to the
  // behaviour.
  std::string GetDescription(int level, const LevelUnlockBehaviourList&) const override {
    return level >= 5 ? "Slashes twice." : "Slashes.";
  }
};

HeroStarInfoData Line(int star, std::string ability, std::string key) {
  HeroStarInfoData line;
  line.heroId = "blaze_blade";
  line.requestValue = star;
  line.keyAbility = std::move(ability);
  line.keyDescription = std::move(key);
  return line;
}

TEST(CanvasHeroInGameInfoAbility, AddsTheReachedStarUpgradesOfThatAbilityInStarOrder) {
  ember::Engine engine;
  StringTables::Of(engine).LoadTable(
      "HeroAbilityStarUpgrade",
      "key\ten-US\tja-JP\tvi-VN\tko-KR\n"
      "Star1\tBurns <color=>longer</color>\ta\ta\ta\n"
      "Star3\tOne more <color=>blade</color> and <color=>edge</color>\tb\tb\tb\n"
      "Star5\tSets the field alight\tc\tc\tc\n"
      "Other\tNot this ability\td\td\td\n",
      "HeroAbilityStarUpgrade.tsv");
  // Only the en-US column holds real sentences; another locale would yield single letters and fail
  // the comparison.
  StringTables::Of(engine).SelectLocale("en-US");
  FixedText behaviour;
  behaviour.descriptionKey = "Slash";
  HeroStarInfoDataConfig stars;
  // Star 3 stands before star 1 on purpose, so the builder has to sort. The Guard row must be left
  // out even when star 2 is reached.
  stars.starInfoDataList = {Line(3, "Slash", "Star3"), Line(1, "Slash", "Star1"), Line(2, "Guard", "Other"),
                            Line(5, "Slash", "Star5"), Line(2, "Slash", "")};
  struct Case {
    int level, star;
    const HeroStarInfoDataConfig* info;
    std::string text;
  };
  // Star 2 reaches only Star1, and star 3 adds Star3 with both of its colour tags filled.
  const Case cases[] = {
      {1, 0, &stars, "Slashes."},
      {1, 2, &stars, "Slashes.\nBurns <color=#ABCDEF>longer</color>"},
      {5, 3, &stars,
       "Slashes twice.\nBurns <color=#ABCDEF>longer</color>\n"
       "One more <color=#ABCDEF>blade</color> and <color=#ABCDEF>edge</color>"},
      {1, 9, nullptr, "Slashes."},  // a hero without star lines
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CanvasHeroInGameInfo::GetAbilityDescription(behaviour, test.level, test.star, {}, test.info,
                                                          "ABCDEF"),
              test.text)
        << "star " << test.star;
  }
}

}  // namespace
}  // namespace emberwall
