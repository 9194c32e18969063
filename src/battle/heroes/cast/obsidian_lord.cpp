/*
 * Fires timed volleys at the hero's current target, opens a rift in the hero's column and sends
 * out a shadow that hops across the field striking areas. The shadow's ability hands it all its
 * settings before Activate, which plays a start clip and then runs the coroutine Bounce. Bounce
 * and the loop clip share a flag that tells whether the current hop has already struck, so a hop
 * without a hit event still lands a blow. A cancellation source ties the coroutine to the shadow's
 * life, and every way out goes through StopHopping.
 */
#include "battle/heroes/cast/obsidian_lord.h"

#include <algorithm>
#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/damage_input.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/hero_projectile.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The field when the battlefield has no bounds of its own (the tests' bare scenes), as the shipped one lies.
constexpr ember::Box kDefaultField{{-5.6f, -3}, {5.6f, 11}};

ember::Box FieldBox() {
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  if (!bounds) return kDefaultField;
  // Turns a corner and a size into two corners: x at -5 with a width of 10 gives -5 to 5.
  const MapRect& field = bounds->BoundsMap();
  return {{field.x, field.y}, {field.x + field.width, field.y + field.height}};
}

// Brings v into [lo, hi]; the lower limit wins when the two cross.
float KeepWithin(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

// The hit's damage is never below 1.
void AtLeastOne(const HeroAbilityDelivery& delivery) {
  // Raises a smaller value and leaves the rest: 0.4 becomes 1, 7 stays 7. Without an input there
  // is nothing to raise.
  if (DamageInput* input = delivery.Input().get(); input && input->baseDamage < BigNumber(1))
    input->baseDamage = BigNumber(1);
}

}  // namespace

// ---- Normal attack

void ObsidianLordNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  obsidianLordData = {};
}

void ObsidianLordNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&obsidianLordData});
}

void ObsidianLordNormalAttack::OnActivate() {
  // The test is the reverse of a success roll: a draw above the chance takes the base attack. At a
  // chance of 20, draws up to 20 start the volley.
  if (RandomReal(0, 100) > obsidianLordData.chanceActive) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  // The volley runs on by itself after this returns. Count and delay are passed by value, so an
  // upgrade that arrives midway does not alter it.
  HollowStrike(obsidianLordData.numberBullets, obsidianLordData.duration);
}

// A slot whose target is gone or dead passes without a shot.
ember::Task<void> ObsidianLordNormalAttack::HollowStrike(int numberBullets, float duration) {
  if (!owner) co_return;
  for (int i = 0; i < numberBullets; ++i) {
    // Looked up anew for each slot, because hero and target may change or vanish during the wait;
    // the volley thus follows the hero's current main target.
    HeroBase* hero = owner.Get();
    EnemyControllerBase* target = hero ? hero->GetMainTarget() : nullptr;
    if (target && !target->IsDead()) FireHollowShot(*target);
    // Empty slots wait as well, which keeps the rhythm. Three bullets at 0.2 seconds fire at about
    // 0, 0.2 and 0.4, and the task ends at 0.6.
    co_await ember::Delay(duration);
  }
}

void ObsidianLordNormalAttack::FireHollowShot(EnemyControllerBase& target) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  // The aim is taken once, at firing. The directed movement receives two points and no enemy, so
  // it does not follow a target that walks on.
  const ember::Vec2 toward = target.WorldPosition() - start;
  const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
  const float distance = length <= 0.001f ? 10 : length;
  const ember::Vec2 direction = length > 0.00001f ? toward / length : ember::Vec2{0, 0};
  auto* shot = pools->Spawn<HeroProjectile>(poolEntrySkill, start);
  if (!shot) return;
  // The template decides how the shot flies; only the Direction case uses the aim computed above.
  switch (shot->MoveType()) {
    case EProjectileMoveType::Direction:
      shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, start + direction * distance),
                        start);
      break;
    case EProjectileMoveType::TowardY:
      shot->SetMovement(std::make_unique<ProjectileTowardYMovement>(), start);
      break;
    default: break;  // its template flies no other way
  }
  shot->Init(hero, {});
  shot->SetupProjectile(flySpeed, lifeTime);
}

// ---- Dark Rift

void HeroAbilityDarkRift::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  _data = {};
  cooldown = 0;
}

bool HeroAbilityDarkRift::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget() != nullptr; }

