// The Kraken's tentacles against their numbers: when a tentacle slams and whom its rectangle reaches, the
// percent each of its abilities gives its tentacles, where the edge tentacles rise and which way they face.
// The tentacle's own rules run on a tentacle built in code for the tests' small hero ("archer", final damage
// 100); what the Kraken's abilities make of their records runs on the shipped Kraken.
#include <gtest/gtest.h>

#include <vector>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_input.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/cast/kraken.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/shipped_cast_field.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

// Works on the shipped templates plus a test enemy. The pool manager keeps the address of
// `templates`, so the destructor takes it back before the member goes.
class TentacleScene : public testing::TestEnemyRows, public testing::HeroField {
 public:
  TentacleScene() : templates(testing::ShippedTemplatesFolder().string()) {
    testing::AddTestEnemy(templates);
    testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    PoolManager::SetTemplates(&templates);
  }
  ~TentacleScene() { PoolManager::SetTemplates(nullptr); }

  EnemyControllerBase& Enemy(ember::Vec2 at) {
    // 100000 hit points outlast any damage dealt here. Lost() subtracts from the same number, so
    // the two must change together.
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(EnemyRow(100000), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  // A tentacle without a figure, so that each slam lands as it starts.
  TentacleDelivery& Tentacle(ember::Vec2 at) {
    ember::Node& node = scene->AddChild("tentacle");
    node.SetPosition(at);
    // The dealer and the effect applier are added before the delivery that works with them, and
    // the area is set before a test activates it.
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    auto& tentacle = node.AddComponent<TentacleDelivery>();
    tentacle.area = {2, 1};
    return tentacle;
  }
  static double Lost(const EnemyControllerBase& enemy) {
    return 100000 - enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  ember::Templates templates;
};

TEST(KrakenHeroTest, ATimedTentacleSlamsOnItsIntervalWhileAnEnemyIsInReachAndSinksWhenItsLifeIsOver) {
  TentacleScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& inReach = scene.Enemy({1.5f, 0});
  EnemyControllerBase& behind = scene.Enemy({-1.5f, 0});
  // Without this step the enemies are not yet in the index, and the first slam could miss them.
  scene.Step(0.02);  // the field's index learns where they stand
  TentacleDelivery& tentacle = scene.Tentacle({0, 0});
  // The tentacle may be gone once its life is over. This reference can be tested for that, while
  // the plain one above cannot, so the loop and the last check go through `kept`.
  const ember::Ref<TentacleDelivery> kept(&tentacle);
  // The hero, the percent and the times are all given before Activate, because without a figure
  // the first slam can land straight away.
  tentacle.Init(&hero, {});
  tentacle.SetDamagePercent(45);
  tentacle.SetData(/*lifeTime=*/5, /*interval=*/2);
  tentacle.Activate();
  std::vector<double> slams;
  double lost = 0;
  for (double t = 0; t < 6 && kept; t += 0.02) {
    scene.Step(0.02);
    // A slam is noticed by the loss growing, and is noted at the loop's time for that frame, hence
    // the tolerance of 0.05 s in the checks.
    if (scene.Lost(inReach) > lost) {
      slams.push_back(t);
      lost = scene.Lost(inReach);
    }
  }
  // With a life of 5 s and an interval of 2 s, the slam due at 6 s never comes.
  ASSERT_EQ(slams.size(), 3u) << "slams at about 0, 2 and 4 seconds";
  EXPECT_NEAR(slams[0], 0, 0.05);
  EXPECT_NEAR(slams[1], 2, 0.05);
  EXPECT_NEAR(slams[2], 4, 0.05);
  // 45 % of the hero's 100 damage is 45 a slam, so 135 after three.
  EXPECT_NEAR(lost, 3 * 45, 0.01) << "each slam at the percent it was given";
  EXPECT_DOUBLE_EQ(scene.Lost(behind), 0) << "the rectangle reaches out on the side it faces";
  // Passes whether the tentacle was destroyed or only switched off, as a pooled one would be.
  EXPECT_FALSE(kept && kept->GetNode().ActiveSelf()) << "it sank once its life was over";
}

TEST(KrakenHeroTest, ATentacleFacingLeftLashesToItsLeftAndAOneShotComboSlamsTwice) {
  TentacleScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& left = scene.Enemy({-1.5f, 0});
  EnemyControllerBase& right = scene.Enemy({1.5f, 0});
  scene.Step(0.02);
  TentacleDelivery& tentacle = scene.Tentacle({0, 0});
  tentacle.Init(&hero, {});
  // With no life time and no interval this is a one-shot tentacle. The combo makes the second
  // slam, and since no percent is set each one deals the full 100.
  tentacle.SetData(0, 0);
  // The direction must be set before Activate, since the slam picks its side as it lands.
  tentacle.SetDirection(/*isLeft=*/true);
  tentacle.SetCombo(true);
  tentacle.Activate();
  scene.Step(0.1);
  EXPECT_DOUBLE_EQ(scene.Lost(left), 200) << "two slams at 100 %";
  EXPECT_DOUBLE_EQ(scene.Lost(right), 0);
}

// ---- The shipped Kraken

class KrakenScene : public testing::ShippedCastField {
 public:
  // An upgraded Kraken gets the highest level and star of a Mythic from the shipped cost table, so
  // the test keeps up when those limits change.
  HeroBase& Kraken(bool upgraded) {
    ember::Node& node = templates.Instantiate("Hero/kraken", *scene);
    node.SetPosition({0, -4.5f});
    auto* hero = node.GetComponent<HeroBase>();
    const HeroUpgradeCostGlobalDataConfig* costs = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig();
    hero->CustomInit("kraken", upgraded ? costs->GetHeroMaxLevel(HeroTier::Mythic) : 1,
                     upgraded ? costs->GetHeroMaxStar(HeroTier::Mythic) : 0);
    return *hero;
  }
  // Deliveries can hang under the scene or under the engine's persistent node, so both are
  // searched. Those returned to a pool are inactive and left out, which lets a test count only the
  // ones that are out now.
  template <typename T>
  std::vector<T*> Out() {
    std::vector<T*> found, out;
    scene->GetComponentsInChildren(found);
    engine.Persistent().GetComponentsInChildren(found);
    for (T* delivery : found) {
      if (delivery->GetNode().ActiveInHierarchy()) out.push_back(delivery);
    }
    return out;
  }
  // Works back from the damage a tentacle was given to the percent behind it: 90 from a hero with
  // 200 final damage is 45 %. Comparing percents keeps the tests independent of the Kraken's level
  // and of its damage figure.
  double Percent(const TentacleDelivery& tentacle, const HeroBase& hero) const {
    return 100 * tentacle.Input()->baseDamage.ToDouble() / hero.StatModifier()->FinalDamage().ToDouble();
  }
};

TEST(KrakenHeroTest, EachAbilityHitsAtItsOwnPercentAndTheUltimatesGrowWithTheUrn) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  KrakenScene scene;
  HeroBase& kraken = scene.Kraken(/*upgraded=*/true);
  HeroAbilityCaster& caster = *kraken.AbilityCaster();
  // A cast to a reference throws if the ability is of another class, which fails the test here and
  // not at a later use.
  auto& attack = dynamic_cast<KrakenNormalAttack&>(*caster.GetAbility("NormalAttack"));
  auto& crushing = dynamic_cast<HeroAbilityTentacleCrushing&>(*caster.GetAbility("TentacleCrushing"));
  auto& ult = dynamic_cast<HeroAbilityTentacleOverwhelming&>(*caster.GetAbility("TentacleOverwhelming"));
  testing::SpawnTestEnemy(scene.EnemyRow(100000), {2, 1});
  // The field's index learns where it stands; no attack clip reaches its event this soon.
  for (int frame = 0; frame < 3 && !attack.MainTarget(); ++frame) scene.engine.Frame(1.0 / 30);
  ASSERT_NE(attack.MainTarget(), nullptr);

  attack.OnActivate();
  attack.TentacleOverwhelming();
  crushing.OnActivate();
  // One tentacle comes from the normal attack and one from the skill. The edge tentacles raised
  // between them are of another class and are counted below.
  ASSERT_EQ(scene.Out<TentacledDelivery>().size(), 2u);
  for (TentacledDelivery* tentacle : scene.Out<TentacledDelivery>()) {
    // Both kinds share a class, so the ability kind tells whose percent to expect.
    const bool isSkill = tentacle->abilityKind == EAbilityKind::Skill;
    EXPECT_NEAR(scene.Percent(*tentacle, kraken),
                isSkill ? crushing._data.damagePercent : attack.data.DamagePercent, 0.01);
  }
  const auto edge = scene.Out<TentacleOverwhelmingDelivery>();
  ASSERT_EQ(static_cast<int>(edge.size()), attack.data.NumberOfTentacles);
  for (TentacleOverwhelmingDelivery* tentacle : edge)
    EXPECT_NEAR(scene.Percent(*tentacle, kraken), attack.data.DamagePercentUnlock, 0.01);

  // Sent back so that the next count holds only what the ultimate raises.
  for (TentacleOverwhelmingDelivery* tentacle : edge) tentacle->ReturnToPool();
  scene.artifacts->owned[EArtifactType::Urn] = 50;
  ult.Setup(&kraken);
  ult.TentacleOverwhelming();
  const auto risen = scene.Out<TentacleOverwhelmingDelivery>();
  ASSERT_EQ(static_cast<int>(risen.size()), ult._data.numberOfTentacles);
  for (TentacleOverwhelmingDelivery* tentacle : risen) {
    // An Urn of 50 multiplies the percent by 1 + 50 / 100 = 1.5.
    EXPECT_NEAR(scene.Percent(*tentacle, kraken), 1.5 * ult._data.damagePercent, 0.01) << "the Urn adds half";
    EXPECT_GE(tentacle->WorldPosition().y, 1);
    EXPECT_LE(tentacle->WorldPosition().y, 9);
  }
}

TEST(KrakenHeroTest, EdgeTentaclesStandAtTheFieldsSidesAndFaceIntoIt) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  KrakenScene scene;
  HeroBase& kraken = scene.Kraken(/*upgraded=*/true);
  auto& attack = dynamic_cast<KrakenNormalAttack&>(*kraken.AbilityCaster()->GetAbility("NormalAttack"));
  auto& ult = dynamic_cast<HeroAbilityTentacleOverwhelming&>(
      *kraken.AbilityCaster()->GetAbility("TentacleOverwhelming"));
  int left = 0, right = 0;
  // The sides involve a random draw, so several rounds are played to see both of them used.
  for (int round = 0; round < 8; ++round) {
    attack.TentacleOverwhelming();
    ult.TentacleOverwhelming();
    for (TentacleOverwhelmingDelivery* tentacle : scene.Out<TentacleOverwhelmingDelivery>()) {
      const float x = tentacle->WorldPosition().x;
      EXPECT_NEAR(std::abs(x), 7.6f, 1e-4) << "at a side of the field";
      // A tentacle on the right, where x is positive, must face left to look into the field, and
      // one on the left must face right.
      EXPECT_EQ(tentacle->IsLeft(), x > 0) << "a tentacle at x " << x << " faces out of the field";
      ++(x > 0 ? right : left);
      // Returned at once, or the next round would find and count it again.
      tentacle->ReturnToPool();
    }
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST(KrakenHeroTest, EdgePlacesAlternateBetweenTheSidesAndStepInByGroup) {
  TentacleScene scene;  // the game's random draws
  // The rectangle starts at x = -7 and is 14 wide, so its sides lie at -7 and 7.
  const MapRect field{-7, 0, 14, 10};
  int mirrored = 0;
  for (int round = 0; round < 20; ++round) {
    const std::vector<EdgeTentacleSpot> spots = EdgeTentacleSpots(4, 0, field);
    ASSERT_EQ(spots.size(), 4u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
      // The first goes left, the second right, and so on; mirrored, each swaps sides.
      const float side = (i % 2 == 0 ? -7.f : 7.f) * (spots[i].mirrored ? -1.f : 1.f);
      EXPECT_FLOAT_EQ(spots[i].x, side);
      mirrored += spots[i].mirrored;
    }
  }
  // Out of 20 x 4 = 80 spots, some must be mirrored and some not. The bounds are wide, so that an
  // uneven run of draws does not fail the test while a flag that never changes does.
  EXPECT_GT(mirrored, 10);
  EXPECT_LT(mirrored, 70);
}

}  // namespace
}  // namespace emberwall
