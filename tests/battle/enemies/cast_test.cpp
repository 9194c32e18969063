// Every enemy the game ships, sent against the wall on the real field with its own template, rows and figure:
// it arrives and hurts the wall, uses each of its abilities, dies and pays once, and, spawned again from its
// pool, behaves as it did the first time, also after a life that ended in the middle of an ability.
//
// An enemy joins by being a row of kCast. Each of its abilities is seen at work by the probe of the
// ability's class (Probes()): a new kind of ability adds its probe there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/enemies/abilities/area_abilities.h"
#include "battle/enemies/abilities/elite_guard_abilities.h"
#include "battle/enemies/abilities/elite_volley_abilities.h"
#include "battle/enemies/abilities/hide_on_bush_ability.h"
#include "battle/enemies/abilities/kraken_abilities.h"
#include "battle/enemies/abilities/wall_strike_abilities.h"
#include "battle/enemies/abilities/zues_abilities.h"
#include "battle/enemies/boss_raid_thror.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_burst_shot_abilities.h"
#include "battle/enemies/enemy_fire_abilities.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/field_pictures.h"
#include "battle/enemies/shipped_boss_field.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_status_applier.h"
#include "engine/render/draw_list.h"
#include "engine/render/layers.h"
#include "engine/scene/world_draw.h"
#include "engine/space/collider.h"

namespace emberwall {
namespace {

using testing::Hit;
using testing::ShippedBossField;
using testing::ShippedEnemyField;

// What a probe compares against: the field as it was when the probe began.
struct Before {
  std::size_t wallHits = 0;
  std::size_t shareHits = 0;
  int attacks = 0;
  std::size_t others = 0;
  BigNumber hp;
  float attackSpeed = 0;
  float armor = 0;
  ember::Vec2 position;
  ember::Ref<EnemyControllerBase> ally;
  BigNumber allyHp;
};

class CastTest;

// How the test sees one kind of ability at work. `onDeath` abilities act when their enemy dies; a normal
// attack has acted once the enemy has arrived.
struct Probe {
  std::function<void(CastTest&, EnemyControllerBase&, Before&)> provoke;
  std::function<bool(CastTest&, EnemyControllerBase&, ActiveAbilityBase&, const Before&)> acted;
  bool onDeath = false;
  bool byArrival = false;
  bool last = false;  // it ends the enemy's other abilities for good (a phase change): used after them
};

const std::map<std::string, Probe>& Probes();

// The game's enemies. Every shipped enemy template is a row.
constexpr const char* kCast[] = {
    "goblin_walker",
    "goblin_runner",
    "goblin_archer",
    "goblin_spear_thrower",
    "goblin_shaman",
    "goblin_beastmaster",
    "boarlet",
    "tusk_boar",
    "fire_giant",
    "lava_bat",
    "cinder_hound",
    "stone_golem",
    "fire_golem",
    "ice_golem",
    "poison_golem",
    "thunder_golem",
    "dark_golem",
    "goblin_brute",
    "goblin_bomber",
    "thorn_wasp",
    "goblin_warchief",
    "ironbark_treant",
    "kobold_miner",
    "kobold_slinger",
    "kobold_shieldbearer",
    "kobold_driller",
    "ember_priest",
    "ember_wisp",
    "cinder_witch",
    "magma_wyrm",
    "elder_tree",
    "old_man",
    "kraken",
    "kraken_bubble",
    "lothrian",
    "dragon_lord",
    "bog_lurker",
    "mire_toad",
    "thror",
    "zues",
    "marsh_huntress",
    "frost_troll",
    "rime_imp",
    "glacier_warden",
    "bone_soldier",
    "grave_archer",
    "ruin_sentinel",
};

constexpr double kFrame = 1.0 / 30;
constexpr ember::Vec2 kStart{0, 7};

// What a life looked like at its spawn and at its first blow on the wall.
struct LifeSignature {
  double hp = 0;
  float damage = 0;
  float attackSpeed = 0;
  float moveSpeed = 0;
  float firstHit = 0;
};

class CastTest : public ShippedBossField {
 public:
  using ShippedEnemyField::SpawnShipped;
  using ShippedEnemyField::wall;
  CastTest() {
    auto& collider = wall_node.AddComponent<ember::BoxCollider>();
    collider.size = {20, 0.5f};
    collider.layer = 1;    // the shipped wall's own layer, the one the shipped shots meet
    cells_ = MakeBoard();  // behind the wall, for the strikes on the heroes' cells
    pictures_ = testing::FieldPictures::WhenAsked(scene, templates);
  }

