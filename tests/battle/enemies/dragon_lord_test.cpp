// The dragon lord on the real field, with the shipped boss, its rows and the boss-raid table: its entrance
// through the portal, the breath's ticks, the smash's warning and strike on two board columns, and the meteor
// rain's cells, wall hits and slows. Where a rule needs numbers of its own, the test sets them on the
// ability.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <set>
#include <vector>

#include "battle/board/character_group.h"
#include "battle/enemies/abilities/dragon_lord_abilities.h"
#include "battle/enemies/boss_raid_dragon_lord.h"
#include "battle/enemies/dragon_lord_human_form.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "foundation/event_dispatcher.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::ShippedEnemyField;

// One thirtieth has no exact binary form, so checks on steps of this length leave slack of a frame
// or more instead of counting frames exactly.
constexpr double kFrame = 1.0 / 30;
constexpr double kExactFrame = 0.0625;  // a frame that sums without rounding

class DragonLordTest : public ShippedEnemyField {
 protected:
  // The dragon at the raid spawn point, through its portal and its climb, with its cooldown skills held back.
  BossRaidDragonLord& Dragon() {
    auto* dragon = dynamic_cast<BossRaidDragonLord*>(SpawnShipped("dragon_lord", {0, 7}));
    EXPECT_NE(dragon, nullptr);
    EXPECT_FALSE(dragon->goDragon->ActiveSelf()) << "hidden until the burst opens the portal";
    // The loop is bounded at 200 frames, about 6.7 s, so an entrance that never ends fails the
    // expectation below instead of hanging the test.
    for (int i = 0; i < 200 && dragon->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(dragon->IsSpawningIntro());
    EXPECT_TRUE(dragon->goDragon->ActiveSelf());
    EXPECT_TRUE(dragon->goPortal->ActiveSelf());
    // A cooldown of 1000 s outlasts each test, so the smash and the rain come only when a test
    // shortens the cooldown or activates the skill itself. The timer is reset after the change so
    // that it starts from the new length.
    for (ActiveAbilityBase* ability :
         {static_cast<ActiveAbilityBase*>(Smash(*dragon)), static_cast<ActiveAbilityBase*>(Rain(*dragon))}) {
      ability->SetAbilityBase(AbilityParam::Cooldown, 1000);
      static_cast<EnemySkillAbility*>(ability)->ResetCooldownTimer();
    }
    return *dragon;
  }
  static EnemyAbilityDragonSmash* Smash(EnemyControllerBase& e) {
    return AbilityOfKind<EnemyAbilityDragonSmash>(e);
  }
  static EnemyAbilityMeteorRain* Rain(EnemyControllerBase& e) {
    return AbilityOfKind<EnemyAbilityMeteorRain>(e);
  }
  // A slow is stored as a timed More modifier with a negative value. The caller passes a positive
  // percent and the two are added: 30 matches a stored -30, since their sum is 0, while a slow of
  // another strength does not match.
  static bool Slowed(HeroBase& hero, float percent) {
    for (const auto& slow : hero.StatModifier()->GetTimedModifyStatDataList()) {
      if (slow->statType == EStatType::AttackSpeed && slow->modifyType == EValueModifyType::More &&
          std::abs(slow->value + percent) < 1e-4f)
        return true;
    }
    return false;
  }
};

TEST_F(DragonLordTest, TheBreathTicksOnItsFirstActiveFrameThenEveryIntervalUntilItBurnsOut) {
  BossRaidDragonLord& dragon = Dragon();
  auto* breath = AbilityOfKind<EnemyAbilityDragonBreath>(dragon);
  ASSERT_NE(breath, nullptr);
  struct Case {
    float duration, interval;
    std::size_t ticks;
  };
  // With frames of 1/16 s: no life ticks once; no interval ticks every frame; 0.25 s ticks on frames 1, 4, 8.
  for (const Case& c : {Case{0, 0.25f, 1}, Case{0.5f, 0, 8}, Case{0.5f, 0.25f, 3}}) {
    auto* stream = PoolManager::Ins().Spawn<DragonBreathDelivery>(breath->poolEntry, {0, 6}, 0);
    ASSERT_NE(stream, nullptr);
    stream->Init(&dragon);
    wall.hits.clear();
    // The interval is counted from the setup, not from the first tick: with 0.25 s the later ticks
    // fall at 0.25 and 0.5 s, frames 4 and 8, so the last tick shares its frame with the end of
    // the 0.5 s life.
    stream->Setup(c.duration, c.interval, 7, false);
    // Two seconds are 32 frames, four times the longest life here, so the count also shows that
    // nothing ticks after the end.
    Step(2, kExactFrame);
    EXPECT_EQ(wall.hits.size(), c.ticks) << c.duration << " s every " << c.interval << " s";
    for (const auto& hit : wall.hits) EXPECT_FLOAT_EQ(hit.damage, 7);
    EXPECT_FALSE(stream->GetNode().ActiveSelf()) << "back in its pool after its end";
  }
}

TEST_F(DragonLordTest, TheSmashWarnsOnTwoNeighbouringColumnsAndStunsOnlyTheHeroesThere) {
  BossRaidDragonLord& dragon = Dragon();
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes;
  // One hero per cell in board order, so heroes[i] stands on cells[i]. The last loop relies on
  // this.
  for (CharacterGroup* cell : cells) heroes.push_back(&PutHero(*cell));
  EnemyAbilityDragonSmash& smash = *Smash(dragon);
  smash.SetAbilityBase(AbilityParam::Cooldown, 3);
  smash.SetAbilityBase(AbilityParam::WarningDuration, 1);
  smash.SetAbilityBase(AbilityParam::DebuffDuration, 2);
  // The timer now starts at 3, and the warning is due when 1 s of it is left, about 2 s from here.
  smash.ResetCooldownTimer();
  for (int i = 0; i < 200 && !smash.IsWarning(); ++i) engine.Frame(kFrame);
  ASSERT_TRUE(smash.IsWarning());
  EXPECT_LE(smash.CooldownTimer(), 1);
  // The warning must have begun within the last two frames: the timer lies above 1 - 2/30, about
  // 0.933, and at most at 1.
  EXPECT_GT(smash.CooldownTimer(), 1 - 2 * kFrame) << "not before the cooldown falls to the warning";
  const auto& [left, right] = smash.ColumnPairs();
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);
  // The warned cells are copied while the warning stands, because they are compared with the
  // stunned heroes only after the strike.
  std::set<const CharacterGroup*> warned;
  for (std::size_t row = 0; row < 3; ++row) {
    EXPECT_FLOAT_EQ(right[row]->WorldPosition().x - left[row]->WorldPosition().x, 2) << "neighbours";
    EXPECT_FLOAT_EQ(left[row]->WorldPosition().x, left[0]->WorldPosition().x) << "one column";
    warned.insert(left[row].Get());
    warned.insert(right[row].Get());
  }
  // Cleared just before the strike, so hits from the wait for the warning do not count and the
  // single hit below is the smash.
  wall.hits.clear();
  for (int i = 0; i < 200 && smash.IsWarning(); ++i) engine.Frame(kFrame);
  EXPECT_FALSE(smash.IsWarning()) << "the warning ends with the strike";
  ASSERT_EQ(wall.hits.size(), 1u);
  // Rounding up comes after the percentage: 150 percent of 7 would be 10.5 and strike for 11.
  EXPECT_FLOAT_EQ(wall.hits[0].damage, std::ceil(smash.GetStat(AbilityParam::DamagePercent, 100) / 100 *
                                                 dragon.StatModifier()->Dmg()));
  // The comparison works both ways: the six heroes of the two warned columns must be stunned and
  // the other twelve must not be.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(heroes[i]->StatusApplier()->HasStatus(EHeroStatus::Stunned), warned.contains(cells[i]))
        << "cell " << i;
  }
}

