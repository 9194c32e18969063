/*
 * Runs the turret's three attacks and the pooled deliveries that carry them out. Each ability
 * spawns a delivery, hands it the hero, the effects and the damage, then starts it; clip callbacks
 * or Update drive it from there until it returns itself to its pool. The ultimate passes through
 * the longest chain: the loop clip's events launch shells, a landing shell spawns an explosion,
 * and a fire explosion may lay burning ground, with the record and payload copied along at each
 * step. Since deliveries are reused, their flags must be set again on each use, and payloads must
 * be set before Init.
 */
#include "battle/heroes/cast/thunder_dome.h"

#include <algorithm>
#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/lightning_chain_projectile.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Lightning bolt and chain

void ThunderDomeNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  // A blank record has isActive false, so each attack stays a plain bolt until the record is
  // filled.
  thunderDomeNormalAttackData = {};
}

// Greedy search: each step looks only from the last link, never back. With a count of 3, a range
// of 2 and enemies at x = 0 (the target), 1.5, 3 and 4.5, the chain is 0, 1.5, 3. It comes out
// shorter when no unused enemy is within range.
std::vector<EnemyControllerBase*> ThunderDomeNormalAttack::GetChainedNearestEnemies(
    EnemyControllerBase* mainTarget, int chainCount, float range) {
  std::vector<EnemyControllerBase*> chain;
  if (chainCount <= 0 || !mainTarget) return chain;
  chain.push_back(mainTarget);
  while (static_cast<int>(chain.size()) < chainCount) {
    const ember::Vec2 from = chain.back()->CenterPosition();
    EnemyControllerBase* nearest = nullptr;
    // Distances are compared squared. Starting at the squared range also drops the corners of the
    // search box: with range 2, an offset of (1.8, 1.8) gives 6.48, over the limit of 4.
    float best = range * range;
    for (const ember::Ref<EnemyControllerBase>& found :
         LiveEnemiesIn(ember::Box::Around(from, {2 * range, 2 * range}))) {
      EnemyControllerBase* enemy = found.Get();
      // The last link lies in its own search box at distance 0, so without the check against the
      // chain it would be picked again and again.
      if (!enemy || enemy->IsDead() || std::find(chain.begin(), chain.end(), enemy) != chain.end()) continue;
      const ember::Vec2 d = enemy->CenterPosition() - from;
      const float distance = d.x * d.x + d.y * d.y;
      if (distance <= best) {  // a later enemy wins a tie
        best = distance;
        nearest = enemy;
      }
    }
    if (!nearest) break;
    chain.push_back(nearest);
  }
  return chain;
}

void ThunderDomeNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools) return;
  const ThunderDomeNormalAttackData& data = thunderDomeNormalAttackData;
  ember::Vec2 from = MuzzlePosition(*hero);
  // The roll comes first in the condition, so a random number is drawn on each attack even while
  // the chain is off.
  const bool chained = RandomReal(0, 100) <= data.chanceActive && data.isActive;
  if (!chained) {
    if (!poolEntry.HasTemplate()) return;
    auto* bolt = pools->Spawn<LightningChainProjectile>(poolEntry, from);
    if (!bolt) return;
    bolt->Init(hero, normalAttackData.effectDataList);
    bolt->Apply(from, MainTarget());
    return;
  }
  if (!poolEntrySkill.HasTemplate()) return;
  // The whole chain is chosen before its first bolt is applied, so a later link may be dead by its
  // turn. Without a main target the list is empty and nothing is spawned.
  for (EnemyControllerBase* enemy :
       GetChainedNearestEnemies(MainTarget(), data.bounceCount, data.bounceRange)) {
    auto* bolt = pools->Spawn<LightningChainProjectile>(poolEntrySkill, from);
    if (!bolt) return;
    bolt->Init(hero, data.isEffect ? _effectDataList : EffectDataList{});
    // This bolt has already left the pool and must be given back. The start point stays at the
    // last enemy struck, so the next bolt leaps from there over the dead link.
    if (enemy->IsDead() || enemy->IsDestroying()) {
      bolt->ReturnToPool();
      continue;
    }
    bolt->Apply(from, enemy);
    from = enemy->WorldPosition();
  }
}

void ThunderDomeNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&thunderDomeNormalAttackData});
}

// ---- Thunder Strike

void HeroAbilityThunderStrike::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = _thunderStrikeData.cooldown;
}

bool HeroAbilityThunderStrike::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget(); }

void HeroAbilityThunderStrike::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* strike = pools->Spawn<ThunderStrikeDelivery>(poolEntry, FinalPosTarget());
  if (!strike) return;
  strike->Init(hero, _thunderStrikeData.isEffect ? _thunderStrikeData.effectDataList : EffectDataList{});
  // Must come before Activate, which without a figure strikes at once and returns the delivery.
  strike->SetupDamageDealer(_thunderStrikeData.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  strike->Activate();
}

void HeroAbilityThunderStrike::ListRecords(KeptRecords& records) {
  records.push_back({&_thunderStrikeData, &_thunderStrikeData.cooldown});
}

void ThunderStrikeDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
}

void ThunderStrikeDelivery::AssignAnimation() {
  ember::Ref<ThunderStrikeDelivery> self(this);
  RegisterAnimation(STR_ANIM_NAME_START, nullptr, [self] {
    if (self) self->PlayAnimation(STR_ANIM_NAME_END, false, 1);
  });
  RegisterAnimation(STR_ANIM_NAME_END, nullptr, [self] {
    if (!self) return;
    self->SetExpired(true);
    self->ReturnToPool();
  });
  // Only the crash clip is listened to, which is why OnAnimationEvent can strike on any event
  // without checking its name. A crash clip with two events strikes twice.
  RegisterListener(STR_ANIM_NAME_END, this);
}

void ThunderStrikeDelivery::Activate() {
  if (!skeletonAnimation) {
    Strike();  // no figure to time the crash: it lands at once
    ReturnToPool();
    return;
  }
  PlayAnimation(STR_ANIM_NAME_START, false, 1);
}

void ThunderStrikeDelivery::OnAnimationEvent(const std::string&) { Strike(); }

void ThunderStrikeDelivery::Strike() {
  // The search yields Refs, so an enemy gone by its turn is skipped.
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), areaExplosion)) {
    if (EnemyControllerBase* enemy = found.Get()) StrikeWithDelivery(*this, *enemy);
  }
}

// ---- Fusion Cannon

HeroAbilityFusionCannon::HeroAbilityFusionCannon() { eventName = "hit"; }

void HeroAbilityFusionCannon::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  // This value becomes a shell's flight time, not a gap between shells. SpawnOneRandomStream
  // raises it to at least kMinFlightTime, so the default of 0.35 still gives a flight of 1.5
  // seconds.
  if (fusionData.delayPerStream <= 0) fusionData.delayPerStream = defaultDelayPerStream;
}

// Links the cast's three clips through their ends: start leads to the loop, the loop repeats or
// leads to the end, and the end frees the hero.
void HeroAbilityFusionCannon::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  ember::Ref<HeroAbilityFusionCannon> self(this);
  animation->RegisterAnimation(STR_ANIM_START, nullptr, [self] {
    if (self) self->OnStartComplete();
  });
  animation->RegisterAnimation(STR_ANIM_LOOP, nullptr, [self] {
    if (self) self->OnLoopComplete();
  });
  animation->RegisterAnimation(STR_ANIM_END, nullptr, [self] {
    if (self) self->OnEndComplete();
  });
  // A fire event in the start clip would send a shell too, since _isRunning is already set by
  // then; in the end clip after a finished loop it is ignored.
  for (const char* clip : {STR_ANIM_START, STR_ANIM_LOOP, STR_ANIM_END})
    animation->RegisterListener(clip, this);
}

bool HeroAbilityFusionCannon::PlaysAnimation(const std::string& animName) const {
  return animName == STR_ANIM_START || animName == STR_ANIM_LOOP || animName == STR_ANIM_END;
}