  std::size_t Others(const EnemyControllerBase& subject) const {
    std::size_t count = 0;
    for (EnemyControllerBase* enemy : mob->GetAllEnemiesAlive()) count += enemy != &subject;
    return count;
  }

  Before Snapshot(EnemyControllerBase& enemy) {
    Before before;
    before.wallHits = wall.hits.size();
    before.shareHits = wall.share_hits.size();
    before.attacks = attacks;
    before.others = Others(enemy);
    before.hp = enemy.GetCurrentHp();
    before.attackSpeed = enemy.StatModifier()->FinalAtkSpeed();
    before.armor = enemy.StatModifier()->FinalArmor();
    before.position = enemy.WorldPosition();
    return before;
  }

  // Every enemy but none is gone, and nothing is left in flight.
  void ClearField() {
    for (EnemyControllerBase* enemy : mob->GetAllEnemiesAlive()) enemy->Kill();
    Step(3, kFrame);
    wall.hits.clear();
    wall.share_hits.clear();
  }

  // Every life begins from the same rolls, so that two lives of one enemy can be compared blow by blow.
  EnemyControllerBase& Send(const std::string& id) {
    engine.Rng().Seed(0x5eed);
    EnemyControllerBase* enemy = SpawnShipped(id, kStart);
    if (!enemy) throw std::runtime_error("no template for " + id);
    attacks = 0;
    attack_listener_ = std::make_shared<int>(0);
    enemy->onAttacked.Add(attack_listener_, [this] { ++attacks; });
    return *enemy;
  }

  // Spawns, walks to the wall and strikes it once.
  LifeSignature Arrive(EnemyControllerBase& enemy, const std::string& id) {
    LifeSignature life;
    const EnemyStatModifier& stats = *enemy.StatModifier();
    life.hp = stats.MaxHp().ToDouble();
    life.damage = stats.Dmg();
    life.attackSpeed = stats.FinalAtkSpeed();
    life.moveSpeed = stats.MoveSpeed();
    EXPECT_TRUE(RunUntil(40, [&] { return !wall.hits.empty() || !wall.share_hits.empty(); }))
        << id << " never hurt the wall";
    if (!wall.hits.empty()) life.firstHit = wall.hits.front().damage;
    return life;
  }

  const Probe* ProbeOf(const std::string& id, ActiveAbilityBase& ability) {
    const std::string kind(ability.Type().name);
    auto found = Probes().find(kind);
    EXPECT_NE(found, Probes().end()) << id << ": no probe for " << kind;
    return found == Probes().end() ? nullptr : &found->second;
  }

  // Provokes the ability and runs until it acts.
  bool Use(const std::string& id, EnemyControllerBase& enemy, ActiveAbilityBase& ability,
           const Probe& probe) {
    Before before = Snapshot(enemy);
    if (probe.provoke) probe.provoke(*this, enemy, before);
    const bool acted = RunUntil(30, [&] { return probe.acted(*this, enemy, ability, before); });
    EXPECT_TRUE(acted) << id << " never used " << ability.abilityID;
    if (acted) Picture(id, ability);
    return acted;
  }

