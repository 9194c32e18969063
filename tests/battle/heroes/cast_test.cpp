// The cast's own test: every shipped hero, as its template, its tables and its art make it, at level 1 and
// fully upgraded, fights a few sturdy enemies for a minute of game time. Each of its abilities must start,
// fire on its clip's event and land hits of its kind (and the statuses its row names); a stun in mid-cast
// must not stop it for good; selling it with shots in flight must report nothing; and once the dust settles
// every delivery it spawned is back in its pool. What its shots leave behind still hurts after the sale.
//
// A hero joins by being a row of kCast. What is special to one hero is tested against its numbers in that
// hero's own test file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/cast/evil_sword.h"
#include "battle/heroes/cast/hellfire_demon.h"
#include "battle/heroes/cast/medusa.h"
#include "battle/heroes/cast/queen_slime.h"
#include "battle/heroes/cast/thunder_sentinel.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/shipped_cast_field.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "engine/data/templates.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/art_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_draw.h"
#include "engine/window/window.h"
#include "lobby/legion/hero_display_stats.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

// One ability of a hero: its id, and the delivery it sends out (the delivery template's id; empty for an
// ability that sends none, such as an aura on the board). A channelled ability pours its delivery when its
// start clip ends, on no event.
struct CastAbility {
  std::string id;
  std::string delivery;
  bool channelled = false;
  double strikesAfter = 0.25;  // seconds from sending its delivery to its hit, for its picture
  // An ability that sends its delivery off without holding the hero (the hero goes on fighting) starts no
  // cast of its own and fires on no event: its delivery shows it at work.
  bool holdsHero = true;
};

struct CastRow {
  std::string hero;
  std::vector<CastAbility> abilities;  // every ability the template lists, in its order
  int upgradedStatuses = 0;            // EEnemyStatus bits its hits put on enemies once fully upgraded
  int upgradedKinds = 0;               // Kind() bits its hits count as, at least, once fully upgraded
  bool manaFromPot = false;            // its hits give no mana: the run owns a Pot that fills its bar
};

// The hero beside it on the board, for a hero whose abilities need an ally.
const std::map<std::string, std::string> kAllies = {{"forge_twins", "hellfist"}};

// The kinds of ability a hit may count as, as bits.
constexpr int Kind(EAbilityKind kind) { return 1 << static_cast<int>(kind); }
constexpr int kNormal = Kind(EAbilityKind::NormalAttack);
constexpr int kSkill = Kind(EAbilityKind::Skill);
constexpr int kUlt = Kind(EAbilityKind::Ultimate);
constexpr int kPassive = Kind(EAbilityKind::Passive);

// The statuses rows name.
constexpr int kStun = static_cast<int>(EEnemyStatus::Stunned);
constexpr int kSlow = static_cast<int>(EEnemyStatus::Slowed);
constexpr int kPoison = static_cast<int>(EEnemyStatus::Poisoned);
constexpr int kKnock = static_cast<int>(EEnemyStatus::KnockedBack);
constexpr int kBlast = static_cast<int>(EEnemyStatus::Exploded);
constexpr int kPull = static_cast<int>(EEnemyStatus::Pulled);