// Mana is spent as the cast begins, before any shell is out. The counters are reset before the
// start clip plays, because its events already read them.
void HeroAbilityFusionCannon::Activate() {
  if (!CanActivate()) return;
  isCasting = true;
  HeroBase* hero = owner.Get();
  if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr) stats->ConsumeMp();
  // A record with no streams still sends one shell.
  _streamsToSpawn = std::max(fusionData.streamCount, 1);
  _spawnedCount = 0;
  // Rounds up: 5 shells at 2 events a loop need (5 + 2 - 1) / 2 = 3 loops. The second event of the
  // third loop finds all 5 out and sends nothing.
  _loopsNeeded = (_streamsToSpawn + _eventsPerLoop - 1) / _eventsPerLoop;
  _currentLoop = 0;
  _isRunning = true;
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr) {
    animation->PlayAnimation(STR_ANIM_START, false, 1);
    animation->PlayAnimCastUltimate();
  }
}

void HeroAbilityFusionCannon::OnStartComplete() {
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimation(STR_ANIM_LOOP, false, 1);
}

void HeroAbilityFusionCannon::OnAnimationEvent(const std::string& eventName) {
  // The count rises with each accepted event, even if SpawnOneRandomStream could not spawn a
  // shell, so a failed spawn is not retried.
  if (!_isRunning || eventName != FireEventName() || _spawnedCount >= _streamsToSpawn) return;
  SpawnOneRandomStream();
  ++_spawnedCount;
}

void HeroAbilityFusionCannon::OnLoopComplete() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  ++_currentLoop;
  // Whichever limit is met first ends the cast, so loops with fewer events than expected cannot
  // keep it going forever.
  const bool done = _currentLoop >= _loopsNeeded || _spawnedCount >= _streamsToSpawn;
  if (done) _isRunning = false;
  if (animation) animation->PlayAnimation(done ? STR_ANIM_END : STR_ANIM_LOOP, false, 1);
}

void HeroAbilityFusionCannon::OnEndComplete() {
  // The ability counts as casting through the whole end clip, although the last shell has long
  // been launched.
  isCasting = false;
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimIdle();
}

void HeroAbilityFusionCannon::SpawnOneRandomStream() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !deliveryPoolEntry.HasTemplate()) return;
  MapRect field{-7.6f, -2.6f, 15.2f, 13.4f};
  // A map whose width is still 0 counts as not set, and the built-in field above is used.
  if (const MapBoundsManager* bounds = MapBoundsManager::Find(); bounds && bounds->BoundsMap().width > 0)
    field = bounds->BoundsMap();
  const float x = RandomReal(field.x, field.x + field.width);
  const float y = RandomReal(field.y, field.y + field.height);
  const bool isFire = RandomReal(0, 1) < 0.5f;
  auto* shell = pools->Spawn<FusionProjectileDelivery>(deliveryPoolEntry, WorldPosition());
  if (!shell) return;
  shell->SetupRenderprojectile(isFire);
  // The effects travel with fire and ice shells alike, but only under isPasssive5; otherwise the
  // list is empty.
  shell->Init(hero, fusionData.isPasssive5 ? fusionData.effectDataList : EffectDataList{});
  FusionPayload payload;
  payload.isFire = isFire;
  payload.burningPool = burningGroundPoolEntry;
  payload.burningDuration = fusionData.burningDuration;
  payload.burningDpsPercent = fusionData.burningDpsPercent;
  payload.damagePercent = fusionData.damagePercent;
  payload.burningTick = fusionData.burningTick;
  payload.freezeDuration = fusionData.freezeDuration;
  // Flight time and payload must be in place before LaunchTo, which lets Update start moving the
  // shell.
  shell->SetPayload(fusionData, payload, poolEntry, std::max(fusionData.delayPerStream, kMinFlightTime),
                    kArcHeight);
  shell->LaunchTo({x, y});
}

void HeroAbilityFusionCannon::ListRecords(KeptRecords& records) { records.push_back({&fusionData}); }

