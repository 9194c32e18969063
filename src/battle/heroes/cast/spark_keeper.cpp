/*
 * Times and shapes a lightning strike: Init hooks up the clip and starts it, the clip's "hit"
 * event runs CheckHit, and the clip's end returns the bolt to its pool.
 */
#include "battle/heroes/cast/spark_keeper.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "engine/anim/skeleton.h"

namespace emberwall {

void ThunderboltDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  PlayAnimation("skill", false, 1);
}

void ThunderboltDelivery::AssignAnimation() {
  // The callback tests this Ref before use, so a bolt destroyed before its clip ends is left
  // alone.
  ember::Ref<ThunderboltDelivery> self(this);
  // The bolt's end: back to the pool, so the next cast finds it there.
  RegisterAnimation("skill", nullptr, [self] {
    if (ThunderboltDelivery* bolt = self.Get()) bolt->ReturnToPool();
  });
  RegisterListener("skill", this);
}

void ThunderboltDelivery::Activate() {
  GetNode().SetActive(true);
  if (!skeletonAnimation) {  // no figure, no clip: strike now
    CheckHit();
    ReturnToPool();
  }
}

void ThunderboltDelivery::OnAnimationEvent(const std::string& name) {
  if (name == "hit") CheckHit();
}

void ThunderboltDelivery::CheckHit() {
  const ember::Vec2 centre = WorldPosition();
  const ember::Vec2 half = area * 0.5f;
  // Also keeps the division below from dividing by zero.
  if (half.x <= 0 || half.y <= 0) return;
  ForEachEnemyInBox(centre, area, [&](EnemyControllerBase& enemy) {
    // With area 3.1 x 1.4, an offset of (1.2, 0.5) gives 0.60 + 0.51 = 1.11: inside the box,
    // outside the ellipse.
    const ember::Vec2 d = (enemy.CenterPosition() - centre) / half;
    if (!enemy.IsDead() && d.x * d.x + d.y * d.y <= 1) ImpactWithEnemy(&enemy);
    return true;
  });
}

}  // namespace emberwall
