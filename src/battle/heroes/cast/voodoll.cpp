/*
 * Throws a skull that hops from enemy to enemy. The ability takes the skull from the pool and
 * hands it the record, the target and the hop settings; from there the skull runs itself. HopTo
 * fixes a landing point and builds the arc, Update moves along it, and CheckHit strikes on arrival
 * and either calls HopTo again or sends the skull back to the pool. Because skulls are reused,
 * Setup has to renew whatever the last flight left behind.
 */
#include "battle/heroes/cast/voodoll.h"

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/skeleton.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HeroAbilityParalyzingSkull::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  data = VoodollParalyzingSkullData();
  // Cleared first so that a repeated Setup leaves one poison in the list and not several.
  _effectDataList.clear();
  _effectDataList.push_back(std::make_shared<PoisonEffectData>(100, 1));
  cooldown = data.cooldown;
}

bool HeroAbilityParalyzingSkull::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityParalyzingSkull::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* skull = pools->Spawn<ParalyzingSkullDelivery>(poolEntrySkill, start);
  if (!skull) return;
  // The target is asked for again and may be gone since CanActivate; the skull's Setup then
  // returns it to the pool. The closing -1 keeps the skull's own flySpeed, as only a value above 0
  // replaces it.
  skull->Setup(hero, data.isEffect ? _effectDataList : EffectDataList(), data, MainTarget(), bounceHeight,
               bounceTime, bounceRange, -1);
}

void HeroAbilityParalyzingSkull::ListRecords(KeptRecords& records) {
  records.push_back({&data, &data.cooldown});
}

// ---- The skull

EnemyControllerBase* ParalyzingSkullDelivery::Target() const {
  EnemyControllerBase* enemy = _targetEnemy.Get();
  // The life count tells whether this is still the same life the hop was aimed at, so an enemy
  // object that has since started another life is not hit.
  return enemy && enemy->LifeCount() == _targetLife && !enemy->IsDead() ? enemy : nullptr;
}

void ParalyzingSkullDelivery::Setup(HeroBase* ownerHero, const EffectDataList& effectDataList,
                                    const VoodollParalyzingSkullData& record,
                                    EnemyControllerBase* targetEnemy, float bounceHeight, float bounceTime,
                                    float bouncingRange, float flySpeedOverride) {
  if (!targetEnemy) {
    ReturnToPool();
    return;
  }
  if (ember::Node* look = GoRenderer()) look->SetActive(true);
  Init(ownerHero, effectDataList);
  data = record;
  _bounceHeight = bounceHeight;
  _bounceTime = bounceTime;
  _bouncingRange = bouncingRange;
  _jumpCount = 0;
  SetupDamageDealer(record.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  if (flySpeedOverride > 0) flySpeed = flySpeedOverride;
  // The last flight ended with the skull expired, and CheckHit does nothing while that holds.
  SetExpired(false);
  isMoving = true;
  isActive = true;
  startPosition = WorldPosition();
  // Comes last because the arc is built from the bounce height and time stored above.
  HopTo(targetEnemy);
}

// Needs a living pointer, not null. The landing point is a snapshot: the enemy may walk on, but
// the arc does not bend after it.
void ParalyzingSkullDelivery::HopTo(EnemyControllerBase* enemy) {
  _targetEnemy = enemy;
  _targetLife = enemy->LifeCount();
  _targetSize = enemy->Size();
  _endPosition = enemy->CenterPosition();
  _movement = std::make_unique<ProjectileArcMovementVertical>(WorldPosition(), _endPosition, _bounceHeight,
                                                              /*isRotate=*/false, _bounceTime);
}

void ParalyzingSkullDelivery::Update() {
  if (!isActive) return;
  if (!IsExpired() && isMoving && _movement) _movement->Move(*this);
  if (isActive) CheckHit();
}

void ParalyzingSkullDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 to_end = WorldPosition() - _endPosition;
  const float reach = size + _targetSize;
  // Compares squares to spare the root: sizes of 0.3 and 0.5 give a reach of 0.8, so the skull has
  // landed once the squared distance is 0.64 or less.
  if (to_end.x * to_end.x + to_end.y * to_end.y > reach * reach) return;
  ++_jumpCount;
  // The next enemy is chosen before the strike, while _targetEnemy still names the one to leave
  // out. With a bounceCount of 3, landings 1 and 2 look for another and landing 3 does not. A
  // landing whose enemy has died uses up a hit too.
  EnemyControllerBase* next = _jumpCount < data.bounceCount ? GetNearestEnemyFromPosition() : nullptr;
  if (EnemyControllerBase* struck = Target()) ImpactWithEnemy(struck);
  // The strike comes between the choice and this test, so the chosen enemy may have died
  // meanwhile; the skull then ends instead of choosing again.
  if (!next || next->IsDead()) {
    SetExpired(true);
    ReturnToPool();
    return;
  }
  HopTo(next);
}

// The box only narrows the search; the squared distance then cuts its corners off and lets an
// enemy exactly at the range count. Only the current enemy is excluded, so with two enemies in
// reach the skull can go back and forth between them.
EnemyControllerBase* ParalyzingSkullDelivery::GetNearestEnemyFromPosition() const {
  const ember::Vec2 at = Center();
  const EnemyControllerBase* current = _targetEnemy.Get();
  EnemyControllerBase* nearest = nullptr;
  float best = _bouncingRange * _bouncingRange;
  ForEachEnemyInBox(at, {2 * _bouncingRange, 2 * _bouncingRange}, [&](EnemyControllerBase& enemy) {
    if (enemy.IsDead() || &enemy == current) return true;
    const ember::Vec2 d = enemy.WorldPosition() - at;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance <= best) {  // on a tie the later one wins
      best = distance;
      nearest = &enemy;
    }
    return true;
  });
  return nearest;
}

void ParalyzingSkullDelivery::ReturnToPool() {
  _targetEnemy = nullptr;
  _movement.reset();
  _jumpCount = 0;
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