const std::vector<CastRow> kCast = {
    // The rain, the blast, the chill wave and the thunderbolt are skills whose strikes count as normal
    // attacks.
    {"skeleton_archer", {{"RainArrow", "RainArrow"}, {"NormalAttack", "Arrow"}}, kPoison, kNormal},
    {"pyro_slime", {{"BlazingBlast", "BlazingBlast"}, {"NormalAttack", "FlameBurst"}}, kBlast, kNormal},
    {"cryo_slime", {{"ChillWave", "ChillWave"}, {"NormalAttack", "FrostChill"}}, kSlow, kNormal},
    {"electro_slime", {{"NormalAttack", "Shock"}}, kStun, kNormal},
    {"toxic_slime", {{"NormalAttack", "ToxicOoze"}}, kPoison, kNormal},
    {"dark_slime", {{"NormalAttack", "Digging"}}, kSlow | kKnock, kNormal},
    {"demon_guards", {{"NormalAttack", "Trident"}}, kBlast, kNormal},
    {"spark_keeper",
     {{"Thunderbolt", "Thunderbolt"}, {"NormalAttack", "LanternSpark"}},
     kStun | kSlow,
     kNormal},
    {"blaze_blade", {{"NormalAttack", "BlazeBladeShot"}}, kBlast, kNormal | kPassive},
    {"voodoll",
     {{"ParalyzingSkull", "ParalyzingSkull"}, {"NormalAttack", "VoodollPin"}},
     kPoison,
     kSkill | kNormal},
    {"ghost_blade",
     {{"ReapCall", "ReapBoomerang"}, {"NormalAttack", "GhostBladeShot"}},
     kSlow,
     kSkill | kNormal},
    {"dagger_imp",
     {{"BrutalAura", "", false, 1.1}, {"BrutalSign", "BrutalSign"}, {"NormalAttack", "ImpDagger"}},
     kKnock,
     kNormal | kPassive},
    {"hellfire_demon",
     {{"Meteor", "Meteor", false, 0.6}, {"NormalAttack", "HellfireShot"}},
     kBlast,
     kSkill | kNormal | kPassive},
    {"thunder_sentinel",
     {{"ThunderSpear", "ThunderSpear"}, {"NormalAttack", "SentinelShot"}},
     kStun,
     kSkill | kNormal | kPassive},
    {"saw_alligator", {{"NormalAttack", "GiantSaw"}}, 0, kSkill},
    {"evil_sword",
     {{"FlameAwaken", "FlameAwaken"}, {"FlameSlash", "FlameSlash"}, {"NormalAttack", "EvilSwordShot"}},
     0,
     kSkill | kNormal | kPassive},
    {"glacier_spirit",
     {{"IcyFortress", ""}, {"IceFields", "IceFields"}, {"NormalAttack", "GlacierSpiritShot"}},
     kSlow,
     kNormal},
    {"medusa",
     {{"SplitShot", "MedusaSplitShot", false, 0.12}, {"NormalAttack", "MedusaShot"}},
     0,
     kSkill | kNormal},
    {"mother_arachne", {{"SpinWeb", "SpinWeb"}, {"NormalAttack", "ArachneShot"}}, kPoison, kNormal},
    {"blizzard_queen",
     {{"FrozenStream", "FrozenStream", true}, {"IcePath", "IcePath"}, {"NormalAttack", "BlizzardShot"}},
     kSlow,
     kUlt | kNormal},
    {"hellfist",
     {{"GiantFist", "GiantFist"}, {"PowerPunch", "PowerPunch"}, {"NormalAttack", "HellfistJabFront"}},
     kStun,
     kUlt | kSkill | kNormal},
    {"queen_slime",
     {{"TsunamiSword", "TsunamiSword"}, {"TideBlade", "TideBlade"}, {"NormalAttack", "QueenSlimeShot"}},
     kSlow,
     kUlt | kSkill | kNormal | kPassive},
    // Its blessings go to the strongest ally, and its ultimate needs one on the board.
    {"forge_twins",
     {{"DualBlessing", ""}, {"ForgeOfFate", ""}, {"NormalAttack", "ForgeTwinsShot"}},
     kKnock,
     kSkill | kNormal},
    // The dice over its head count as its ultimate's delivery; they hit nothing.
    {"demon_gambler",
     {{"MagicalDices", "MagicalDices"}, {"DiceBomb", "DiceBomb"}, {"NormalAttack", "DemonGamblerShot"}},
     0,
     kSkill | kNormal | kPassive},
    {"glacial_beast",
     {{"WinterFury", ""}, {"Frostbite", "Frostbite", false, 0.3}, {"NormalAttack", "GlacialBeastShot"}},
     kSlow,
     kSkill | kNormal},
    // The thrown blades hit as passives.
    {"captain_chakram",
     {{"Ricochet", "RicochetBlade"},
      {"CycloneCharkram", "CycloneCharkram"},
      {"NormalAttack", "Flickerblade"}},
     0,
     kUlt | kSkill | kPassive},
    // The ultimate's tentacles rise at heights the crowd at the wall does not reach; the attack's edge
    // tentacles, at the target's row, lash as ultimates.
    {"kraken",
     {{"TentacleOverwhelming", "KrakenEdgeTentacle", false, 1.0},
      {"TentacleCrushing", "KrakenCrushingTentacle", false, 0.7},
      {"NormalAttack", "KrakenTentacle", false, 0.7}},
     kPoison,
     kUlt | kSkill | kNormal},
    // Arcane Blast sends out no delivery: its copies are heroes, and the test's hero stands in no cell. Power
    // Shot's bursts hit as normal attacks, its piercing lance as a passive.
    {"volt_dragun",
     {{"ArcaneBlast", "", false, 0.6},
      {"PowerShot", "VoltDragunShot", false, 0.1},
      {"NormalAttack", "VoltDragunShot", false, 0.1}},
     0,
     kNormal | kPassive},
    // The blossoms' thorns count as passive hits; the mines poison once starred.
    {"poison_ivy",
     {{"GardenOfThorns", "GardenOfThorns"},
      {"SproutMine", "SproutMine", false, 0.6},
      {"NormalAttack", "DeadlyBlossomShot"}},
     kPoison,
     kUlt | kSkill | kPassive},
    {"obsidian_lord",
     {{"ShadowDevour", "ShadowDevour", false, 0.5, false},
      {"DarkRift", "DarkRift"},
      {"NormalAttack", "HollowStrike"}},
     kSlow,
     kUlt | kSkill | kNormal},
    // The chain's bolts hit as passives; the shells' blasts and burning ground as the ultimate.
    {"thunder_dome",
     {{"FusionCannon", "FusionShell", false, 1.6},
      {"ThunderStrike", "ThunderStrike", false, 0.45},
      {"NormalAttack", "LightningChain", false, 0.05}},
     kStun,
     kUlt | kSkill | kPassive,
     true},
    // The breath's ticks hit as normal attacks.
    {"twin_dragneel",
     {{"FlameFrostBreath", "FlameFrostBreath", false, 0.5}, {"NormalAttack", "DragneelFireShot"}},
     kSlow | kBlast,
     kNormal},
    {"shell_seer",
     {{"Megastar", "Megastar", false, 0.35},
      {"Tidebound", "Tidebound", false, 0.4},
      {"NormalAttack", "ShellSeerShot"}},
     kSlow,
     kUlt | kNormal},
    // The storm's blades and the darts' lightning hit as normal attacks.
    {"phantom_blade",
     {{"StormBlade", "StormBlade", false, 0.2},
      {"ThunderBlade", "ThunderBlade", false, 0.4},
      {"NormalAttack", "ThunderDart"}},
     kStun,
     kSkill | kNormal},
    // The cyclones hit as normal attacks, the tornadoes and their burning ground as the ultimate.
    {"soul_reaper",
     {{"TornadoOfTorment", "TornadoOfTorment", false, 0.4},
      {"SoulfireCleave", "SoulfireCleave", false, 0.2},
      {"NormalAttack", "SoulReaperShot"}},
     0,
     kUlt | kSkill | kNormal},
    // The plain lash hits as a passive, the lash over the box as a normal attack, the vortex's bolts as the
    // ultimate; the vortex itself never hits.
    {"warden",
     {{"Maelstorm", "Maelstorm", false, 0.6},
      {"ElectricBlast", "ElectricBlast", false, 0.85},
      {"NormalAttack", "WardenWhip", false, 0.1}},
     kStun | kSlow,
     kUlt | kSkill | kNormal | kPassive},
    // The dark shot's explosion hits as a passive; the black hole holds what it drags.
    {"void_watcher",
     {{"BlackHole", "VoidBlackHole", false, 1.0},
      {"DarkWave", "DarkWave", false, 0.05},
      {"NormalAttack", "VoidDarkShot"}},
     kPull,
     kUlt | kSkill | kNormal | kPassive},
    // The ritual is channelled; its homing bolts hit as the ultimate, the tides' bursts as passives.
    {"vladimir",
     {{"BloodRitual", "BloodRitualShot", true, 0.3},
      {"BloodTides", "BloodTidesShot", false, 0.1},
      {"NormalAttack", "VladimirShot"}},
     0,
     kUlt | kNormal | kPassive},
    // Only the globs deal damage: the gas, the breath and the swamp poison, strip armour and slow (a slow of
    // the enemy's speed, not the status).
    {"abyss_toxigon",
     {{"PoisonSwamp", "PoisonSwamp", false, 0.8},
      {"CorrosiveBreath", "CorrosiveBreath", false, 0.3},
      {"NormalAttack", "ToxigonGlob"}},
     kPoison,
     kNormal},
};

