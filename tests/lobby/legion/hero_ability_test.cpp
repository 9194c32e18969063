// A hero's ability cells on the legion fixture: squire's Cleave unlocks at star 3 and is improved at stars 1
// and 4; its normal attack has no unlock and is never locked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "config/global_data_config_loader.h"
#include "config/hero_ability_description_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "lobby/legion/ui_hero_ability.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

class HeroAbilityTest : public ::testing::Test {
 protected:
  HeroAbilityTest() {
    UserDataManager& save = tables.PlaceService<UserDataManager>();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    squire = std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false);
    // The list shares the object that squire points to, so a test that sets squire->star changes
    // the hero in the save without another SetData.
    data->LegionData->legionDataList = {squire};
    save.SetData(data);
    const auto* row =
        GlobalDataConfigLoader::Ins().HeroAbilityDescConfig()->GetHeroAbilityDescriptionDataConfig("squire");
    // Order matters here: the row's first behaviour is taken as the normal attack and its second
    // as Cleave. Both are borrowed pointers into the loaded table.
    attack = row->abilityDescriptionBehaviours[0].get();
    cleave = row->abilityDescriptionBehaviours[1].get();
  }

  testing::TableFixture tables{"legion"};
  LegionSaveDataPtr squire;
  const HeroAbilityDescriptionBehaviour* attack = nullptr;
  const HeroAbilityDescriptionBehaviour* cleave = nullptr;
};

// The skill level is 1 plus the star upgrades reached, and it counts even while the ability is
// locked: at star 2 Cleave is still locked but already at level 2, from the upgrade at star 1.
// Star 3 unlocks it without raising the level, and star 4 brings level 3.
TEST_F(HeroAbilityTest, LockedBelowItsStarAndLevelledByTheStarUpgradesReached) {
  struct Case {
    int star;
    bool locked;
    int level;
  };
  for (Case c : {Case{0, true, 1}, Case{2, true, 2}, Case{3, false, 2}, Case{4, false, 3}}) {
    squire->star = c.star;
    AbilityCellState state = LobbyAbilityState("squire", *cleave);
    EXPECT_EQ(state.locked, c.locked) << "star " << c.star;
    EXPECT_EQ(state.skillLevel, c.level) << "star " << c.star;
  }
  squire->star = 0;
  EXPECT_FALSE(LobbyAbilityState("squire", *attack).locked) << "no unlock row for it";
  // The attack has no unlock row, so this lock can come only from phoenix missing in the save.
  EXPECT_TRUE(LobbyAbilityState("phoenix", *attack).locked) << "a hero not owned";
}

TEST_F(HeroAbilityTest, TheCardListsAnAbilitysStarUpgradesLowestFirst) {
  std::vector<int> stars;
  for (const HeroStarInfoData* row : AbilityStarRows("squire", "squire_skill"))
    stars.push_back(row->requestValue);
  // The line at star 2 belongs to the attack, so the skill's list goes from 1 straight to 4.
  EXPECT_EQ(stars, (std::vector<int>{1, 4}));
  EXPECT_TRUE(AbilityStarRows("phoenix", "squire_skill").empty());
  // An empty colour tag must come back with a value that starts with #. The second check leaves
  // its tag unclosed and still wants no empty one left.
  EXPECT_NE(HighlightColorTags("a <color=>b</color> <color=>c").find("<color=#"), std::string::npos);
  EXPECT_EQ(HighlightColorTags("a <color=>b").find("<color=>"), std::string::npos);
}

// The star tab's preview is the next star's line, else the lowest line above the hero's star: squire's lines
// stand at stars 1 (skill), 2 (attack) and 4 (skill), listed out of order.
TEST_F(HeroAbilityTest, TheStarTabPreviewsTheNextStarElseTheLowestStarAboveThatBringsAnUpgrade) {
  struct Case {
    int star;
    int request;  // 0: no preview
    const char* ability;
    const char* description;
  };
  // From star 2 no line stands at star 3, so the preview moves on to the lowest one above, at star
  // 4. A hero at star 4 has nothing above it and gets no preview.
  for (Case c : {Case{0, 1, "squire_skill", "squire_skill_1"}, Case{1, 2, "squire_attack", "squire_attack_2"},
                 Case{2, 4, "squire_skill", "squire_skill_4"}, Case{3, 4, "squire_skill", "squire_skill_4"},
                 Case{4, 0, "", ""}}) {
    std::optional<UIHeroStarInfoData> next = NextStarUpgrade("squire", c.star);
    ASSERT_EQ(next.has_value(), c.request > 0) << "star " << c.star;
    if (!next) continue;
    EXPECT_EQ(next->requestValue, c.request) << "star " << c.star;
    EXPECT_EQ(next->keyAbility, c.ability) << "star " << c.star;
    EXPECT_EQ(next->keyDescription, c.description) << "star " << c.star;
    EXPECT_EQ(next->currentRequest, c.star);
    EXPECT_EQ(next->heroId, "squire");
  }
  EXPECT_FALSE(NextStarUpgrade("phoenix", 0)) << "a hero without star lines";
}

}  // namespace
}  // namespace emberwall