TEST_F(DragonLordTest, AMeteorRainStrikesDistinctCellsAndSlowsTheHeroesThereUntilTheSlowEnds) {
  BossRaidDragonLord& dragon = Dragon();
  std::vector<CharacterGroup*> cells = MakeBoard();
  EnemyAbilityMeteorRain& rain = *Rain(dragon);
  rain.SetAbilityBase(AbilityParam::DamagePercent, 50);
  // DamagePercent 50 makes each meteor worth half the dragon's damage. The comparison below puts a
  // floor of 1 under it.
  const float meteor = 0.5f * dragon.StatModifier()->Dmg();
  // No meteors; fewer than the cells; more than the cells, which strikes each cell once.
  for (auto [count, hits] : {std::pair{0.0f, 0u}, std::pair{3.9f, 3u}, std::pair{40.0f, 18u}}) {
    // The count is cut down to whole meteors, 3.9 to 3, and capped by the board, 40 to its 18
    // cells.
    rain.SetAbilityBase(AbilityParam::SummonCount, count);
    wall.hits.clear();
    // Activated directly, so the long cooldown set by Dragon() plays no part. The board is still
    // empty here: a meteor hurts the wall whether or not a hero stands on its cell.
    rain.OnActivate();
    Step(4, kFrame);
    EXPECT_EQ(wall.hits.size(), hits) << count << " meteors";
    for (const auto& hit : wall.hits) EXPECT_NEAR(hit.damage, std::max(1.0f, meteor), 1e-3f * meteor);
  }

  std::vector<HeroBase*> heroes;
  for (CharacterGroup* cell : cells) heroes.push_back(&PutHero(*cell));
  // With one meteor a single cell is struck, so exactly one of the 18 heroes may be slowed.
  rain.SetAbilityBase(AbilityParam::SummonCount, 1);
  rain.SetAbilityBase(AbilityParam::BuffPercent, 30);
  rain.SetAbilityBase(AbilityParam::BuffDuration, 3);
  rain.OnActivate();
  Step(1.5, kFrame);
  std::vector<std::size_t> slowed;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    if (Slowed(*heroes[i], 30)) slowed.push_back(i);
  }
  ASSERT_EQ(slowed.size(), 1u) << "only the hero of the struck cell";
  // The newcomer joins the struck cell itself. The slow goes to those present at the impact and
  // does not linger on the cell.
  HeroBase& late = PutHero(*cells[slowed[0]]);
  EXPECT_FALSE(Slowed(late, 30)) << "a hero placed after the impact";
  // By now 4.5 s have passed since the activation, so even an impact at the last moment of the
  // first 1.5 s has seen its 3 s slow run out.
  Step(3, kFrame);
  EXPECT_FALSE(Slowed(*heroes[slowed[0]], 30)) << "the slow ends after BuffDuration";
}