class CastScene : public testing::ShippedCastField {
 public:
  CastScene() { GamePlayEventBus::OnPostDamageDealt.Subscribe<&CastScene::OnHit>(this); }
  ~CastScene() { GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&CastScene::OnHit>(this); }

  HeroBase& Hero(const std::string& id, int level, int star) {
    // A hero whose hits give no mana fights with a Pot of 10 mana a second, as a run may give it.
    const auto cast =
        std::find_if(kCast.begin(), kCast.end(), [&id](const CastRow& r) { return r.hero == id; });
    if (cast != kCast.end() && cast->manaFromPot) {
      artifacts->owned[EArtifactType::Pot] = 10;
      artifacts->addition[EArtifactType::Pot] = 1;
    }
    ember::Node& node = templates.Instantiate("Hero/" + id, *scene);
    node.SetPosition({0, -4.5f});
    HeroBase* hero = node.GetComponent<HeroBase>();
    EXPECT_NE(hero, nullptr);
    hero_ = hero;
    hero->CustomInit(id, level, star);
    // Sturdy enough that a fully upgraded hero needs many hits: a status lives as long as its enemy does.
    if (HeroBasicStatModifier* stats = hero->StatModifier())
      row = &EnemyRow(std::max(4000.0, 40 * stats->FinalDamage().ToDouble()));
    return *hero;
  }
  // The board's 18 cells, the hero on the first and `ally` on the second, standing by: it takes blessings
  // but neither fights nor sends anything out.
  void Ally(HeroBase& hero, const std::string& ally) {
    ember::Node& node = templates.Instantiate("Hero/" + ally, *scene);
    node.SetPosition({1.5f, -4.5f});
    HeroBase* other = node.GetComponent<HeroBase>();
    ASSERT_NE(other, nullptr);
    other->CustomInit(ally, 1, 0);
    node.SetActive(false);
    Board({&hero, other});
  }
  HeroBase& HeroOf(const CastRow& row, int level, int star) {
    HeroBase& hero = Hero(row.hero, level, star);
    if (const auto ally = kAllies.find(row.hero); ally != kAllies.end()) Ally(hero, ally->second);
    return hero;
  }
  // Six enemies in two rows at the wall's front, as a run's crowd stands, within every hero's reach (the
  // shortest, half the range that a flame slash looks in), refilled as they fall.
  void Refill() {
    static const ember::Vec2 kSpots[] = {{-1.5f, -2.2f}, {0, -2.2f}, {1.5f, -2.2f},
                                         {-1.5f, -1.1f}, {0, -1.1f}, {1.5f, -1.1f}};
    for (std::size_t i = 0; i < std::size(kSpots); ++i) {
      EnemyControllerBase* kept = enemies[i].Get();
      if (kept && kept->LifeCount() == lives[i] && !kept->IsDead()) {
        // Knocked back out of reach: put back where it stood.
        const ember::Vec2 drift = kept->WorldPosition() - kSpots[i];
        if (drift.x * drift.x + drift.y * drift.y > 1) kept->SetWorldPosition(kSpots[i]);
        continue;
      }
      EnemyControllerBase* enemy = testing::SpawnTestEnemy(*row, kSpots[i]);
      ASSERT_NE(enemy, nullptr);
      enemies[i] = enemy;
      lives[i] = enemy->LifeCount();
    }
  }
  int EnemyStatuses() const {
    int seen = 0;
    for (std::size_t i = 0; i < std::size(enemies); ++i) {
      EnemyControllerBase* enemy = enemies[i].Get();
      if (!enemy || enemy->LifeCount() != lives[i] || !enemy->StatusApplier()) continue;
      for (int bit = 1; bit <= 1024; bit <<= 1) {
        if (enemy->StatusApplier()->HasStatusBits(bit)) seen |= bit;
      }
    }
    return seen;
  }
  // Deliveries still out of their pools (a pool switches off what it gets back), by name.
  std::vector<std::string> DeliveriesOut() {
    std::vector<std::string> out;
    std::vector<HeroAbilityDelivery*> found;
    for (std::size_t i = 0; i < engine.SceneCount(); ++i) engine.SceneAt(i).GetComponentsInChildren(found);
    engine.Persistent().GetComponentsInChildren(found);
    for (HeroAbilityDelivery* delivery : found) {
      if (delivery->GetNode().ActiveInHierarchy() && !delivery->IsDestroying())
        out.push_back(delivery->GetNode().Name());
    }
    return out;
  }

