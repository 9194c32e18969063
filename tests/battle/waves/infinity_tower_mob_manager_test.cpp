// The tower's spawner: a cleared wave is announced once before the next one, a cleared floor never ends the
// run, and the run's spawn rules reach every enemy exactly once.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/enemies/enemy_boss_raid.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "wave_fixture.h"

namespace emberwall {
namespace {

using testing::Profile;
using testing::Wave;

// A raid boss whose set-up leaves the spawn rules out, recording what the spawner handed it.
class RecordingRaidBoss : public EnemyBossRaid {
 public:
  void OnInit(ModifyStatDataList& list, const EnemyBasicStatDataConfig*) override { modifiers = list; }
  ModifyStatDataList modifiers;
  DESCRIBE(RecordingRaidBoss, EnemyBossRaid)
};

class PlusDamage final : public IEnemyStatModifierProvider {
 public:
  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase&) override { return true; }
  ModifyStatDataList GetStatModifiers() override {
    return {std::make_shared<ModifyStatData>(EStatType::Damage, EValueModifyType::Percent, 25)};
  }
};

struct InfinityTowerMobManagerTest : testing::WaveFixture {
  InfinityTowerMobManagerTest() : WaveFixture(true) {
    templates_.AddSource("Enemy/raid", std::string(R"(<RecordingRaidBoss id="raid")") + kParts + "/>");
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
};

TEST_F(InfinityTowerMobManagerTest, AClearedWaveIsAnnouncedOnceBeforeTheNextAndTheLastNeverEndsTheRun) {
  Play({Wave(1, {Profile("grunt", 1, 0.5f, 30)}), Wave(2, {Profile("grunt", 1, 0.5f, 30)})});
  Run(0.6);  // the profile has spawned all it has
  SlayAllWaveEnemies();
  ASSERT_EQ(events, (std::vector<std::string>{"NextWaveProfile", "WaveCleared", "NextWaveProfile"}))
      << "the clear comes before the next wave starts";
  Run(0.6);
  SlayAllWaveEnemies();
  Run(0.1);
  EXPECT_EQ(Count("WaveCleared"), 2);
  EXPECT_EQ(Count("SubChapterCompleted"), 0) << "a cleared floor leads to the floor choice, not a win";
}

TEST_F(InfinityTowerMobManagerTest, AWaveOverrunByTheNextIsNeverAnnouncedAsCleared) {
  Play({Wave(1, {Profile("grunt", 1, 0.5f, 2)}), Wave(2, {Profile("grunt", 1, 0.5f, 30)})});
  Run(2.5);  // the countdown starts wave 2 with wave 1's enemy still standing
  EXPECT_EQ(Count("NextWaveProfile"), 2);
  SlayAllWaveEnemies();
  Run(0.1);
  EXPECT_EQ(Count("WaveCleared"), 1) << "only the last wave, once its field is empty";
}

TEST_F(InfinityTowerMobManagerTest, TheRunsSpawnRulesReachEveryEnemyExactlyOnce) {
  auto provider = std::make_shared<PlusDamage>();
  EnemyStatModifierPipeline::Register(provider);
  Play({Wave(1, {Profile("grunt", 1, 0.5f, 30), Profile("raid", 1, 0.5f, 30)})});
  Run(0.1);
  auto* grunt = dynamic_cast<testing::RecordingEnemy*>(mob_->EnemiesAlive().at(0).Get());
  ASSERT_NE(grunt, nullptr);
  EXPECT_EQ(grunt->modifiers.size(), 1u)
      << "its own set-up runs the rules: the spawner must not add them too";
  EXPECT_EQ(grunt->statRow, nullptr) << "a tower enemy keeps its own stat row";
  Run(0.5);
  SlayAllWaveEnemies();
  Run(0.1);
  auto* boss = dynamic_cast<RecordingRaidBoss*>(mob_->EnemiesAlive().at(0).Get());
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->modifiers.size(), 2u) << "a set-up without the rules gets them from the spawner";
  EXPECT_EQ(boss->modifiers[1]->statType, EStatType::Damage);
  EnemyStatModifierPipeline::Unregister(provider.get());
}

}  // namespace
}  // namespace emberwall