void HeroAbilityDarkRift::ListRecords(KeptRecords& records) { records.push_back({&_data, &_data.cooldown}); }

void HeroAbilityDarkRift::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  // The rift opens in the hero's column but on a fixed line, whatever row the hero stands on. The
  // clamp then keeps it inside the map if the map has bounds.
  ember::Vec2 at{hero->WorldPosition().x, kLineY};
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) at = bounds->Clamp(at, MARGIN_X, 0);
  auto* rift = pools->Spawn<DarkRiftDelivery>(poolEntry, at);
  if (!rift) return;
  rift->Init(hero, _data.effectDataList);
  // Percent becomes a factor here and percent again in Strike: 250 is held as 2.5 and dealt as
  // 250.
  rift->SetPercentScalar(_data.damagePercent / 100);
  rift->SetDirection(false);
  rift->Activate();
}

// A negative factor counts as zero; the floor in Strike still makes such a hit deal 1.
void DarkRiftDelivery::SetPercentScalar(float scalar) { _percentScalar = std::max(0.f, scalar); }

void DarkRiftDelivery::Strike(EnemyControllerBase& enemy, int) {
  // One roll for this enemy, on the hero's plain damage: the critical multiplier applies once, where the
  // hit is dealt.
  SetupDamageDealer(_percentScalar * 100, 0, /*canCritical=*/true, EAbilityKind::Skill);
  AtLeastOne(*this);
  StrikeWithDelivery(*this, enemy);
}

// ---- Shadow Devour

void HeroAbilityShadowDevour::AssignAnimation() {
  // Registered without callbacks: no moment in this clip triggers anything, since Activate does
  // the work itself.
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->RegisterAnimation(STR_ANIM_ULT, nullptr, nullptr);
}

bool HeroAbilityShadowDevour::CanActivate() {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  const MobManager* mob = MobManager::Find();
  // Asks for any enemy inside the map rather than a main target, because the shadow picks its own
  // path.
  return stats && stats->CanActivateUltimate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityShadowDevour::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

void HeroAbilityShadowDevour::Activate() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  // Mana is spent before the spawn is tried, so it is gone even when no shadow appears.
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ConsumeMp();
  // This ultimate holds nothing to wait for: the artifacts pay as it starts.
  GrantArtifactRewards();
  PoolManager* pools = PoolManager::Find();
  if (pools && poolEntry.HasTemplate()) {
    // The offset is relative to the hero across but absolute upwards: a hero at (2, 5) with an
    // offset of (1, 0) spawns the shadow at (3, -2).
    const ember::Vec2 at{hero->WorldPosition().x + offsetSpawn.x, offsetSpawn.y - 2};
    if (auto* shadow = pools->Spawn<ShadowDevourDelivery>(poolEntry, at)) {
      _runningDelivery = shadow;
      // Init resets the hop state and readies the figure, so SetData has to follow it or its area
      // would be overwritten. Activate comes last because without a figure it starts hopping at
      // once.
      shadow->Init(hero, {});
      shadow->SetDirection(false);
      shadow->SetMoveMode(moveVertical, /*isUp=*/true);
      // The artifact bonus is a fraction on top: 300 percent with a bonus of 0.2 gives a factor of
      // 3.6.
      shadow->SetData(
          _data.numberOfJump, _data.area, hopDistance, hopHeight, hopTime, _data.executeThresholdPercent,
          _data.damagePercent * (1 + _increasedDamageByArtifact) / 100, _data.isExecute, _data.isAreaScale);
      shadow->Activate();
    }
  }
  if (playUltAnimOnce) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimUltimate();
  }
}

void HeroAbilityShadowDevour::CancelAbility() {
  HeroUltAbility::CancelAbility();
  // Cancelling takes the shadow off the field at once, without its end clip.
  if (ShadowDevourDelivery* shadow = _runningDelivery.Get()) shadow->ReturnToPool();
  _runningDelivery = {};
}

void ShadowDevourDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ShadowDevourDelivery::goFx>("goFx", true));
}

void ShadowDevourDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void ShadowDevourDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
  SetupEffectApplier(effectDataList);
  _endRequested = false;
  _hopsDone = 0;
  _currentArea = baseArea;
  skeletonController.Init();
  // The start clip's end launches the hops, the loop clip's event strikes, and the end clip
  // returns the shadow to the pool.
  RegisterOwnerClips(
      skeletonController, *this,
      {{STR_ANIM_NAME_START, &ShadowDevourDelivery::OnStartComplete},
       {STR_ANIM_NAME_LOOP, &ShadowDevourDelivery::OnLoopComplete, &ShadowDevourDelivery::OnLoopEvent},
       {STR_ANIM_NAME_END, &ShadowDevourDelivery::OnEndComplete}});
}