  const EnemyBasicStatDataConfig* row = &EnemyRow(4000);
  ember::Ref<EnemyControllerBase> enemies[6];
  std::uint32_t lives[6] = {};
  int hits = 0;       // landed by the hero under test
  double damage = 0;  // what they dealt
  int kinds = 0;      // Kind() bits of those hits
  // From the sale of the hero under test on, its hits: the field has no other hero.
  std::vector<PostDamageEvent> hitsAfterSale;

  void Sell(HeroBase& hero) {
    sold_ = hero_.Id();
    hero.GetNode().Destroy();
  }

 private:
  void OnHit(const PostDamageEvent& hit) {
    if (sold_ && (!hit.attacker.Id() || hit.attacker.Id() == sold_)) hitsAfterSale.push_back(hit);
    if (!hero_ || hit.attacker.Get() != hero_.Get()) return;
    ++hits;
    damage += hit.finalDmg.ToDouble();
    kinds |= Kind(hit.dmgInfo.abilityKind);
  }
  ember::Ref<HeroBase> hero_;
  ember::ObjectId sold_;
};

// What one hero did in its minute.
struct Watch {
  std::map<std::string, int> casts, fired;
  std::set<std::string> deliveriesSeen;
  int castsAfterStun = 0;
  int statuses = 0;
  bool stunnedMidCast = false;
};

void Fight(CastScene& scene, HeroBase& hero, double seconds, Watch& watch) {
  HeroAbilityCaster& caster = *hero.AbilityCaster();
  std::map<const HeroActiveAbilityBase*, bool> was_casting;
  hero.AnimationController()->onAnimationEvent = [&caster, &watch](const std::string& event) {
    HeroActiveAbilityBase* active = caster.ActiveAbility();
    if (active && active->IsCasting() && active->FireEventName() == event) ++watch.fired[active->abilityID];
  };
  constexpr double kFrame = 1.0 / 30;
  double stun_ends = -1;
  for (double t = 0; t < seconds; t += kFrame) {
    scene.Refill();
    scene.engine.Frame(kFrame);
    for (const auto& ref : caster.abilities) {
      HeroActiveAbilityBase* ability = ref.Get();
      if (!ability) continue;
      const bool casting = ability->IsCasting();
      if (casting && !was_casting[ability]) {
        ++watch.casts[ability->abilityID];
        if (stun_ends >= 0 && t > stun_ends) ++watch.castsAfterStun;
      }
      was_casting[ability] = casting;
    }
    watch.statuses |= scene.EnemyStatuses();
    for (const std::string& out : scene.DeliveriesOut()) watch.deliveriesSeen.insert(out);
    const HeroActiveAbilityBase* active = caster.ActiveAbility();
    if (!watch.stunnedMidCast && t > seconds / 3 && active && active->IsCasting()) {
      hero.StatusApplier()->ApplyStatusFor(EHeroStatus::Stunned, 1.0f);
      watch.stunnedMidCast = true;
      stun_ends = t + 1.0;
    }
  }
  hero.AnimationController()->onAnimationEvent = nullptr;
}