  // The whole of one life: every ability used, then the death by a hero's hit and the pay.
  LifeSignature LiveFully(const std::string& id) {
    EnemyControllerBase& enemy = Send(id);
    const std::uint32_t life = enemy.LifeCount();
    const int slain_before = SlainCount(&enemy);
    LifeSignature signature = Arrive(enemy, id);
    std::vector<std::pair<ActiveAbilityBase*, const Probe*>> at_death, at_last;
    for (const auto& entry : Abilities(enemy)) {
      const Probe* probe = ProbeOf(id, *entry);
      if (!probe) continue;
      if (probe->onDeath || probe->last) {
        (probe->onDeath ? at_death : at_last).emplace_back(entry.Get(), probe);
        continue;
      }
      if (enemy.IsDead()) break;  // a self-destructing enemy ends its own life
      if (!probe->byArrival) Use(id, enemy, *entry, *probe);
    }
    for (auto& [ability, probe] : at_last) {
      if (!enemy.IsDead()) Use(id, enemy, *ability, *probe);
    }
    Before before = Snapshot(enemy);
    for (auto& [ability, probe] : at_death) {
      if (probe->provoke) probe->provoke(*this, enemy, before);
    }
    if (!enemy.IsDead()) enemy.TakeDamage(Hit(1e15), ElementType::None);
    for (auto& [ability, probe] : at_death) {
      const bool acted = RunUntil(5, [&] { return probe->acted(*this, enemy, *ability, before); });
      EXPECT_TRUE(acted) << id << "'s death never set off " << ability->abilityID;
      if (acted) Picture(id, *ability);
    }
    Step(3, kFrame);
    EXPECT_EQ(SlainCount(&enemy) - slain_before, 1) << id << " pays once";
    EXPECT_EQ(enemy.LifeCount(), life);
    EXPECT_FALSE(enemy.IsPresent()) << id << " went back to its pool";
    return signature;
  }

  static std::vector<ember::Ref<ActiveAbilityBase>> Abilities(EnemyControllerBase& enemy) {
    return enemy.AbilityCaster()->abilities;
  }

  // With EMBERWALL_PICTURES set, the field at the moment an ability is seen at work, for a person to look at
  // (each ability once: the first life's).
  void Picture(const std::string& id, const ActiveAbilityBase& ability) {
    if (!pictures_ || !pictures_->Ready()) return;
    const std::string name = id + "_" + ability.abilityID;
    if (!pictured_.insert(name).second) return;
    Step(4 * kFrame, kFrame);  // what it set off has come out: a shot in flight, an effect
    pictures_->Shoot(name);
  }

  // A hero in every cell of the board, put there when an ability first needs them; no hero stays stunned from
  // an earlier probe.
  const std::vector<HeroBase*>& Heroes() {
    if (heroes_.empty()) {
      for (CharacterGroup* cell : cells_) heroes_.push_back(&PutHero(*cell));
    }
    for (HeroBase* hero : heroes_) hero->StatusApplier()->StopStatus(EHeroStatus::Stunned);
    return heroes_;
  }
  bool AnyHeroStunned() const {
    return std::any_of(heroes_.begin(), heroes_.end(),
                       [](HeroBase* hero) { return hero->StatusApplier()->HasStatus(EHeroStatus::Stunned); });
  }

  int attacks = 0;