TEST_F(DragonLordTest, TheHumanFormsShadowSweepsInAStraightLineThenGivesWayToTheWarlord) {
  ember::Node& node = templates.Instantiate("Enemy/dragon_lord_human", scene);
  auto* form = node.GetComponent<DragonLordHumanForm>();
  ASSERT_NE(form, nullptr);
  form->shadowMoveDuration = 1;
  form->PlayShadowArc({-2, 3}, {2, 1});
  Step(0.5, kExactFrame);
  // Only the path is checked, not the pace: x may be anywhere between the ends, but y must fall by
  // 1 for each 2 units of x, from 3 at x = -2 to 1 at x = 2.
  const ember::Vec2 midway = form->tfShadow->Position();
  EXPECT_GT(midway.x, -2);
  EXPECT_LT(midway.x, 2);
  EXPECT_NEAR(midway.y, 3 - (midway.x + 2) / 2, 1e-4) << "on the straight line";
  EXPECT_TRUE(form->IsShadowMoving());
  // Together 1.25 s, past the move's duration of 1 s, so the shadow must rest exactly on its
  // target.
  Step(0.75, kExactFrame);
  EXPECT_FALSE(form->IsShadowMoving());
  EXPECT_NEAR(form->tfShadow->Position().x, 2, 1e-4);
  EXPECT_NEAR(form->tfShadow->Position().y, 1, 1e-4);

  form->PlayAnimIn();
  EXPECT_FALSE(form->tfShadow->ActiveSelf());
  EXPECT_TRUE(form->goHuman->ActiveSelf());
  int completed = 0;
  // The listener captures a local by reference and the dispatcher is shared beyond this test, so
  // it has to be removed before the test ends.
  const EventDispatcher::Handle listener = EventDispatcher::Instance().RegisterListener(
      EventID::TutorialCompleted, [&](const std::any&) { ++completed; });
  form->PlayAnimOut();
  Step(2, kFrame);
  EventDispatcher::Instance().RemoveListener(EventID::TutorialCompleted, listener);
  EXPECT_EQ(completed, 1) << "the end of \"out\" completes the tutorial";
}

}  // namespace
}  // namespace emberwall