class CastTest : public ::testing::TestWithParam<CastRow> {};

TEST_P(CastTest, EachAbilityFiresAndLandsAtLevelOneAndFullyUpgraded) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  const CastRow& row = GetParam();
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "fully upgraded" : "level 1");
    CastScene scene;
    const HeroBasicStatDataConfig& stats = scene.Row(row.hero);
    const HeroUpgradeCostGlobalDataConfig* costs = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig();
    ASSERT_NE(costs, nullptr);
    const int level = upgraded ? costs->GetHeroMaxLevel(stats.tier) : 1;
    const int star = upgraded ? costs->GetHeroMaxStar(stats.tier) : 0;
    HeroBase& hero = scene.HeroOf(row, level, star);

    std::vector<std::string> listed;
    for (const auto& ref : hero.AbilityCaster()->abilities) listed.push_back(ref ? ref->abilityID : "?");
    std::vector<std::string> expected;
    for (const CastAbility& ability : row.abilities) expected.push_back(ability.id);
    ASSERT_EQ(listed, expected) << "the row names every ability, in the caster's order";

    Watch watch;
    Fight(scene, hero, 60, watch);
    for (const CastAbility& ability : row.abilities) {
      if (ability.holdsHero) EXPECT_GT(watch.casts[ability.id], 0) << ability.id << " never started";
      if (!ability.channelled && ability.holdsHero)
        EXPECT_GT(watch.fired[ability.id], 0) << ability.id << " never fired on its event";
      if (!ability.delivery.empty()) {
        EXPECT_TRUE(watch.deliveriesSeen.count(ability.delivery))
            << ability.id << " sent out no " << ability.delivery;
      }
    }
    EXPECT_GT(scene.hits, 0) << "no hit landed";
    EXPECT_TRUE(watch.stunnedMidCast);
    EXPECT_GE(watch.castsAfterStun, 3) << "a stun in mid-cast stopped the hero";
    if (upgraded) {
      EXPECT_EQ(watch.statuses & row.upgradedStatuses, row.upgradedStatuses)
          << "statuses seen " << watch.statuses << ", expected at least " << row.upgradedStatuses;
      EXPECT_EQ(scene.kinds & row.upgradedKinds, row.upgradedKinds)
          << "kinds seen " << scene.kinds << ", expected at least " << row.upgradedKinds;
    }

    // Sold while something of it is out: its shots land or fade quietly, and all go home.
    for (int frame = 0; frame < 300 && scene.DeliveriesOut().empty(); ++frame) {
      scene.Refill();
      scene.engine.Frame(1.0 / 30);
    }
    EXPECT_FALSE(scene.DeliveriesOut().empty()) << "nothing in flight to sell it with";
    hero.GetNode().Destroy();
    for (int frame = 0; frame < 240; ++frame) {
      scene.Refill();
      scene.engine.Frame(1.0 / 30);
    }
    EXPECT_EQ(scene.DeliveriesOut(), std::vector<std::string>{}) << "deliveries left out of their pools";
  }
}

