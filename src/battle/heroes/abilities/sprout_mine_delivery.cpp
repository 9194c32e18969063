/*
 * Throws a mine along an arc, arms it on landing and sets it off by contact or timeout. Init
 * readies the pooled object, and Setup must follow to give it its data and start the flight.
 * OnActive arms it, after which Update watches for enemies and runs down the lifetime while Grow
 * raises the damage in the background. GoOff marks it expired and starts the end clip, whose "hit"
 * event deals the blast and whose end returns the mine to the pool.
 */
#include "battle/heroes/abilities/sprout_mine_delivery.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "config/modify_stat_data.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/trail_renderer.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/movers/movement_controller.h"
#include "presentation/movers/parabolic_mover.h"

namespace emberwall {

void SproutMineDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&SproutMineDelivery::movementController>("movementController", true));
  info.fields.push_back(ember::detail::MakeField<&SproutMineDelivery::trail>("trail", true));
}

void SproutMineDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  // A controller already set through the described field is kept; the lookup only fills an empty
  // one.
  if (!movementController) movementController = GetComponent<MovementController>();
  BindFigure(skeletonController, GetNode());
}

void SproutMineDelivery::RegisterClips() {
  skeletonController.Init();
  RegisterOwnerClips(
      skeletonController, *this,
      {{STR_ANIM_NAME_START, &SproutMineDelivery::OnStartComplete},
       {STR_ANIM_NAME_LOOP},
       {STR_ANIM_NAME_END, &SproutMineDelivery::OnEndComplete, &SproutMineDelivery::OnEndEvent}});
}

void SproutMineDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  RegisterClips();
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true, 0, 1);
  _isActive = false;
  SetExpired(false);
  _endCause = EndCause::None;
  _lifetimeRemaining = 0;
  // A pooled mine is about to be placed elsewhere, and points left in its trail could draw a
  // streak from its old position.
  if (ember::scene::TrailRenderer* line = trail.Get()) line->Clear();
}

void SproutMineDelivery::Setup(const SproutMineData& data, ember::Vec2 targetPos) {
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  _endCause = EndCause::None;
  _currentDamage = 0;
  // The clock is set here but does not run during the flight, since Update returns until the mine
  // is active.
  _lifetimeRemaining = data.lifeTime > 0 ? data.lifeTime : defaultLifetimeSeconds;
  _data = data;
  targetPosition = targetPos;
  GetNode().SetScale({1, 1});
  ember::Ref<SproutMineDelivery> self(this);
  auto flight = std::make_shared<ParabolicMover>(
      GetNode(), targetPos, kFlightSeconds, kArcHeight,
      [self] {
        if (self) self->OnActive();
      },
      1.f, 1.f, kTopScale);
  if (MovementController* mover = movementController.Get()) {
    mover->SetMovement(flight);
  } else {
    SetWorldPosition(targetPos);  // nothing to fly it: it lands where it is thrown
    OnActive();
  }
}

void SproutMineDelivery::OnActive() {
  // The flight is over, so the mover lets go of it and the mine stays where it landed.
  if (MovementController* mover = movementController.Get()) mover->SetMovement(nullptr);
  _isActive = true;
  // Ends a growth loop left from an earlier activation, so two never add to the same damage.
  StopGrowth();
  _cts = std::make_unique<ember::CancellationSource>();
  Grow().WithCancellation(_cts->Token());
  skeletonController.PlayAnimation(STR_ANIM_NAME_START, false, 0, kStartTimeScale);
}

void SproutMineDelivery::OnStartComplete() {
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, true, 0, 1);
}