 private:
  std::vector<CharacterGroup*> cells_;
  std::vector<HeroBase*> heroes_;
  std::shared_ptr<int> attack_listener_;
  std::unique_ptr<testing::FieldPictures> pictures_;
  std::set<std::string> pictured_;
};

// The share of the maximum that leaves the enemy at `percent` of its hit points.
void HurtTo(EnemyControllerBase& enemy, float percent) {
  const double now = enemy.GetCurrentHp().ToDouble() / enemy.GetMaxHp().ToDouble() * 100;
  enemy.ReducedCurrentHpByPercentageOfMaxHp(static_cast<float>(now - percent));
}

Probe WallHit() {
  Probe probe;
  probe.acted = [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&, const Before& b) {
    return t.wall.hits.size() > b.wallHits;
  };
  probe.byArrival = true;
  return probe;
}

Probe Summons(bool hurt) {
  Probe probe;
  if (hurt) probe.provoke = [](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 40); };
  probe.acted = [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
    return t.Others(e) > b.others;
  };
  return probe;
}

const std::map<std::string, Probe>& Probes() {
  static const std::map<std::string, Probe> probes = [] {
    std::map<std::string, Probe> p;
    for (const char* attack : {"EnemyMeleeAttackAbility", "EnemyRangeAttackAbility",
                               "EnemyFireGiantAttackAbility", "EnemyExplodeAbility"}) {
      p[attack] = WallHit();
    }
    p["EnemyAttackSpeedAbility"] = {
        [](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 40); },
        [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
          return e.StatModifier()->FinalAtkSpeed() > b.attackSpeed;
        }};
    p["EnemyRecoveryHpAbility"] = {[](CastTest&, EnemyControllerBase& e, Before& b) {
                                     HurtTo(e, 40);
                                     b.hp = e.GetCurrentHp();
                                   },
                                   [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&,
                                      const Before& b) { return e.GetCurrentHp() > b.hp; }};
    p["EnemyAbilitySummoning"] = Summons(false);
    p["EnemyMissingSummonAbility"] = Summons(true);
    p["EnemyDoubleShootAbility"] = {
        nullptr, [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase& a, const Before& b) {
          return static_cast<EnemyDoubleShootAbility&>(a).IsBursting() && t.attacks > b.attacks;
        }};
    p["EnemyFireGiantAbility"] = {
        nullptr, [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
          for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
            if (t.wall.hits[i].damage >= 1.5f * e.StatModifier()->Dmg()) return true;
          }
          return false;
        }};
    p["EnemyFireWallAbility"] = {nullptr,
                                 [](CastTest&, EnemyControllerBase&, ActiveAbilityBase& a, const Before&) {
                                   return static_cast<EnemyFireWallAbility&>(a).DurationRemaining() > 0;
                                 }};
    p["EnemyRiverSurfAbility"] = {nullptr,
                                  [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
                                    return std::abs(e.WorldPosition().x - b.position.x) > 0.5f;
                                  }};
    Probe death_summon = Summons(false);
    death_summon.onDeath = true;
    p["EnemyDeathSummonAbility"] = death_summon;
    p["EnemyFireGiantExplodeAbility"] = {
        nullptr,
        [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&, const Before& b) {
          return t.wall.share_hits.size() > b.shareHits && t.wall.share_hits.back() > BigNumber();
        },
        true};
    p["EnemyRecoveryHpOnDeadAbility"] = {
        [](CastTest& t, EnemyControllerBase&, Before& b) {
          EnemyControllerBase* ally = t.SpawnShipped("goblin_walker", {2, 9});
          ASSERT_NE(ally, nullptr);
          HurtTo(*ally, 30);
          b.ally = ally;
          b.allyHp = ally->GetCurrentHp();
        },
        [](CastTest&, EnemyControllerBase&, ActiveAbilityBase&, const Before& b) {
          return b.ally && b.ally->GetCurrentHp() > b.allyHp;
        },
        true};
    // Attacks whose own hit, or the arrival they make, is the blow on the wall.
    for (const char* arrival : {"AssassinAttackAbility", "BomberAttackAbility", "W16AttackAbility",
                                "W16PassiveAbility", "W17PassiveAbility", "DrillerAttackAbility"}) {
      p[arrival] = WallHit();
    }
    p["W17AttackAbility"] = {nullptr, [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&,
                                         const Before& b) { return t.attacks > b.attacks; }};
    p["WarriorAttackAbility"] = {nullptr,
                                 [](CastTest&, EnemyControllerBase&, ActiveAbilityBase& a, const Before&) {
                                   return static_cast<WarriorAttackAbility&>(a).IsBurning();
                                 }};
    p["HideOnBushAbility"] = {nullptr, [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&,
                                          const Before&) { return e.GetIsHidden(); }};
    p["PriestSkillAbility"] = {nullptr,
                               [](CastTest&, EnemyControllerBase&, ActiveAbilityBase& a, const Before&) {
                                 return static_cast<PriestSkillAbility&>(a).DurationRemaining() > 0;
                               }};
    p["EnemyAbilityGrassTherapy"] = p["EnemyRecoveryHpAbility"];
    // Strikes over the wall, cleaves and bows: the field has no board, so a cast is what is seen.
    for (const char* cast : {"MinerSkillAbility", "DwaftSkillAbility", "EnemyBetterElderSkillAbility",
                             "EnemyAbilityOverBow", "EnemyAbillityOverbow"}) {
      p[cast] = {nullptr, [](CastTest&, EnemyControllerBase&, ActiveAbilityBase& a, const Before&) {
                   return a.IsCasting();
                 }};
    }
    p["EnemyAbilityHornHorn"] = Summons(false);
    p["EnemyAbilityCrazyGoose"] = Summons(true);
    p["EnemyAbilityItchyFeet"] = p["EnemyRiverSurfAbility"];
    // The elder tree: its branch blow, its two drops (the second only once it is hurt below its threshold)
    // and, once its rage is full, the seed pods that hit the wall while it heals.
    p["EnemyElderTreeAttackAbility"] = WallHit();
    p["EnemyElderTreeSkill1Ability"] = Summons(false);
    p["EnemyElderTreeSkill2Ability"] = p["EnemyElderTreeSkill1Ability"];
    p["EnemyElderTreeSkill2Ability"].provoke = [](CastTest&, EnemyControllerBase& e, Before&) {
      HurtTo(e, 30);
    };
    p["EnemyElderTreeSkill3Ability"] = {
        [](CastTest&, EnemyControllerBase& e, Before& b) {
          HurtTo(e, 60);
          b.hp = e.GetCurrentHp();
          e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
        },
        [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
          return e.GetCurrentHp() > b.hp && t.wall.hits.size() > b.wallHits;
        }};
    // The old man: his hammer, his bombs on the wall, his rockets (cast, as the field has no board), his
    // transformation once hurt below its threshold and, once his rage is full, his strikes on the wall.
    p["MadMaxOldManNormalAttack"] = WallHit();
    p["MadMaxOldManSkill1Ability"] = {
        nullptr, [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&, const Before& b) {
          return t.wall.hits.size() > b.wallHits;
        }};
    p["MadMaxOldManSkill2Ability"] = p["MinerSkillAbility"];
    p["MadMaxOldManSkill3Ability"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                                      [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&,
                                         const Before&) { return e.GetIsTransform(); }};
    p["MadMaxOldManUltAbility"] = {[](CastTest&, EnemyControllerBase& e, Before&) {
                                     e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
                                   },
                                   [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&,
                                      const Before& b) { return t.wall.hits.size() > b.wallHits; }};
    // The kraken: its tentacles (lash or column slam), its breath, the harder blow, its bubbles, and, once
    // its rage is full, the water orb's share of the wall's maximum; and the bubble's burst on the wall.
    p["KrakenBossNormalAttack"] = WallHit();
    p["KrakenBossBubbleExplodeAttack"] = WallHit();
    p["KrakenBossWaterBreathAbility"] = {
        nullptr, [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase& a, const Before& b) {
          const float share = a.GetStat(AbilityParam::DamagePercent, 100) / 100;
          for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
            if (t.wall.hits[i].damage >= std::ceil(share * e.StatModifier()->Dmg())) return true;
          }
          return false;
        }};
    p["KrakenBossBubbleAbility"] = Summons(false);
    p["KrakenBossUltAbility"] = {
        [](CastTest&, EnemyControllerBase& e, Before&) {
          e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
        },
        [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase& a, const Before& b) {
          const int orb = static_cast<KrakenBossUltAbility&>(a).damage;
          for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
            if (orb > 0 && t.wall.hits[i].damage == orb) return true;
          }
          return false;
        }};
    // Lothrian: her bolt, her two calls (the second once her rage is full), her mending, which heals her too,
    // and her ruin once she is hurt below its threshold.
    p["LothrianNormalAttack"] = WallHit();
    p["LothrianSkill1Ability"] = Summons(false);
    p["LothrianUltAbility"] = Summons(false);
    p["LothrianUltAbility"].provoke = [](CastTest&, EnemyControllerBase& e, Before&) {
      e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
    };
    p["LothrianSkill2Ability"] = p["EnemyRecoveryHpAbility"];
    p["LothrianSkill3Ability"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                                  [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&, const Before&) {
                                    return e.GetIsTransform();
                                  }};
    // The dragon lord: each of its strikes shows on the wall as a hit of its own DamagePercent of the final
    // damage (the breath and the smash rounded up); the breath once its rage is full.
    auto own_hit = [](bool rounded) {
      return [rounded](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase& a, const Before& b) {
        const float share = a.GetStat(AbilityParam::DamagePercent, 100) / 100 * e.StatModifier()->Dmg();
        const float expected = std::max(1.0f, rounded ? std::ceil(share) : share);
        for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
          if (std::abs(t.wall.hits[i].damage - expected) <= 1e-3f * expected) return true;
        }
        return false;
      };
    };
    p["EnemyAbilityDragonBreath"] = {[](CastTest&, EnemyControllerBase& e, Before&) {
                                       e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
                                     },
                                     own_hit(true)};
    p["EnemyAbilityDragonSmash"] = {nullptr, own_hit(true)};
    p["EnemyAbilityMeteorRain"] = {nullptr, own_hit(false)};
    p["EnemyNormalAttack"] = WallHit();
    p["EnemyAbilityDeadeyeDodge"] = p["EnemyRiverSurfAbility"];
    // A fire pot hurts the wall only through the patch it leaves: blows of the burn's size, from no attacker.
    p["EnemyAbilityFireBomb"] = {
        nullptr, [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase& a, const Before& b) {
          const float burn =
              std::ceil(a.GetStat(AbilityParam::DotDmgPercent, 0) / 100 * e.StatModifier()->Dmg());
          for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
            if (!t.wall.hits[i].attacker && t.wall.hits[i].damage == burn) return burn > 0;
          }
          return false;
        }};
    p["EnemyAbilityDieHard"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                                [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase& a, const Before&) {
                                  const ActiveAbilityBase* normal =
                                      e.AbilityCaster()->GetAbility("NormalAttack");
                                  return static_cast<EnemyAbilityDieHard&>(a).IsTriggered() && normal &&
                                         normal->GetStat(AbilityParam::ProjectileCount, 1) > 1.5f;
                                }};
    p["EnemyAbilityIronCharge"] = {
        nullptr, [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase& a, const Before&) {
          const float blow =
              std::trunc(a.GetStat(AbilityParam::DamagePercent, 100) / 100 * e.StatModifier()->Dmg());
          return static_cast<EnemyAbilityIronCharge&>(a).HasCharged() &&
                 std::any_of(t.wall.hits.begin(), t.wall.hits.end(),
                             [&](const DamageInfo& hit) { return hit.damage == blow; });
        }};
    // Board strikes: seen as stunned heroes.
    Probe stuns{[](CastTest& t, EnemyControllerBase&, Before&) { t.Heroes(); },
                [](CastTest& t, EnemyControllerBase&, ActiveAbilityBase&, const Before&) {
                  return t.AnyHeroStunned();
                }};
    p["EnemyAbilityShieldSmash"] = stuns;
    p["EnemyAbilityJudgement"] = stuns;
    p["EnemyAbilityByMySide"] = {nullptr,
                                 [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase& a, const Before&) {
                                   return static_cast<EnemyAbilityByMySide&>(a).IsAffected(e);
                                 }};
    p["EnemyAbilityVoltguard"] = {nullptr,
                                  [](CastTest&, EnemyControllerBase&, ActiveAbilityBase& a, const Before&) {
                                    return static_cast<EnemyAbilityVoltguard&>(a).DurationRemaining() > 0;
                                  }};
    p["EnemyAbilityBerserk"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                                [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase& a, const Before& b) {
                                  return static_cast<EnemyAbilityBerserk&>(a).IsBerserk() &&
                                         e.StatModifier()->FinalAtkSpeed() > b.attackSpeed;
                                }};
    p["EnemyAbilityEngage"] = {
        nullptr, [](CastTest& t, EnemyControllerBase& e, ActiveAbilityBase& a, const Before& b) {
          const float blow = a.GetStat(AbilityParam::DamagePercent, 100) / 100 * e.StatModifier()->Dmg();
          for (std::size_t i = b.wallHits; i < t.wall.hits.size(); ++i) {
            if (!t.wall.hits[i].attacker && t.wall.hits[i].damage == blow) return true;
          }
          return false;
        }};
    // The blow that would fell it leaves it standing at full hit points, once.
    p["EnemyAbilityReboot"] = {
        [](CastTest&, EnemyControllerBase& e, Before&) { e.TakeDamage(Hit(1e15), ElementType::None); },
        [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase& a, const Before&) {
          return static_cast<EnemyAbilityReboot&>(a).IsTriggered() && !e.IsDead() &&
                 e.GetCurrentHp() == e.GetMaxHp();
        }};
    // Thror: his hammer; on the throne his barrier's armour and, once his rage is full, the volley of bombs
    // that hurt the wall by their burn; and, hurt below its threshold, the fall of the throne, after which he
    // walks to the wall on foot.
    p["ThrorNormalAttack"] = WallHit();
    p["ThrorBarrier"] = {nullptr, [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&, const Before& b) {
                           return e.StatModifier()->FinalArmor() > b.armor;
                         }};
    p["ThrorUltimate"] = {[](CastTest&, EnemyControllerBase& e, Before&) {
                            e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
                          },
                          p["EnemyAbilityFireBomb"].acted};
    p["ThrorRage"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                      [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase&, const Before&) {
                        return static_cast<BossRaidThror&>(e).IsPhased() && e.IsMoveState();
                      }};
    p["ThrorRage"].last = true;
    // Zues: his blow (its orbs at their chance), his strikes (cast, as the field has no board), his storm
    // form once hurt below its threshold, and, once his rage is full, his storm's blow on the wall.
    p["ZuesAttackAbility"] = WallHit();
    p["ZuesSkill1Ability"] = p["MinerSkillAbility"];
    p["ZuesSkill2Ability"] = {[](CastTest&, EnemyControllerBase& e, Before&) { HurtTo(e, 30); },
                              [](CastTest&, EnemyControllerBase& e, ActiveAbilityBase& a, const Before&) {
                                return e.GetIsTransform() &&
                                       static_cast<ZuesSkill2Ability&>(a).HasTransformed();
                              }};
    p["ZuesSkill3Ability"] = {[](CastTest&, EnemyControllerBase& e, Before&) {
                                e.StatModifier()->CurrentRage()->Set(e.StatModifier()->MaxRage());
                              },
                              own_hit(false)};
    return p;
  }();
  return probes;
}

