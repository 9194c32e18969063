/*
 * Binds a pooled delivery to a hero, prepares one damage record and strikes enemies with it. Init
 * fills kept_ from the hero or from the figures a spawning delivery handed on; SetupDamageDealer
 * then builds damageInput_ from kept_ and gives it to the dealer, so Init has to come first. Calls
 * into the hero's stats go through OwnerStats, which answers null once the hero is gone.
 */
#include "battle/heroes/abilities/hero_ability_delivery.h"

#include "battle/combat/cached_component.h"
#include "battle/combat/collision_geometry.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

EnemyControllerBase* HeroAbilityDelivery::FirstNewEnemyTouching(ember::Vec2 centre, float radius,
                                                                const KeptEnemies& hits) {
  EnemyControllerBase* found = nullptr;
  // Returning true moves the walk on and false ends it. The box is the circle's bounding square,
  // so a radius of 3 asks for 6 by 6, and an enemy in a corner can still fail the circle test.
  ForEachEnemyInBox(centre, {2 * radius, 2 * radius}, [&](EnemyControllerBase& enemy) {
    if (enemy.IsDead() || Holds(hits, &enemy)) return true;
    if (!CollisionGeometry::CircleVsCircle(enemy.CenterPosition(), enemy.Size(), centre, radius)) return true;
    found = &enemy;
    return false;
  });
  return found;
}

void HeroAbilityDelivery::StrikeInArea(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying() || enemy->IsDead()) return;
  if (damageDealer) damageDealer->InflictDamage(*enemy);
  // A status put on an enemy this hit killed would ride into its next life from the pool.
  if (!enemy->IsDestroying() && !enemy->IsDead()) {
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
  }
  // Runs even when the hit killed the enemy, because the damage has been dealt either way.
  ResetOwnerDamage();
}

void HeroAbilityDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityDelivery::effectApplier>("effectApplier", true));
}

void HeroAbilityDelivery::Awake() {
  if (!effectApplier) effectApplier = GetComponent<HeroAbilityEffectApplier>();
}

HeroBase* HeroAbilityDelivery::Owner() const { return owner.Get(); }
bool HeroAbilityDelivery::HasOwner() const {
  const HeroBase* hero = owner.Get();
  // A hero marked for destruction counts as gone even while the reference still resolves.
  return hero && !hero->IsDestroying();
}
HeroBasicStatModifier* HeroAbilityDelivery::OwnerStats() const {
  return HasOwner() ? owner->StatModifier() : nullptr;
}
void HeroAbilityDelivery::ResetOwnerDamage() const {
  if (HeroBasicStatModifier* stats = OwnerStats()) stats->ResetDamage();
}
void HeroAbilityDelivery::RegenOwnerMp() const {
  if (HeroBasicStatModifier* stats = OwnerStats()) stats->RegenMp();
}

KeptHero KeptHero::Of(const HeroBase& hero) {
  KeptHero kept;
  kept.id = hero.Id();
  kept.element = hero.GetElementType();
  // A hero without a stat modifier still gives its id and element; the damage and critical figures
  // keep their defaults.
  if (const HeroBasicStatModifier* stats = hero.StatModifier()) kept.KeepFigures(*stats);
  return kept;
}

void KeptHero::KeepFigures(const HeroBasicStatModifier& stats) {
  finalDamage = stats.FinalDamage();
  criticalChance = stats.FinalCriticalChance();
  criticalDamageMul = stats.FinalCriticalDamageMul();
}

void HeroAbilityDelivery::Init(HeroBase* hero, const EffectDataList&) {
  // Assigned first, because HasOwner below tests this reference.
  owner = hero;
  // A pooled delivery may last have flown for another hero: it keeps nothing of that one.
  if (hero && (HasOwner() || !handedOn_)) {
    kept_ = KeptHero::Of(*hero);
  } else {
    kept_ = handedOn_.value_or(KeptHero());
  }
  // Used up here, so the next plain Init of this pooled object cannot pick up an earlier parent's
  // figures.
  handedOn_.reset();
  SetExpired(false);
}

void HeroAbilityDelivery::InitFrom(const HeroAbilityDelivery& parent, const EffectDataList& effectDataList) {
  // Stored before Init, which consumes it. While the hero exists, Init reads its current figures
  // instead.
  handedOn_ = parent.kept_;
  Init(parent.Owner(), effectDataList);
}

void HeroAbilityDelivery::SetupDamageDealer(float damagePercent, float damageBonus, bool canCritical,
                                            EAbilityKind abilityKind) {
  damageDealer = CachedComponent::GetDamageDealerEnemy(*this);
  if (!damageDealer) return;
  HeroBasicStatModifier* stats = OwnerStats();
  // Brings the figures up to date with the hero's stats at this moment; for a hero that is gone,
  // those taken at Init stand.
  if (stats) kept_.KeepFigures(*stats);
  // Reused across set-ups of this pooled delivery: the dealer holds the same record.
  if (!damageInput_) damageInput_ = std::make_shared<DamageInput>();
  DamageInput& input = *damageInput_;
  input.attacker = owner.Get();
  input.target = nullptr;
  // The combat events tell the rules which kind of ability dealt the hit.
  input.heroDamageInfo = HeroDamageInfo(BigNumber(), false, abilityKind);
  const float fraction = damagePercent / 100;
  // With a final damage of 200, 150 percent and a bonus of 20, this gives 200 x 1.5 + 20 = 320.
  input.baseDamage = kept_.finalDamage * BigNumber(fraction) + BigNumber(damageBonus);
  input.element = kept_.element;
  if (stats) {
    input.isCritical = stats->RollCritical(canCritical);
  } else {
    input.isCritical = canCritical && RandomReal(0, 100) <= kept_.criticalChance;
  }
  input.keptCriticalDamageMul = kept_.criticalDamageMul;
  damageDealer->SetInfo(GetNode(), kept_.element);
  damageDealer->SetDamageInput(damageInput_, abilityKind);
  damageDealer->SetHeroDamageInfo(kept_.id, BigNumber(), false, abilityKind);
}

void HeroAbilityDelivery::SetupEffectApplier(const EffectDataList& effectDataList) {
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->Setup(effectDataList);
}

void HeroAbilityDelivery::Launch(const HeroProjectileLaunch& launch) {
  // Position, target and lifetime are in place before Activate, so an override of it can rely on
  // them.
  SetWorldPosition(launch.target);
  targetPosition = launch.target;
  lifeTimeCounter = launch.lifeTime;
  Activate();
}

void HeroAbilityDelivery::ReturnToPool() {
  // A delivery already being destroyed must not enter the pool, or a later spawn could be handed a
  // dying object.
  if (IsDestroying()) return;
  if (PoolManager* pools = PoolManager::Find()) {
    pools->Release<HeroAbilityDelivery>(this);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace emberwall
