// The field that the tests of what is special to a hero play on: the tests' own small hero table, the
// shipped templates, and deliveries built in code as their templates build them.
#pragma once

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"

namespace emberwall::testing {

// The tests' hero "archer" (final damage 100, no critical) and plain enemies of 1000 hit points.
class SpecialScene : public TestEnemyRows, public HeroField {
 public:
  SpecialScene() : templates(ShippedTemplatesFolder().string()) {
    AddTestEnemy(templates);
    AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    PoolManager::SetTemplates(&templates);
  }
  ~SpecialScene() { PoolManager::SetTemplates(nullptr); }

  HeroBase& Hero() { return Spawn("archer", {0, -4}); }
  EnemyControllerBase& Enemy(ember::Vec2 at, double hp = 1000, EnemyType type = EnemyType::Normal) {
    EnemyControllerBase* enemy = SpawnTestEnemy(EnemyRow(hp, type), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  // A delivery built in code as its template would: a damage dealer and an effect applier beside it.
  template <typename T>
  T& Delivery(ember::Vec2 at = {0, 0}) {
    ember::Node& node = scene->AddChild("delivery");
    node.SetPosition(at);
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    return node.AddComponent<T>();
  }
  // A template built in code for a pool entry: `T` with a damage dealer and an effect applier beside it, on
  // a node switched off.
  template <typename T>
  T& TemplateOf(const char* name) {
    ember::Node& node = scene->AddChild(name);
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    T& component = node.AddComponent<T>();
    node.SetActive(false);
    return component;
  }
  // Gone back to its pool, or, built outside any pool, gone.
  static bool Home(const ember::Ref<HeroAbilityDelivery>& delivery) {
    return !delivery || !delivery->GetNode().ActiveSelf();
  }
  static double Hp(const EnemyControllerBase& enemy) {
    return enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  ember::Templates templates;
};

}  // namespace emberwall::testing