class EveryEnemy : public CastTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryEnemy, ArrivesUsesItsAbilitiesDiesOnceAndComesBackAsNew) {
  const std::string id = GetParam();
  const LifeSignature first = LiveFully(id);
  ClearField();

  // Lives cut short in the middle of each ability in turn.
  EnemyControllerBase& probe_enemy = Send(id);
  const auto abilities = CastTest::Abilities(probe_enemy);
  probe_enemy.Kill();
  Step(2, kFrame);
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    EnemyControllerBase& enemy = Send(id);
    Arrive(enemy, id);
    ActiveAbilityBase* ability = CastTest::Abilities(enemy)[i].Get();
    const Probe* probe = ProbeOf(id, *ability);
    if (!probe || probe->onDeath || enemy.IsDead()) {
      if (!enemy.IsDead()) enemy.Kill();
    } else if ((probe->byArrival || Use(id, enemy, *ability, *probe)) && !enemy.IsDead()) {
      enemy.TakeDamage(Hit(1e15), ElementType::None);
    }
    Step(4, kFrame);
    ClearField();
  }

  const LifeSignature again = LiveFully(id);
  EXPECT_DOUBLE_EQ(again.hp, first.hp) << id;
  EXPECT_FLOAT_EQ(again.damage, first.damage) << id;
  EXPECT_FLOAT_EQ(again.attackSpeed, first.attackSpeed) << id;
  EXPECT_FLOAT_EQ(again.moveSpeed, first.moveSpeed) << id;
  EXPECT_FLOAT_EQ(again.firstHit, first.firstHit) << id << "'s first blow is as hard as before";
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryEnemy, ::testing::ValuesIn(kCast));