void ShadowDevourDelivery::SetDirection(bool isLeft) {
  // Besides mirroring the figure, this picks the way the shadow travels when it moves
  // horizontally.
  _isLeft = isLeft;
  GetNode().SetScale({isLeft ? -1.f : 1.f, 1.f});
}

void ShadowDevourDelivery::SetMoveMode(bool moveVertical, bool isUp) {
  _moveVertical = moveVertical;
  _isUp = isUp;
}

void ShadowDevourDelivery::SetData(int jumps, int area, float hopDistance, float hopHeight, float hopTime,
                                   float threshold, float percentScalar, bool isExecute, bool isAreaScale) {
  _hopDistance = hopDistance;
  _hopHeight = hopHeight;
  baseArea = _currentArea = {static_cast<float>(area), static_cast<float>(area)};
  // There is always at least one hop: 0 or a negative count becomes 1.
  _jumpCount = jumps < 2 ? 1 : jumps;
  // Hop divides by this time, so it is kept from reaching zero.
  _hopTime = std::max(kMinHopTime, hopTime);
  // Takes a percentage or a fraction: 15 becomes 0.15 and 0.15 stays as it is. Exactly 1 is read
  // as the fraction, meaning full health. Negative values become 0, which turns execution off.
  if (threshold > 1) {
    _executeThreshold01 = std::clamp(threshold / 100, 0.f, 1.f);
  } else {
    _executeThreshold01 = threshold < 0 ? 0 : threshold;
  }
  _percentScalar = std::max(0.f, percentScalar);
  _isExecute = isExecute;
  _isAreaScale = isAreaScale;
  ApplyAreaScale();
}

void ShadowDevourDelivery::ApplyAreaScale() {
  if (ember::Node* look = goFx.Get()) look->SetScale(_currentArea);
  if (ember::anim::Skeleton* figure = skeletonController.SkeletonAnimation()) {
    // The figure shrinks with the area but does not grow past its normal size: an area of 1.5 on a
    // base of 3 gives 0.5, while 4.5 on 3 is capped at 1. The tiny divisor floor guards against a
    // base of zero.
    figure->GetNode().SetScale({std::min(1.f, _currentArea.x / std::max(0.0001f, baseArea.x)),
                                std::min(1.f, _currentArea.y / std::max(0.0001f, baseArea.y))});
  }
}

void ShadowDevourDelivery::Activate() {
  if (_isRunning) return;
  _isRunning = true;
  StopHopping();
  // Has to exist before the start clip or OnStartComplete runs, since OnStartComplete launches the
  // hops only if it finds a source.
  _cts = std::make_unique<ember::CancellationSource>();
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_START, false, 0, 1);
  } else {
    OnStartComplete();
  }
}

void ShadowDevourDelivery::OnStartComplete() {
  if (_cts) Bounce().WithCancellation(_cts->Token());
}

ember::Task<void> ShadowDevourDelivery::Bounce() {
  const ember::Box field = FieldBox();
  ember::Vec2 from = WorldPosition();
  _hopsDone = 0;
  while (_hopsDone < _jumpCount && GetNode().ActiveInHierarchy()) {
    // Sideways drift across the line of travel, up to one hop distance either way.
    const float jitter = RandomReal(-_hopDistance, _hopDistance);
    ember::Vec2 step;
    if (_moveVertical) {
      // The margin scales with the current area, so a grown shadow turns back further from the
      // edge.
      const float x = KeepWithin(from.x + jitter, field.min.x + kEdgeMargin * _currentArea.x,
                                 field.max.x - kEdgeMargin * _currentArea.x);
      step = {x - from.x, _isUp ? _hopDistance : -_hopDistance};
    } else {
      const float y = KeepWithin(from.y + jitter, field.min.y + kEdgeMargin * _currentArea.y,
                                 field.max.y - kEdgeMargin * _currentArea.y);
      step = {_isLeft ? -_hopDistance : _hopDistance, y - from.y};
    }
    // Normalizing makes the drift change the angle and not the length: with a hop distance of 2
    // and a drift of 2, the shadow moves about 1.41 along each axis.
    const bool struck = co_await Hop(from, Normalized(step));
    // Covers a missing figure and a loop clip that raised no hit event in time: the blow then
    // falls on landing.
    if (!struck) DoImpact(WorldPosition(), _currentArea);
    if (_isAreaScale) {
      // Growth follows the blow, so the wider area counts from the next hop on.
      _currentArea += expandStep;
      ApplyAreaScale();
    }
    from = WorldPosition();
    ++_hopsDone;
  }
  _endRequested = true;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
  } else {
    OnEndComplete();
  }
}

