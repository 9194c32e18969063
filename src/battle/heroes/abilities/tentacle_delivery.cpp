/*
 * Moves the tentacle through its stages with clip callbacks and Update, which share the flags
 * `_isActive`, `_isCasting` and `_isIdle`. The end of one clip starts the next stage; without a
 * figure the same handlers are called directly, so the sequence still runs to its end. SetData has
 * to come before Activate, because the end of the rise reads the life it stored, and a custom
 * damage percent has to be set after Init, which puts it back to 100.
 */
#include "battle/heroes/abilities/tentacle_delivery.h"

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

void TentacleDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void TentacleDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetDamagePercent(100);
  ResetOwnerDamage();
  skeletonController.Init();
  RegisterOwnerClips(skeletonController, *this,
                     {{STR_ANIM_NAME_START, &TentacleDelivery::OnStartComplete},
                      {STR_ANIM_NAME_LOOP, &TentacleDelivery::OnLoopComplete, &TentacleDelivery::OnLoopEvent},
                      {STR_ANIM_NAME_END, &TentacleDelivery::ReturnToPool},
                      {STR_ANIM_NAME_IDLE}});
}

void TentacleDelivery::SetDamagePercent(float percent) {
  _damagePercent = percent;
  SetupDamageDealer(percent, 0, /*canCritical=*/false, abilityKind);
}

void TentacleDelivery::SetData(float lifeTime, float interval) {
  _timeLife = lifeTime;
  _interval = interval;
  _cooldownTimeLife = 0;
  // The interval starts out already spent: with an interval of 2 the timer begins at 2, so the
  // first Update that sees an enemy slams without waiting.
  _cooldownInterval = interval;
}

void TentacleDelivery::SetDirection(bool isLeft) { GetNode().SetScale({isLeft ? -1.f : 1.f, 1.f}); }

bool TentacleDelivery::IsLeft() const { return GetNode().Scale().x < 0; }

ember::Vec2 TentacleDelivery::Center() const {
  const float facing = IsLeft() ? -1.f : 1.f;
  // With an area of {2, 1} and no offset the centre lies 1 unit to the right of the tentacle, or 1
  // unit to the left when it is mirrored.
  return WorldPosition() + ember::Vec2{(area.x / 2 + offset.x) * facing, offset.y * facing};
}

bool TentacleDelivery::HasTargetInArea() const { return AnyEnemyInRect(Center(), area); }

void TentacleDelivery::Activate() {
  _isActive = false;
  _isCasting = false;
  _isIdle = false;
  SetExpired(false);
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_START, false, 0, 1);
  } else {
    OnStartComplete();
  }
}

void TentacleDelivery::OnStartComplete() {
  if (_timeLife > 0) {
    _isActive = true;
    PlayIdle();
  } else {
    Slam();
  }
}

void TentacleDelivery::PlayIdle() {
  if (_isIdle) return;
  _isIdle = true;
  if (skeletonController.State()) skeletonController.PlayAnimation(STR_ANIM_NAME_IDLE, true, 0, 1);
}

void TentacleDelivery::Update() {
  if (!_isActive || IsExpired()) return;
  const float dt = DeltaTime();
  _cooldownTimeLife += dt;
  _cooldownInterval += dt;
  const bool target = HasTargetInArea();
  if (!target && !_isCasting) PlayIdle();
  // A life that runs out in mid-slam waits here until OnLoopComplete clears `_isCasting`, so the
  // slam's hit events are not cut off.
  if (_cooldownTimeLife >= _timeLife && !_isCasting) {
    Sink();
    return;
  }
  if (target && _cooldownInterval >= _interval && !_isCasting) {
    _cooldownInterval = 0;
    Slam();
  }
}

void TentacleDelivery::Slam() {
  _isCasting = true;
  _isIdle = false;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, false, 0, 1);
    return;
  }
  // No figure to time the slam: it lands at once.
  OnLoopEvent(STR_ANIM_EVENT_HIT);
  OnLoopComplete();
}

void TentacleDelivery::OnLoopComplete() {
  _isCasting = false;
  if (_timeLife > 0) {
    PlayIdle();
    return;
  }
  if (_isCombo) {
    // Cleared before the second slam so that there is just one repeat. Without a figure Slam calls
    // straight back into this method, and a flag still set would recurse without end.
    _isCombo = false;
    Slam();
    return;
  }
  Sink();
}

void TentacleDelivery::Sink() {
  // Being expired keeps Update from slamming or sinking again while the end clip plays;
  // ReturnToPool lifts it for the next use.
  SetExpired(true);
  _isIdle = false;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
  } else {
    ReturnToPool();
  }
}

void TentacleDelivery::OnLoopEvent(const std::string& eventName) {
  if (eventName == STR_ANIM_EVENT_HIT) ImpactEnemiesInArea();
}

void TentacleDelivery::ImpactEnemiesInArea() {
  const ember::Vec2 centre = Center();
  const std::vector<ember::Ref<EnemyControllerBase>> found = LiveEnemiesIn(ember::Box::Around(centre, area));
  if (found.empty()) return;
  if (regenMana) RegenOwnerMp();
  for (const ember::Ref<EnemyControllerBase>& kept : found) {
    EnemyControllerBase* enemy = kept.Get();
    // The box only yields candidates, and the circle test decides who is struck. Death is checked
    // again because the list was taken before the first strike.
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsRect(enemy->CenterPosition(), enemy->Size(), centre, area))
      StrikeWithDelivery(*this, *enemy);
  }
}

void TentacleDelivery::ReturnToPool() {
  _isActive = false;
  _isCasting = false;
  _isIdle = false;
  _isCombo = false;
  SetExpired(false);
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