// ---- The shell

void FusionProjectileDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&FusionProjectileDelivery::fireLook>("fireLook", true));
  info.fields.push_back(ember::detail::MakeField<&FusionProjectileDelivery::iceLook>("iceLook", true));
}

void FusionProjectileDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  // The shell applies no effects itself; it keeps the list to hand to its explosion.
  _effectDataList = effectDataList;
}

void FusionProjectileDelivery::SetupRenderprojectile(bool isFire) {
  // Both looks are set each time, because a reused shell still shows the element of its last
  // flight.
  if (ember::Node* fire = fireLook.Get()) fire->SetActive(isFire);
  if (ember::Node* ice = iceLook.Get()) ice->SetActive(!isFire);
}

void FusionProjectileDelivery::SetPayload(const FusionCannonData& data, const FusionPayload& payload,
                                          const PoolEntry& explosion, float flightTime, float arcHeight) {
  // The shell keeps its own copy, so a change to the ability's record during the flight does not
  // alter this shell.
  _data = data;
  _payload = payload;
  _childPool = explosion;
  _flightTime = flightTime;
  _arcHeight = arcHeight;
}

void FusionProjectileDelivery::LaunchTo(ember::Vec2 target) {
  _from = WorldPosition();
  _to = target;
  _flown = 0;
  _isFlying = true;
}

void FusionProjectileDelivery::Update() {
  if (!_isFlying) return;
  _flown += DeltaTime();
  // The floor avoids dividing by zero, and the cap at 1 makes the last step land exactly on the
  // target however long the frame was.
  const float t = std::min(_flown / std::max(_flightTime, 0.01f), 1.f);
  // A lob: lifted by 4 t (1 - t) x the arc's height, and a fifth larger at its top.
  const ember::Vec2 along = _from + (_to - _from) * t;
  SetWorldPosition({along.x, along.y + 4 * t * (1 - t) * _arcHeight});
  // With an arc of 10, t = 0.25 gives a lift of 7.5 and a scale of 1.15, t = 0.5 a lift of 10 and
  // a scale of 1.2. At t = 1 both are back to ground values.
  const float scale = 1 + 0.2f * 4 * t * (1 - t);
  GetNode().SetScale({scale, scale});
  if (t >= 1) OnActive();
}

void FusionProjectileDelivery::OnActive() {
  _isFlying = false;
  // The explosion must be spawned before ReturnToPool, which clears the effects it is given.
  SpawnChildAtPosition(WorldPosition());
  ReturnToPool();
}

void FusionProjectileDelivery::SpawnChildAtPosition(ember::Vec2 position) {
  PoolManager* pools = PoolManager::Find();
  if (!pools || !_childPool.HasTemplate()) return;
  auto* blast = pools->Spawn<FusionCannonDelivery>(_childPool, position);
  if (!blast) return;
  // The payload goes in first, because Init reads the damage percent from it.
  blast->SetPayload(_data, _payload, _data.aoeArea);
  blast->InitFrom(*this, _effectDataList);
  blast->Activate();
}

void FusionProjectileDelivery::ReturnToPool() {
  _isFlying = false;
  _effectDataList.clear();
  // A landed shell is already at scale 1; this matters for one returned in the middle of its arc.
  GetNode().SetScale({1, 1});
  HeroAbilityDelivery::ReturnToPool();
}

// ---- The explosion

void FusionCannonDelivery::SetPayload(const FusionCannonData& data, const FusionPayload& payload,
                                      ember::Vec2 area) {
  _data = data;
  _payload = payload;
  _hasPayload = true;
  // Keeps both axes above zero, so the oval never collapses.
  _area = {std::max(area.x, 0.001f), std::max(area.y, 0.001f)};
}

void FusionCannonDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  // Without a payload the blast is set up with 0 percent damage. ReturnToPool drops the payload,
  // so each use needs SetPayload again before this.
  SetupDamageDealer(_hasPayload ? _payload.damagePercent : 0, 0, /*canCritical=*/false,
                    EAbilityKind::Ultimate);
  SetupEffectApplier(effectDataList);
  // Rearms ReturnToPool for this use of the pooled explosion.
  _isReturning = false;
  AssignAnimationsOnce();
}

