/*
 * Hits a cone of enemies once, and leaves the time of its own removal to the skeleton clip. Awake
 * binds the figure and registers what the clip's end does, Setup stores the cone and passes the
 * statuses on, and Activate starts the clip and runs CheckHit. Setup must come before Activate,
 * since radius, angle and health share all start at 0.
 */
#include "battle/run/ultimate_pulse_delivery.h"

#include <cmath>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void UltimatePulseDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UltimatePulseDelivery::effectApplier>("effectApplier", true));
}

void UltimatePulseDelivery::Awake() {
  if (!effectApplier) effectApplier = GetComponent<HeroAbilityEffectApplier>();
  BindFigure(skeletonController, GetNode());
  // The callback holds a Ref and tests it, so a clip that ends after this component is gone does
  // nothing.
  ember::Ref<UltimatePulseDelivery> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_NAME, {},
                                       [self] {
                                         if (self) self->ReturnToPool();
                                       },
                                       {});
}

void UltimatePulseDelivery::Setup(float r, float deg, float hp,
                                  const std::vector<std::shared_ptr<EffectData>>& effectData) {
  // Subscribes once the figure has its rig: a template's child skeleton wakes after this component.
  skeletonController.Init();
  coneRadius = r;
  coneAngleDeg = deg;
  // With r = 4 the half size is {4, 2}, so CheckHit queries a box 8 wide and 4 high. Centred 2
  // above the apex for the default direction, it spans exactly from the apex to the cone's reach.
  boundHalfSize_ = {r, r / 2};
  hpPercentage = hp;
  SetupEffectApplier(effectData);
}

void UltimatePulseDelivery::SetupEffectApplier(const std::vector<std::shared_ptr<EffectData>>& effectData) {
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->Setup(effectData);
}

void UltimatePulseDelivery::Activate() {
  if (skeletonController.State()) skeletonController.PlayAnimation(STR_ANIM_NAME, false, 0, 1);
  CheckHit();
  // Without a figure nothing would end it later.
  if (!skeletonController.State()) ReturnToPool();
}

void UltimatePulseDelivery::CheckHit() {
  const float length = std::sqrt(coneDirection.x * coneDirection.x + coneDirection.y * coneDirection.y);
  // A direction of almost no length becomes zero instead of being divided by a tiny number; the
  // box is then centred on the apex.
  const ember::Vec2 d = length > 1e-5f ? coneDirection / length : ember::Vec2{0, 0};
  const ember::Vec2 apex = WorldPosition();
  const ember::Vec2 centre = apex + d * (coneRadius * 0.5f);
  // Collected first: a kill inside the strike may pool or spawn enemies.
  std::vector<ember::Ref<EnemyControllerBase>> struck;
  // The box is the coarse filter, and the circle-against-cone test decides who is struck.
  ForEachEnemyInBox(centre, boundHalfSize_ * 2.0f, [&](EnemyControllerBase& enemy) {
    if (!enemy.IsDead() && CollisionGeometry::CircleVsCone(enemy.CenterPosition(), enemy.size, apex,
                                                           coneRadius, coneAngleDeg, coneDirection))
      struck.emplace_back(&enemy);
    return true;
  });
  for (const ember::Ref<EnemyControllerBase>& ref : struck) {
    EnemyControllerBase* enemy = ref.Get();
    // An earlier strike in this loop may have removed this enemy, which leaves its Ref empty.
    if (!enemy) continue;
    const EnemyStatModifier* stats = enemy->StatModifier();
    // An enemy without stats counts as no boss and so loses health.
    const bool boss = stats && (stats->IsType(EnemyType::Boss) || stats->IsType(EnemyType::BossWorld));
    if (!boss) enemy->ReducedCurrentHpByPercentageOfMaxHp(hpPercentage);
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
  }
}

void UltimatePulseDelivery::ReturnToPool() {
  // With no pool manager to take the pulse back, its node is destroyed instead.
  if (PoolManager* pools = PoolManager::Find()) {
    pools->Release(this);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace emberwall