// The test comes before each wait, so the last step may carry the gain past maxDamage by one increase.
ember::Task<void> SproutMineDelivery::Grow() {
  // With a maxDamage of 50 and an increase of 20 the gain runs 20, 40, 60 and stops. With an
  // increase of 25 it reaches 50, still passes the test and ends at 75. The gain is added to the
  // base damagePercent, so maxDamage limits the gain and not the total.
  while (!IsExpired() && _currentDamage <= _data.maxDamage) {
    co_await ember::Delay(kGrowthPeriod);
    // The mine may have gone off during the wait; without this test the damage would change once
    // more while the end clip plays.
    if (IsExpired()) co_return;
    _currentDamage += _data.damagePercentIncrease;
    SetupDamageDealer(_data.damagePercent + _currentDamage, 0, /*canCritical=*/false, EAbilityKind::Skill);
  }
}

void SproutMineDelivery::Update() {
  if (IsExpired() || !_isActive) return;
  CheckHit();
  // CheckHit may just have set the mine off, and running on could replace its Hit cause with
  // Timeout and restart the end clip. A lifetime already at zero or below here means there is no
  // countdown, so only contact sets the mine off.
  if (IsExpired() || _lifetimeRemaining <= 0) return;
  _lifetimeRemaining -= DeltaTime();
  if (_lifetimeRemaining <= 0) TimeoutVanish();
}

void SproutMineDelivery::CheckHit() {
  // Contact is tested against areaActive, while the blast reaches the enemies in areaExplosion, so
  // the enemy that triggers the mine is looked up afresh when the blast lands.
  if (!LiveEnemiesInEllipse(WorldPosition(), areaActive).empty()) GoOff(EndCause::Hit);
}

void SproutMineDelivery::TimeoutVanish() { GoOff(EndCause::Timeout); }

void SproutMineDelivery::GoOff(EndCause cause) {
  // Expiring first stops Update from setting the mine off again during the end clip, and the cause
  // is stored before the clip because OnEndEvent reads it.
  SetExpired(true);
  _endCause = cause;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
    return;
  }
  // No figure to play the blast: it goes off at once.
  OnEndEvent(STR_ANIM_EVENT_HIT);
  // Without a clip nothing else would call this, and the mine would never go home.
  OnEndComplete();
}

void SproutMineDelivery::OnEndEvent(const std::string& name) {
  if (name != STR_ANIM_EVENT_HIT) return;
  // A mine that timed out still plays its end clip, but deals damage only if
  // dealDamageOnTimeoutEnd is set.
  if (_endCause == EndCause::Timeout && !dealDamageOnTimeoutEnd) return;
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), areaExplosion))
    ImpactWithEnemy(found.Get());
}

void SproutMineDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  // The blast works from a list gathered beforehand, so an enemy may have died or gone since; both
  // cases are skipped.
  if (!enemy || enemy->IsDead()) return;
  if (_data.isEffectActive) {
    if (EnemyStatModifier* stats = enemy->StatModifier()) {
      // The slow is stored as a positive number and negated here: 30 becomes -30 percent move
      // speed. It goes on before the strike, while the enemy is known to be alive.
      stats->AddTimedModifyStatData(EStatType::MoveSpeed, EValueModifyType::Percent, -_data.slowPercent,
                                    _data.slowDuration);
    }
  }
  StrikeWithDelivery(*this, *enemy);
}

void SproutMineDelivery::OnEndComplete() { ReturnToPool(); }

void SproutMineDelivery::StopGrowth() {
  // With no growth running there is no source and nothing happens, so callers need not check
  // first.
  if (_cts) _cts->Cancel();
  _cts.reset();
}

void SproutMineDelivery::ReturnToPool() {
  if (ember::scene::TrailRenderer* line = trail.Get()) line->Clear();
  if (MovementController* mover = movementController.Get()) mover->SetMovement(nullptr);
  _isActive = false;
  SetExpired(false);
  _endCause = EndCause::None;
  _lifetimeRemaining = 0;
  // Cancelled before the object is pooled; a loop still waiting would otherwise wake in the mine's
  // next use, where the expired flag has been cleared.
  StopGrowth();
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// Growth waits across frames and uses the mine's fields, so it must be cancelled when the mine is
// destroyed without passing through the pool.
void SproutMineDelivery::OnDestroy() { StopGrowth(); }

}  // namespace emberwall
