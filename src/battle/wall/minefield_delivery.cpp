/*
 * Drives a pooled mine through three skeleton clips, with clip callbacks carrying it from one
 * stage to the next. Init puts it in the looping pose and Setup arms it, in that order, because
 * Init clears the active flag that Setup raises. Update then polls for a live enemy in the trigger
 * ellipse; finding one starts the end clip, whose event calls Explode and whose completion returns
 * the mine.
 */
#include "battle/wall/minefield_delivery.h"

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void MinefieldDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MinefieldDelivery::effectApplier>("effectApplier", true));
}

void MinefieldDelivery::Awake() {
  // An applier that is already wired wins over the one on this node. With neither, the blast deals
  // damage without effects.
  if (!effectApplier) effectApplier = GetComponent<HeroAbilityEffectApplier>();
  BindFigure(skeletonController, GetNode());
  RegisterOwnerClips(
      skeletonController, *this,
      {{STR_ANIM_NAME_START, &MinefieldDelivery::OnStartComplete},
       {STR_ANIM_NAME_LOOP},
       {STR_ANIM_NAME_END, &MinefieldDelivery::OnEndComplete, &MinefieldDelivery::OnEndEvent}});
}

void MinefieldDelivery::SetupEffectApplier(const EffectDataList& effects) {
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->Setup(effects);
}

void MinefieldDelivery::Init(const EffectDataList& effects) {
  // Subscribes once the figure has its rig: a template's child skeleton wakes after this component.
  skeletonController.Init();
  SetupEffectApplier(effects);
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true, 0, 1);
  _isActive = false;
  // ReturnToPool leaves this flag set, so a reused mine would ignore enemies without the reset.
  _isExpired = false;
  _endCause = EndCause::None;
}

void MinefieldDelivery::Setup(float damage) {
  damageInfo = HeroDamageInfo(BigNumber(damage), false, EAbilityKind::NormalAttack);
  _endCause = EndCause::None;
  OnActive();
}

void MinefieldDelivery::OnActive() {
  // The mine is live from here, not from the end of the start clip: an enemy can set it off while
  // that clip still plays.
  _isActive = true;
  skeletonController.PlayAnimation(STR_ANIM_NAME_START, false, 0, 1.5f);
}

void MinefieldDelivery::OnStartComplete() {
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true, 0, 1);
}

void MinefieldDelivery::Update() {
  if (_isActive && !_isExpired) CheckTrigger();
}

void MinefieldDelivery::CheckTrigger() {
  const ember::Vec2 centre = WorldPosition();
  bool stepped_on = false;
  // The box gathers candidates and the ellipse test decides, since an enemy near a corner of the
  // box can still be outside the ellipse. The callback returns false on a hit to end the search,
  // so that a later enemy cannot overwrite the result.
  ForEachEnemyInBox(centre, areaActive, [&](EnemyControllerBase& enemy) {
    if (enemy.IsDead()) return true;
    stepped_on = CollisionGeometry::CircleVsEllipse(enemy.CenterPosition(), enemy.size, centre, areaActive);
    return !stepped_on;
  });
  if (!stepped_on) return;
  // Update checks this flag, so the mine triggers once even if enemies keep standing on it during
  // the end clip.
  _isExpired = true;
  _endCause = EndCause::Hit;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
  } else {
    // No figure to play the end: it blows up and leaves at once.
    Explode();
    ReturnToPool();
  }
}

void MinefieldDelivery::OnEndEvent(const std::string& name) {
  if (name == STR_ANIM_EVENT_HIT) Explode();
}

void MinefieldDelivery::Explode() {
  const ember::Vec2 centre = WorldPosition();
  // Collected first: a kill inside the blast may spawn enemies or pool the ones around.
  std::vector<ember::Ref<EnemyControllerBase>> caught;
  ForEachEnemyInBox(centre, areaExplosion, [&](EnemyControllerBase& enemy) {
    if (!enemy.IsDead() &&
        CollisionGeometry::CircleVsEllipse(enemy.CenterPosition(), enemy.size, centre, areaExplosion))
      caught.emplace_back(&enemy);
    return true;
  });
  for (const ember::Ref<EnemyControllerBase>& ref : caught) {
    EnemyControllerBase* enemy = ref.Get();
    // An earlier victim's death may have killed or removed this one since it was collected.
    if (!enemy || enemy->IsDead()) continue;
    // Effects go first, while the enemy is still alive; the damage that follows may kill it.
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
    enemy->TakeDamage(damageInfo, ElementType::None);
  }
}

void MinefieldDelivery::OnEndComplete() { ReturnToPool(); }

void MinefieldDelivery::ReturnToPool() {
  _isActive = false;
  _endCause = EndCause::None;
  if (PoolManager* pools = PoolManager::Find()) {
    pools->Release(this);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace emberwall
