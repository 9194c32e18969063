// A level bought on the hero's page is the level the next run's hero fights at, worth what the page said.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../battle/heroes/hero_fixture.h"
#include "../../config/table_fixture.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"
#include "lobby/legion/hero_display_stats.h"
#include "lobby/legion/hero_upgrade.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource_data.h"

namespace emberwall {
namespace {

// A save, written nowhere, that owns the squire at level 1 with 10 pieces and holds 1000 Gold.
std::shared_ptr<UserData> SaveOwningTheSquire() {
  UserDataManager& save =
      ember::Engine::Current().Persistent().AddChild("Save").AddComponent<UserDataManager>();
  save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
  auto data = std::make_shared<UserData>();
  data->Initialize();
  auto squire = std::make_shared<LegionSaveData>("squire", HeroTier::Common, 1, 0, true, false);
  squire->pieces = 10;
  data->LegionData->legionDataList = {squire};
  data->ResourceData->GetGameResource(EResourceType::Gold)->SetAmount(1000);
  save.SetData(data);
  return data;
}

// The squire: attack 10, +10 % of it a level, up to level 3, which also unlocks +20 % attack.
TEST(HeroLevelInRunTest, EachBoughtLevelRaisesTheNextRunsAttackByWhatThePageShows) {
  testing::HeroField field(testing::FixtureTables("legion"));
  SaveOwningTheSquire();
  const HeroBasicStatDataConfig& row = field.Row("squire");

  auto run_hero = [&field](int at) -> HeroBasicStatModifier& {
    HeroBase& hero = field.Build("squire", {static_cast<float>(at), 0});
    hero.OnInit("squire");
    return *hero.StatModifier();
  };

  HeroBasicStatModifier* before = &run_hero(0);
  for (int level = 1; level < 3; ++level) {
    // What the level tab shows: the attack now and "+ N" for the next level.
    const float shown = std::ceil(HeroDisplayStatHelper::GetStats("squire", level, 0).attack);
    const float shown_gain =
        HeroBasicStatGlobalDataConfig::GetNextAtkLevelUpBonusByConfig(&row, level).ToFloat();
    EXPECT_FLOAT_EQ(before->FinalDamage().ToFloat(), shown) << "level " << level;

    ASSERT_EQ(UpgradeHeroLevel("squire").result, EHeroUpgradeResult::Upgraded);
    HeroBasicStatModifier& after = run_hero(level);
    EXPECT_FLOAT_EQ((after.BaseDamage() - before->BaseDamage()).ToFloat(), shown_gain) << "level " << level;
    EXPECT_FLOAT_EQ(after.FinalDamage().ToFloat(),
                    std::ceil(HeroDisplayStatHelper::GetStats("squire", level + 1, 0).attack))
        << "level " << level + 1;
    before = &after;
  }
  EXPECT_FLOAT_EQ(before->FinalDamage().ToFloat(), std::ceil(12 * 1.2f))
      << "the level-3 bonus counts in the run";
}

// Critical damage is a percent in the table: the page's "150%" is a critical hit worth 1.5 plain ones in the
// run, and the owned Sword's points count on both.
TEST(HeroLevelInRunTest, CriticalDamageShownIsWhatTheRunDeals) {
  testing::HeroField field(testing::FixtureTables("legion"));
  SaveOwningTheSquire();
  const HeroBasicStatDataConfig& row = field.Row("squire");

  for (float sword : {0.f, 10.f}) {
    field.artifacts->owned[EArtifactType::Sword] = sword;
    HeroDisplayStats shown = HeroDisplayStatHelper::GetStats("squire", 1, 0);
    EXPECT_EQ(FormatStatTexts(row, shown)[4], sword == 0 ? "150%" : "160%");
    HeroBase& hero = field.Build("squire");
    hero.OnInit("squire");
    EXPECT_FLOAT_EQ(hero.FinalCriticalDamageMul(), shown.criticalDamageMultiplier / 100) << "sword " << sword;
  }
}

}  // namespace
}  // namespace emberwall