// A shot that leaves a ground or a splash where it strikes, its hero sold as it is sent: what it leaves
// hurts with the hero's damage, as a passive hit.
TEST(CastChainTest, WhatAShotLeavesBehindHurtsWithItsHerosDamageAfterTheSale) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  struct Case {
    std::string hero, ability;
    std::function<void(HeroActiveAbilityBase&)> send;  // the ability sends the shot that leaves something
  };
  const Case cases[] = {
      {"hellfire_demon", "NormalAttack",
       [](HeroActiveAbilityBase& ability) {
         auto& attack = dynamic_cast<HellfireNormalAttack&>(ability);
         attack.hellfireNormalAttackData.chanceActive1 = 100;  // the fireball, which leaves burning ground
         attack.Activate();
         attack.OnActivate();
       }},
      {"thunder_sentinel", "ThunderSpear",
       [](HeroActiveAbilityBase& ability) { ability.OnActivate(); }},  // the spear leaves lightning ground
      {"queen_slime", "NormalAttack",
       [](HeroActiveAbilityBase& ability) {
         dynamic_cast<QueenSlimeNormalAttack&>(ability).tideBringerData.chanceActive = 100;  // and a splash
         ability.OnActivate();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    CastScene scene;
    const HeroTier tier = scene.Row(c.hero).tier;
    const HeroUpgradeCostGlobalDataConfig* costs = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig();
    HeroBase& hero = scene.Hero(c.hero, costs->GetHeroMaxLevel(tier), costs->GetHeroMaxStar(tier));
    HeroActiveAbilityBase* ability = hero.AbilityCaster()->GetAbility(c.ability);
    ASSERT_NE(ability, nullptr);
    for (int frame = 0; frame < 30 && !ability->MainTarget(); ++frame) {
      scene.Refill();
      scene.engine.Frame(1.0 / 30);
    }
    ASSERT_NE(ability->MainTarget(), nullptr);
    c.send(*ability);
    scene.Sell(hero);
    for (int frame = 0; frame < 150; ++frame) {
      scene.Refill();
      scene.engine.Frame(1.0 / 30);
    }
    int left_behind = 0;
    for (const PostDamageEvent& hit : scene.hitsAfterSale) {
      EXPECT_GT(hit.finalDmg.ToDouble(), 0) << "a hit of kind " << static_cast<int>(hit.dmgInfo.abilityKind);
      if (hit.dmgInfo.abilityKind == EAbilityKind::Passive) ++left_behind;
    }
    EXPECT_GT(left_behind, 0) << "nothing it left behind hit";
  }
}

// Each ability of a fully upgraded hero caught as it hits, drawn as the game draws the field: one picture per
// ability, kept for a person to look at (their paths are printed). Drawing takes a while, so only on request.
TEST_P(CastTest, PicturesOfEachAbilityAsItHits) {
  if (!std::getenv("EMBERWALL_PICTURES")) GTEST_SKIP() << "pictures are drawn when EMBERWALL_PICTURES is set";
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  const CastRow& row = GetParam();
  CastScene scene;
  ember::window::WindowOptions options;
  options.width = options.height = 64;
  options.headless = true;
  options.vsync = false;
  ember::window::OpenResult opened = ember::window::Window::Open(options);
  if (!opened.window) GTEST_SKIP() << "no GL context here: " << opened.error;
  {
    ember::render::Renderer renderer;
    ember::render::RenderTarget target(540, 960);
    ember::scene::WorldDraw::Current().SetCollecting(true);
    ember::Node& eye = scene.scene->AddChild("Camera");
    eye.SetPosition({0, -3.2f});
    eye.AddComponent<ember::scene::Camera>().zoom = 2.2f;
    const HeroBasicStatDataConfig& stats = scene.Row(row.hero);
    const HeroUpgradeCostGlobalDataConfig* costs = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig();
    ASSERT_NE(costs, nullptr);
    HeroBase& hero = scene.HeroOf(row, costs->GetHeroMaxLevel(stats.tier), costs->GetHeroMaxStar(stats.tier));
    HeroAbilityCaster& caster = *hero.AbilityCaster();

    std::map<std::string, double> shoot_at;  // ability id -> when its picture is due
    std::set<std::string> shot;
    for (double t = 0; t < 60 && shot.size() < row.abilities.size(); t += 1.0 / 30) {
      scene.Refill();
      scene.engine.Frame(1.0 / 30);
      const std::vector<std::string> out = scene.DeliveriesOut();
      for (const CastAbility& ability : row.abilities) {
        if (shot.count(ability.id) || shoot_at.count(ability.id)) continue;
        const bool sent =
            !ability.delivery.empty() && std::find(out.begin(), out.end(), ability.delivery) != out.end();
        const HeroActiveAbilityBase* active = caster.ActiveAbility();
        const bool cast =
            ability.delivery.empty() && active && active->abilityID == ability.id && active->IsCasting();
        // A shot is caught in flight, an area as it lands.
        if (sent || cast)
          shoot_at[ability.id] = t + (ability.id == "NormalAttack" ? 0.03 : ability.strikesAfter);
      }
      for (auto& [id, when] : shoot_at) {
        if (shot.count(id) || t < when) continue;
        scene.engine.Frame(1.0 / 60);
        target.Bind();
        renderer.BeginFrame(target.Size(), ember::Color::Hex(0x35506b));
        auto& draw = ember::scene::WorldDraw::Current();
        renderer.Draw(draw.List(), draw.View().ToClip());
        ember::render::RenderTarget::BindWindow();
        const std::filesystem::path folder = std::getenv("EMBERWALL_PICTURES");
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / (row.hero + "_" + id + ".png");
        target.SavePng(file.string());
        std::cout << "picture: " << file.string() << "\n";
        shot.insert(id);
      }
    }
    EXPECT_EQ(shot.size(), row.abilities.size()) << "an ability never showed in time for its picture";
  }
  ember::scene::WorldDraw::Current().SetCollecting(false);
}

// An enemy that a hero's blow left exploding bursts from the shipped pool when its fuse runs out, and the
// burst hurts the enemy beside it.
TEST(CastExplosionTest, AnExplodingEnemyBurstsOnItsNeighbours) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  CastScene scene;
  HeroBase& hero = scene.Hero("demon_guards", 1, 0);
  hero.GetNode().SetActive(false);  // it only stands behind the blow
  EnemyControllerBase* struck = testing::SpawnTestEnemy(*scene.row, {0, -1});
  EnemyControllerBase* beside = testing::SpawnTestEnemy(*scene.row, {0.5f, -1});
  ASSERT_TRUE(struck && beside);
  scene.engine.Frame(0.05);
  const BigNumber before = beside->GetCurrentHp();
  struck->SetLastAttackerHero(&hero);
  struck->StatusApplier()->ApplyEffect(ExplosionEffectData(100));
  for (int frame = 0; frame < 60; ++frame) scene.engine.Frame(1.0 / 30);
  EXPECT_LT(beside->GetCurrentHp(), before);
}