TEST_F(CastTest, EveryShippedEnemyTemplateIsARowOfTheCast) {
  const EnemyBasicStatGlobalDataConfig* table = GlobalDataConfigLoader::Ins().EnemyStatConfig();
  ASSERT_NE(table, nullptr);
  for (const auto& row : table->enemyBasicStatDataConfigs) {
    if (!templates.Has("Enemy/" + row.id)) continue;
    EXPECT_NE(std::find_if(std::begin(kCast), std::end(kCast), [&](const char* id) { return row.id == id; }),
              std::end(kCast))
        << row.id << " has a template but no row in the cast";
  }
}

// Every enemy and what it leaves on the field (its marks, its bar, its blows on the wall, its death) draws
// under the board and its heroes, so that a crowd at the wall never covers them.
TEST_F(CastTest, EveryEnemyAndWhatItLeavesDrawsUnderTheBoard) {
  ember::Node& shelf = scene.AddChild("Shelf");
  shelf.SetActive(false);  // nothing on it wakes
  auto lowest_and_highest = [](ember::Node& node) {
    std::vector<ember::scene::WorldRenderer*> renderers;
    node.GetComponentsInChildren(renderers);
    std::pair<ember::render::SortKey, ember::render::SortKey> range{{INT32_MAX, INT32_MAX},
                                                                    {INT32_MIN, INT32_MIN}};
    for (const auto* renderer : renderers) {
      std::int32_t layer = 0;
      if (!ember::render::LayerByName(renderer->layer, layer)) layer = std::stoi(renderer->layer);
      const ember::render::SortKey key{layer, renderer->order};
      range.first = std::min(range.first, key);
      range.second = std::max(range.second, key);
    }
    return range;
  };
  const ember::render::SortKey board =
      lowest_and_highest(templates.Instantiate("Prefabs/Board", shelf)).first;
  std::vector<std::string> looks;
  for (const char* id : kCast) looks.push_back(std::string("Enemy/") + id);
  for (const char* fx : {"Fx/EnemyDeadFx", "Fx/BossDeadFx", "Fx/EnemyAttackImpact"}) looks.push_back(fx);
  for (const std::string& look : looks) {
    const ember::render::SortKey highest = lowest_and_highest(templates.Instantiate(look, shelf)).second;
    EXPECT_LT(highest, board) << look << " draws at layer " << highest.layer << ", order " << highest.order;
  }
}

}  // namespace
}  // namespace emberwall