ember::Task<bool> ShadowDevourDelivery::Hop(ember::Vec2 from, ember::Vec2 dir) {
  const ember::Vec2 to = from + dir * _hopDistance;
  // Set before the clip starts, so that an event on its very first frame is accepted.
  _waitingImpactEvent = true;
  skeletonController.PlayAnimation(STR_ANIM_NAME_LOOP, false, 0, 1);
  bool struck = false;
  for (float t = 0; t < 1 && GetNode().ActiveInHierarchy();) {
    t += DeltaTime() / _hopTime;
    // A long frame can push t past 1; the clamp makes the shadow land exactly on the end point.
    const float k = std::clamp(t, 0.f, 1.f);
    // A straight line plus an arc that is zero at both ends and highest halfway: a height of 1.5
    // adds 1.125 at a quarter of the way and 1.5 at the middle.
    SetWorldPosition(
        {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k + _hopHeight * 4 * k * (1 - k)});
    if (!_waitingImpactEvent) struck = true;
    // No wait after the last step, so a blow on landing falls in the same frame.
    if (t < 1) co_await ember::NextFrame();
  }
  co_return struck;
}

void ShadowDevourDelivery::OnLoopEvent(const std::string& name) {
  // Only the first hit event of a hop counts; clearing the flag also tells Hop that the blow has
  // fallen.
  if (name != STR_ANIM_EVENT_HIT || !_waitingImpactEvent) return;
  _waitingImpactEvent = false;
  DoImpact(WorldPosition(), _currentArea);
  if (FxManager* fx = FxManager::Find()) fx->PlayFxHitM7(WorldPosition(), _currentArea / 3.f);
}

void ShadowDevourDelivery::DoImpact(ember::Vec2 p, ember::Vec2 area) {
  SetupDamageDealer(_percentScalar * 100, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
  AtLeastOne(*this);
  ForEachEnemyInRect(p, area, [this](EnemyControllerBase& enemy) {
    const EnemyStatModifier* stats = enemy.StatModifier();
    // Bosses, and enemies without stats, take the normal strike however low their health is.
    if (_isExecute && stats && !stats->IsType(EnemyType::Boss) && _executeThreshold01 > 0) {
      const float hp = stats->GetCurrentHp().ToFloat();
      const float maxHp = std::max(stats->MaxHp().ToFloat(), 1.f);
      // At a threshold of 0.15, an enemy with 30 of 200 health stands exactly on the limit and
      // dies; the tolerance keeps float rounding from sparing it.
      if (hp / maxHp <= _executeThreshold01 + kExecuteTolerance) {
        // Effects go on while the enemy still lives. The return then skips the strike, so an
        // executed enemy takes no ordinary hit.
        if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(&enemy);
        enemy.Kill();
        return;
      }
    }
    StrikeWithDelivery(*this, enemy);
  });
}

void ShadowDevourDelivery::OnLoopComplete() {
  // While hops remain this does nothing, as the next Hop restarts the loop clip itself.
  if (_endRequested) skeletonController.PlayAnimation(STR_ANIM_NAME_END, false, 0, 1);
}

void ShadowDevourDelivery::OnEndComplete() { ReturnToPool(); }

void ShadowDevourDelivery::StopHopping() {
  // Cancels before letting go of the source, since dropping it alone is no request to stop. With
  // no source left, a repeated call does nothing.
  if (_cts) _cts->Cancel();
  _cts.reset();
}

void ShadowDevourDelivery::ReturnToPool() {
  if (_isRunning) {
    // Must be cleared, or Activate would refuse to start the shadow at its next use.
    _isRunning = false;
    StopHopping();
  }
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// Covers a node that is switched off without passing through ReturnToPool, so no hop goes on
// moving it.
void ShadowDevourDelivery::OnDisable() { StopHopping(); }

void ShadowDevourDelivery::OnDestroy() { StopHopping(); }

}  // namespace emberwall