void FusionCannonDelivery::AssignAnimation() {
  ember::Ref<FusionCannonDelivery> self(this);
  // Both clips are registered at once, since a reused explosion may be fire one time and ice the
  // next.
  for (const std::string& clip : {fireAnimName, iceAnimName}) {
    RegisterAnimation(clip, nullptr, [self] {
      if (self) self->OnElementComplete();
    });
  }
}

void FusionCannonDelivery::Activate() {
  if (!skeletonAnimation) {
    OnElementComplete();  // no figure: the blast lands at once
    return;
  }
  // Without a payload the ice clip plays.
  PlayAnimation(_hasPayload && _payload.isFire ? fireAnimName : iceAnimName, false, 1);
}

void FusionCannonDelivery::OnElementComplete() { HandleImpactAndPayloadAsync(); }

// The blast lands first, then the element's extra. Fire with isPasssive4 waits two frames before
// the return, the other cases one; the payload must last until then, as ReturnToPool drops it.
ember::Task<void> FusionCannonDelivery::HandleImpactAndPayloadAsync() {
  DoImpact();
  if (_hasPayload && _payload.isFire && _data.isPasssive4) {
    PoolManager* pools = PoolManager::Find();
    auto* ground = pools && _payload.burningPool.HasTemplate()
                       ? pools->Spawn<BurningFusionCannonDelivery>(_payload.burningPool, WorldPosition())
                       : nullptr;
    if (ground) {
      // The ground gets an empty effect list, so it burns without passing on the shell's effects.
      // SetupData follows to set its own damage percent in place of the blast's.
      ground->InitFrom(*this, {});
      ground->SetupData(_area, _payload.burningDpsPercent, _payload.burningDuration, _payload.burningTick);
      ground->Activate();
    }
    co_await ember::NextFrame();
  } else if (_hasPayload && !_payload.isFire && _data.isPasssive5) {
    ApplyFreezeArea();
  }
  co_await ember::NextFrame();
  ReturnToPool();
}

void FusionCannonDelivery::DoImpact() {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), _area)) {
    if (EnemyControllerBase* enemy = found.Get()) StrikeWithDelivery(*this, *enemy);
  }
}

void FusionCannonDelivery::ApplyFreezeArea() {
  // The oval is searched afresh after DoImpact, so the freeze works on the enemies found after the
  // blast, not on the list it struck.
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), _area)) {
    EnemyControllerBase* enemy = found.Get();
    EnemyStatModifier* stats = enemy ? enemy->StatModifier() : nullptr;
    if (!stats) continue;
    // Minus 100 percent move speed halts the enemy for freezeDuration. An enemy without a stat
    // modifier was skipped above and gets no effects either.
    stats->AddTimedModifyStatData(EStatType::MoveSpeed, EValueModifyType::Percent, -100,
                                  _payload.freezeDuration);
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
  }
}

void FusionCannonDelivery::ReturnToPool() {
  // A second call during the same use does nothing, so the explosion cannot enter its pool twice.
  if (_isReturning) return;
  _isReturning = true;
  _hasPayload = false;
  HeroAbilityDeliveryAnimated::ReturnToPool();
}

// ---- Burning ground

void BurningFusionCannonDelivery::SetupData(ember::Vec2 areaSize, float damagePercent, float duration,
                                            float tickRate) {
  // Growth comes from the width alone and is used for both axes: a width of 3 over a default of 2
  // gives 1.5 each way. A default width of 0 leaves the size unchanged.
  const float growth = areaDefault.x > 0 ? areaSize.x / areaDefault.x : 1;
  Lay(growth, growth, damagePercent, duration, tickRate);
  // Written after Lay, so the ground ends up with the exact oval of the blast even where its
  // proportions differ from the default.
  area = areaSize;
  SetupDamageDealer(damagePercent, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
}

}  // namespace emberwall
