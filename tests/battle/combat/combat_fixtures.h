// Small units for the combat rules' tests: a hero and an enemy that answer what the rules ask of an attacker,
// an enemy that takes hits through the armour and element rules with its own stat row, and a wall that
// records what reaches it. Every test that hooks the combat event bus unhooks before it ends.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "battle/combat/armor_formula.h"
#include "battle/combat/character_base.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/element_damage_service.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "engine/core/engine.h"
#include "support/shipped_managers.h"

namespace emberwall::combat_test {

class CombatTestHero : public CharacterBase {
 public:
  float FinalCriticalDamageMul() const override { return critical_mul; }
  bool IsHero() const override { return true; }
  ElementType GetElementType() const override { return element; }
  void Dead() override {}

  float critical_mul = 1.5f;
  ElementType element = ElementType::Fire;

  DESCRIBE(CombatTestHero, CharacterBase)
};

// Takes hero hits by the ordinary rule, or by the bosses' rule when `major`.
class CombatTestEnemy : public CharacterBase {
 public:
  float FinalCriticalDamageMul() const override { return 2.0f; }
  void Dead() override {}
  using CharacterBase::TakeDamage;
  void TakeDamage(HeroDamageInfo info, ElementType element) override {
    taken.push_back(info);
    BigNumber real;
    if (major) {
      real = ArmorFormula::RealDamageMajor(info.damage, ArmorFormula::ClampArmor(armor));
    } else {
      auto [multiplier, relation] = service->GetMultiplier(row, element);
      last_relation = relation;
      real = ArmorFormula::RealDamage(info.damage, ArmorFormula::ClampArmor(armor), multiplier);
    }
    currentHp = currentHp - real;
    lost.push_back(real);
  }
  BigNumber GetCurrentHp() const override { return currentHp; }

  const ElementDamageService* service = nullptr;
  EnemyBasicStatDataConfig row;
  float armor = 0;
  bool major = false;
  std::vector<HeroDamageInfo> taken;
  std::vector<BigNumber> lost;
  EElementRelation last_relation = EElementRelation::None;

  DESCRIBE(CombatTestEnemy, CharacterBase)
};

class CombatTestWall : public AliveObject {
 public:
  void Dead() override {}
  using AliveObject::TakeDamage;
  void TakeDamage(DamageInfo info) override { hits.push_back(info); }
  std::vector<DamageInfo> hits;

  DESCRIBE(CombatTestWall, AliveObject)
};

class CombatTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(GamePlayEventBus::ListenerCount(), 0u) << "a test left a listener on the bus";
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& run_managers = testing::PlaceRunManagers(scene);  // the damage road's, as the scene holds it
};

}  // namespace emberwall::combat_test