// Each hero against the same crowd for a minute, at level 1 and fully upgraded: within its tier, none deals
// more than twice or less than half the tier's median, unless holding enemies back or lifting others is its
// job (its damage then sets no bar for the others either: Shell Seer's sigil sharpens every hero's aim and
// her megastar fills her neighbours' mana; Abyss Toxigon's breath strips armour for every hero's hits, his
// swamp slows the crowd and, starred, quickens every hero's attacks); and at level 1 a merge pays, the median
// of a tier clearly above three heroes of the tier below.
TEST(CastBalanceTest, HeroesDealNearTheirTiersMedianAndAMergeIsWorthMaking) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  static const std::set<std::string> kControlOrSupport = {"cryo_slime",     "electro_slime",  "dagger_imp",
                                                          "glacier_spirit", "mother_arachne", "forge_twins",
                                                          "shell_seer",     "abyss_toxigon"};
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "fully upgraded" : "level 1");
    std::map<HeroTier, std::vector<std::pair<std::string, double>>> dealt;
    for (const CastRow& row : kCast) {
      CastScene scene;
      const HeroTier tier = scene.Row(row.hero).tier;
      const HeroUpgradeCostGlobalDataConfig* costs = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig();
      HeroBase& hero = scene.HeroOf(row, upgraded ? costs->GetHeroMaxLevel(tier) : 1,
                                    upgraded ? costs->GetHeroMaxStar(tier) : 0);
      Watch watch;
      Fight(scene, hero, 60, watch);
      dealt[tier].push_back({row.hero, scene.damage});
    }
    const auto median_of = [](std::vector<double> sorted) {
      std::sort(sorted.begin(), sorted.end());
      const std::size_t half = sorted.size() / 2;
      return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    };
    std::map<HeroTier, double> medians;
    for (auto& [tier, heroes] : dealt) {
      // A merge is weighed against the whole tier; a damage dealer against the tier's other damage dealers,
      // since what a hero that holds enemies back or lifts others deals sets no bar.
      std::vector<double> all, dealers;
      for (const auto& [hero, damage] : heroes) {
        all.push_back(damage);
        if (!kControlOrSupport.count(hero)) dealers.push_back(damage);
      }
      medians[tier] = median_of(all);
      const double median = dealers.empty() ? medians[tier] : median_of(dealers);
      for (const auto& [hero, damage] : heroes) {
        std::cout << "balance " << (upgraded ? "upgraded" : "level 1") << ": tier " << static_cast<int>(tier)
                  << " " << hero << " " << damage << " = " << damage / median << " x the median " << median
                  << (kControlOrSupport.count(hero) ? " (control or support)" : "") << "\n";
        if (kControlOrSupport.count(hero)) continue;
        EXPECT_LE(damage, 2 * median) << hero << " against its tier's median";
        EXPECT_GE(damage, median / 2) << hero << " against its tier's median";
      }
    }
    if (upgraded) continue;
    // Three of a kind below Legend merge into one hero of the next tier.
    const HeroTier merges[] = {HeroTier::Common, HeroTier::Rare, HeroTier::Epic, HeroTier::Legend};
    for (std::size_t i = 0; i + 1 < std::size(merges); ++i) {
      EXPECT_GT(medians[merges[i + 1]], 1.3 * 3 * medians[merges[i]])
          << "a merge into tier " << static_cast<int>(merges[i + 1]) << " is not worth making";
    }
  }
}

// The shown ability (its description key) that a star's upgrade of `ability` raises: that of its kind, but
// where the hero shows the upgraded part as an ability of its own.
std::string ShownAbility(const std::string& hero, const HeroActiveAbilityBase& ability) {
  static const std::map<std::string, std::string> kShownApart = {
      {"blaze_blade/NormalAttack", "blaze_blade_skill"},  // its stars upgrade the blaze slash
      {"dagger_imp/BrutalAura", "dagger_imp_skill2"}};
  const auto apart = kShownApart.find(hero + "/" + ability.abilityID);
  if (apart != kShownApart.end()) return apart->second;
  if (ability.abilityID == "NormalAttack") return hero + "_attack";
  if (dynamic_cast<const HeroUltAbility*>(&ability)) return hero + "_ult";
  if (dynamic_cast<const HeroSkillAbility*>(&ability)) return hero + "_skill";
  return hero + "_attack";
}

std::string UpgradedAbility(const LevelUnlockBehaviour& behaviour) {
  if (const auto* added = dynamic_cast<const AddDataAbilityHeroBehaviour*>(&behaviour))
    return added->abilityName;
  if (const auto* modified = dynamic_cast<const ModifyDataAbilityHeroBehaviour*>(&behaviour))
    return modified->abilityName;
  if (const auto* granted = dynamic_cast<const UnlockAbilityBehaviour*>(&behaviour))
    return granted->abilityName;
  return {};
}

// The hero's screens count an ability's level from its star lines: one line for each star whose unlock
// upgrades that ability, at that star, and none for a star that only raises stats.
TEST(CastStarTest, EachStarThatUpgradesAnAbilityHasItsLineAndRaisesThatSkillLevel) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  for (const CastRow& row : kCast) {
    SCOPED_TRACE(row.hero);
    CastScene scene;
    HeroBase& hero = scene.Hero(row.hero, 1, 0);
    const HeroLevelUnlockDataConfig* stars =
        GlobalDataConfigLoader::Ins().HeroLevelUnlockConfig()->GetHeroStarUnlockDataConfig(row.hero);
    const HeroLevelInfoGlobalDataConfig* info = GlobalDataConfigLoader::Ins().HeroLevelInfoConfig();
    ASSERT_TRUE(stars && info);
    std::multiset<std::pair<int, std::string>> upgrades;
    for (const auto& behaviour : stars->levelUnlockBehaviours) {
      const std::string name = behaviour ? UpgradedAbility(*behaviour) : std::string();
      if (name.empty()) continue;
      const HeroActiveAbilityBase* ability = hero.AbilityCaster()->GetAbility(name);
      ASSERT_NE(ability, nullptr) << "star " << behaviour->level << " upgrades no ability " << name;
      upgrades.insert({behaviour->level, ShownAbility(row.hero, *ability)});
    }
    std::multiset<std::pair<int, std::string>> lines;
    if (const HeroStarInfoDataConfig* shown = info->GetHeroStarInfoDataConfigByID(row.hero)) {
      for (const HeroStarInfoData& line : shown->starInfoDataList)
        lines.insert({line.requestValue, line.keyAbility});
    }
    EXPECT_EQ(lines, upgrades);
  }
}

// A star costs pieces and gold, so every star of every hero raises a stat the star tab can show, in no more
// lines than the tab has (three).
TEST(CastStarTest, EveryStarOfEveryHeroRaisesAStat) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  CastScene scene;
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  const HeroUpgradeCostGlobalDataConfig* costs = tables.HeroUpgradeCostConfig();
  ASSERT_TRUE(costs && tables.HeroStatConfig() && tables.HeroLevelUnlockConfig());
  for (const HeroBasicStatDataConfig& row : tables.HeroStatConfig()->Rows()) {
    for (int star = 1; star <= costs->GetHeroMaxStar(row.tier); ++star) {
      const std::size_t gains =
          HeroDisplayStatHelper::GetStarBonuses(&row, *tables.HeroLevelUnlockConfig(), star).size();
      EXPECT_GE(gains, 1u) << row.id << " at star " << star;
      EXPECT_LE(gains, 3u) << row.id << " at star " << star;
    }
  }
}

// A starred hero fights with what its stars unlocked, as far as its shown skill levels say: the sword's
// second slash at star 2 and its harder slash at star 5; Medusa's snake from star 1 and its longer chase at
// star 3, whatever her level's rows leave switched off.
TEST(CastStarTest, AStarredHeroFightsWithTheUpgradesItsSkillLevelsShow) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  struct Case {
    int star;
    int slashLevel;
    bool twice;
    float slashDamage;  // percent: 260 from level 1, 40 more at star 5
  };
  for (const Case& c : {Case{1, 1, false, 260}, Case{2, 2, true, 260}, Case{5, 3, true, 300}}) {
    SCOPED_TRACE("evil_sword at star " + std::to_string(c.star));
    CastScene scene;
    HeroBase& sword = scene.Hero("evil_sword", 1, c.star);
    const auto* slash = dynamic_cast<HeroAbilityFlameSlash*>(sword.AbilityCaster()->GetAbility("FlameSlash"));
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(GlobalDataConfigLoader::Ins().HeroLevelInfoConfig()->GetCountUpgradeSkillHeroByStar(
                  "evil_sword", "evil_sword_skill", c.star) +
                  1,
              c.slashLevel);
    EXPECT_EQ(slash->flameSlashData.hasPassive, c.twice);
    EXPECT_FLOAT_EQ(slash->flameSlashData.damagePercent, c.slashDamage);
  }
  for (const int star : {0, 1, 3}) {
    SCOPED_TRACE("medusa at her highest level and star " + std::to_string(star));
    CastScene scene;
    const int top = GlobalDataConfigLoader::Ins().HeroUpgradeCostConfig()->GetHeroMaxLevel(HeroTier::Legend);
    HeroBase& medusa = scene.Hero("medusa", top, star);
    const auto* attack =
        dynamic_cast<MedusaNormalAttack*>(medusa.AbilityCaster()->GetAbility("NormalAttack"));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->medusaNormalAttackData.hasPassive, star >= 1)
        << "her level's rows never lock the snake";
    EXPECT_EQ(attack->medusaNormalAttackData.bounceCount, star >= 3 ? 6 : 4);
    EXPECT_EQ(GlobalDataConfigLoader::Ins().HeroLevelInfoConfig()->GetCountUpgradeSkillHeroByStar(
                  "medusa", "medusa_attack", star) +
                  1,
              star >= 3 ? 3 : star + 1);
    Watch watch;
    Fight(scene, medusa, 20, watch);
    EXPECT_EQ(watch.deliveriesSeen.count("MedusaSnake"), star >= 1 ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cast, CastTest, ::testing::ValuesIn(kCast),
                         [](const ::testing::TestParamInfo<CastRow>& info) { return info.param.hero; });

}  // namespace
}  // namespace emberwall
