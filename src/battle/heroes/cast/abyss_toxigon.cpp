/*
 * Implements a hero's three attacks and the pooled objects they spawn. The normal attack throws an
 * arcing glob that reports its hits back, and a kill may leave a gas cloud; the breath is a moving
 * projectile that strips armour as it scans; the ultimate lays a swamp that slows. Each ability
 * copies its record's numbers into the spawned object before starting it. Gas and breath run as
 * cancellable coroutines, the swamp on Update, and ReturnToPool has to end that work because the
 * object will be used again.
 */
#include "battle/heroes/cast/abyss_toxigon.h"

#include <algorithm>
#include <cmath>

#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/run/hero_manager.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The battlefield's point for the swamp when it has no anchor of its own (the tests' bare scenes), as the
// shipped one lies.
constexpr ember::Vec2 kDefaultSwampPoint{0, 3};

// A figure drawn standing on its lower edge at `drawn` units, scaled to `area` and lowered by half its height
// so that its centre is its delivery's point.
void FitFigure(SkeletonController& figure, ember::Vec2 drawn, ember::Vec2 area) {
  ember::anim::Skeleton* skeleton = figure.skeletonAnimation.Get();
  // A missing figure is left alone, and a drawn size of zero would divide by zero below.
  if (!skeleton || drawn.x <= 0 || drawn.y <= 0) return;
  // A figure drawn at {4, 2} and fitted to an area of {2, 2} is scaled by {0.5, 1} and lowered by
  // 1.
  skeleton->GetNode().SetScale({area.x / drawn.x, area.y / drawn.y});
  skeleton->GetNode().SetPosition({0, -area.y / 2});
}

}  // namespace

// ---- Normal attack

void AbyssToxigonNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  toxicData = {};
}

void AbyssToxigonNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&toxicData});
}

void AbyssToxigonNormalAttack::OnActivate() { DoAttack(GetEffects()); }

EffectDataList AbyssToxigonNormalAttack::GetEffects() const {
  // Until the first passive is unlocked the glob carries no effects, even if the attack's record
  // lists some.
  return toxicData.isPassive1 ? normalAttackData.effectDataList : EffectDataList{};
}

void AbyssToxigonNormalAttack::DoAttack(const EffectDataList& effects) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  ember::Vec2 aim = FinalPosTarget();
  const float range = hero->StatModifier() ? hero->StatModifier()->AttackRange() : 0;
  const ember::Vec2 toward = aim - start;
  const float distance = std::sqrt(toward.x * toward.x + toward.y * toward.y);
  // A target out of reach is pulled back along the same line: with a range of 5 and a distance of
  // 10 the glob lands halfway. The tiny lower bound keeps the division from a zero distance. A
  // hero without stats has range 0, so its glob comes down where it started.
  if (distance > range && distance > 1e-5f) aim = start + toward / distance * range;
  auto* glob = pools->Spawn<AbyssToxigonProjectile>(poolEntry, start);
  if (!glob) return;
  glob->Init(hero, effects);
  glob->SetRegenMana(isRegenMana);
  glob->SetMovement(std::make_unique<ProjectileArcMovementVertical>(start, aim, kArcHeight, /*isRotate=*/true,
                                                                    kArcDuration),
                    start);
  glob->SetupProjectile(flySpeed, lifeTime);
  // The glob needs this link to report its hits; without it no gas would follow a kill.
  glob->toxicAbility = this;
}

void AbyssToxigonProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  // The base impact goes first because OnNormalAttackHit acts only on a target that is already
  // dead, so it has to see the outcome of this hit.
  HeroProjectile::ImpactWithEnemy(enemy);
  if (AbyssToxigonNormalAttack* ability = toxicAbility.Get()) ability->OnNormalAttackHit(enemy);
}

void AbyssToxigonProjectile::ReturnToPool() {
  // A glob taken from the pool again must not report to the ability that threw it last time.
  toxicAbility = nullptr;
  HeroProjectile::ReturnToPool();
}

void AbyssToxigonNormalAttack::OnNormalAttackHit(EnemyControllerBase* target) {
  // Gas follows a kill only: a target that survived the hit is ignored, as is any hit while this
  // ability's node is inactive.
  if (!toxicData.isPassive2 || !GetNode().ActiveInHierarchy() || !target || !target->IsDead()) return;
  if (!poolEntryToxicGas.HasTemplate() || toxicData.chanceActive <= 0) return;
  // A roll above the chance fails, so a chance of 100 passes every roll from 0 to 100.
  if (RandomReal(0, 100) > toxicData.chanceActive) return;
  SpawnGas(target->CenterPosition(), toxicData.area, toxicData.duration, toxicData.poisonEffectDataList);
  // Entries from an enemy's other lives go first, because OnTrackedEnemyDead looks up by enemy
  // alone and could otherwise find an old entry ahead of the current one.
  ForgetOtherLives();
  const bool tracked = std::any_of(_trackers.begin(), _trackers.end(), [target](const Tracker& tracker) {
    return tracker.enemy.Get() == target && tracker.life == target->LifeCount();
  });
  if (tracked) return;
  Tracker tracker{ember::Ref<EnemyControllerBase>(target), target->LifeCount(), {}};
  ember::Ref<AbyssToxigonNormalAttack> self(this);
  ember::Ref<EnemyControllerBase> kept(target);
  // The listener holds references that it tests before use, and its handle is kept in the tracker
  // so that Untrack can remove it.
  tracker.listener = target->onDead.Add(ember::Lifetime(*this), [self, kept] {
    if (self && kept) self->OnTrackedEnemyDead(*kept.Get());
  });
  _trackers.push_back(tracker);
}

void AbyssToxigonNormalAttack::OnTrackedEnemyDead(EnemyControllerBase& enemy) {
  const auto found = std::find_if(_trackers.begin(), _trackers.end(),
                                  [&enemy](const Tracker& tracker) { return tracker.enemy.Get() == &enemy; });
  if (found == _trackers.end()) return;
  // Read before the erase, which invalidates `found`. An enemy object can be in another life by
  // now, and a death in that life must not release this tracker's gas.
  const bool sameLife = found->life == enemy.LifeCount();
  Untrack(*found);
  _trackers.erase(found);
  if (sameLife && poolEntryToxicGas.HasTemplate())
    SpawnGas(enemy.CenterPosition(), toxicData.area, toxicData.duration, toxicData.poisonEffectDataList);
}

void AbyssToxigonNormalAttack::Untrack(Tracker& tracker) {
  if (EnemyControllerBase* enemy = tracker.enemy.Get()) enemy->onDead.Remove(tracker.listener);
}

void AbyssToxigonNormalAttack::ForgetOtherLives() {
  // The predicate also unsubscribes whatever it drops. Erasing a tracker alone would lose the
  // handle and leave its listener on the enemy.
  std::erase_if(_trackers, [this](Tracker& tracker) {
    const EnemyControllerBase* enemy = tracker.enemy.Get();
    if (enemy && enemy->LifeCount() == tracker.life) return false;
    Untrack(tracker);
    return true;
  });
}

void AbyssToxigonNormalAttack::OnDisable() {
  // The listeners come off before the list is cleared, since the trackers hold the only handles
  // kept here.
  for (Tracker& tracker : _trackers) Untrack(tracker);
  _trackers.clear();
  HeroNormalAttackAbility::OnDisable();
}

void AbyssToxigonNormalAttack::SpawnGas(ember::Vec2 centre, ember::Vec2 area, float duration,
                                        const EffectDataList& effects) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntryToxicGas.HasTemplate()) return;
  auto* gas = pools->Spawn<ToxicGasDelivery>(poolEntryToxicGas, centre);
  if (!gas) return;
  gas->SetWorldPosition(centre);
  gas->Init(hero, effects);
  // Size and life have to be set before Activate, whose routine reads both.
  gas->Setup(area, duration);
  gas->Activate();
}

// ---- The toxic gas

ToxicGasDelivery::~ToxicGasDelivery() = default;

void ToxicGasDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonAnim, GetNode());
  _smokeController.skeletonAnimation = smoke;
}

void ToxicGasDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonAnim.Init();
  RegisterOwnerClips(skeletonAnim, *this, {{STR_ANIM_START}, {STR_ANIM_LOOP}, {STR_ANIM_END}});
  _smokeController.Init();
  _smokeController.RegisterAnimation(STR_ANIM_PASSIVE, {}, {}, {});
}

void ToxicGasDelivery::Setup(ember::Vec2 area, float duration) {
  _lifeTime = duration;
  _area = area;
  FitFigure(skeletonAnim, drawnArea, area);
}

void ToxicGasDelivery::Activate() {
  // Any earlier routine is cancelled first, so two never tick the same cloud side by side.
  Stop();
  _runningRoutine = std::make_unique<ember::CancellationSource>();
  Run().WithCancellation(_runningRoutine->Token());
}

// The cloud touches enemies only between its start and end phases, so its whole stay is
// `startAnimDuration` + the ticking time + `endAnimDuration`. The phases are timed by these delays
// and not by the clips' own ends.
ember::Task<void> ToxicGasDelivery::Run() {
  if (skeletonAnim.State()) {
    skeletonAnim.PlayAnimation(STR_ANIM_START, false, 0, 1);
    _smokeController.PlayAnimation(STR_ANIM_PASSIVE, false, 0, 1);
  }
  if (startAnimDuration > 0) co_await ember::Delay(startAnimDuration);
  skeletonAnim.PlayAnimation(STR_ANIM_LOOP, true, 0, 1);
  // The floor keeps `elapsed` moving; with an interval of 0 the loop would never finish. A life of
  // 1 and a tick of 0.5 give two checks, at 0 and 0.5 seconds after the start phase.
  const float tick = std::max(tickInterval, 0.01f);
  for (float elapsed = 0; elapsed < _lifeTime; elapsed += tick) {
    CheckHit();
    co_await ember::Delay(tick);
  }
  skeletonAnim.PlayAnimation(STR_ANIM_END, false, 0, 1);
  if (endAnimDuration > 0) co_await ember::Delay(endAnimDuration);
  ReturnToPool();
}

void ToxicGasDelivery::CheckHit() {
  HeroAbilityEffectApplier* applier = effectApplier.Get();
  if (!applier) return;
  const ember::Vec2 centre = WorldPosition();
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(ember::Box::Around(centre, _area))) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead()) continue;
    const ember::Vec2 at = enemy->CenterPosition();
    // The enemy's centre itself has to lie inside the rectangle, edges included; overlapping it
    // with the body is not enough. The cloud deals no direct damage, it only applies its effects.
    if (std::abs(at.x - centre.x) <= _area.x / 2 && std::abs(at.y - centre.y) <= _area.y / 2)
      applier->ApplyEffect(enemy);
  }
}

void ToxicGasDelivery::Stop() {
  if (_runningRoutine) _runningRoutine->Cancel();
  _runningRoutine.reset();
}

void ToxicGasDelivery::ReturnToPool() {
  // Ends the ticking before the object goes back, so a pooled cloud cannot go on applying effects.
  Stop();
  skeletonAnim.Clear();
  _smokeController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- Corrosive Breath

void HeroAbilityCorrosiveBreath::FillDefaults(CorrosiveBreathData& data) {
  if (data.cooldown <= 0) data.cooldown = defaultCooldown;
  if (data.duration <= 0) data.duration = defaultDuration;
  if (data.tickInterval <= 0) data.tickInterval = defaultTickInterval;
  // Anything below 1 is replaced: 0 would strip nothing, and a negative value would add armour
  // once ApplyArmorOnce negates it.
  if (data.armorReductionPerTick < 1) data.armorReductionPerTick = defaultArmorReductionPerTick;
  if (data.area.x <= 0 || data.area.y <= 0) data.area = defaultArea;
}

void HeroAbilityCorrosiveBreath::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  FillDefaults(corrosiveData);
  // Has to follow FillDefaults, or a record without a cooldown would be calculated from 0.
  cooldown = CalculateFinalCooldown(corrosiveData.cooldown);
}

void HeroAbilityCorrosiveBreath::ListRecords(KeptRecords& records) {
  records.push_back({&corrosiveData, &corrosiveData.cooldown});
}

void HeroAbilityCorrosiveBreath::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  ember::Vec2 up{0, 1};
  if (const ember::Node* muzzle = tfAtkMuzzle.Get()) {
    const ember::Vec2 turned = muzzle->WorldTransform().ApplyVector({0, 1});
    // The breath follows the muzzle's own up direction. A vector of almost no length cannot be
    // normalized, so straight up is kept in that case.
    if (turned.x * turned.x + turned.y * turned.y >= 1e-10f) up = Normalized(turned);
  }
  const float length = corrosiveData.area.y;
  auto* breath = pools->Spawn<CorrosiveBreathDelivery>(poolEntry, start);
  if (!breath) return;
  breath->Init(hero, corrosiveData.effectDataList);
  breath->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, start + up * length), start);
  // The life is just long enough to cover the length: 6 units at a speed of 12 take 0.5 seconds.
  // The floor on the speed avoids dividing by zero.
  breath->SetupProjectile(breath->flySpeed, length / std::max(breath->flySpeed, 0.01f));
  // Comes last because it starts the scan, which reads the position, the record and the effect
  // applier prepared above.
  breath->SetupCorrosiveBreath(corrosiveData);
}

void CorrosiveBreathDelivery::Awake() {
  HeroProjectile::Awake();
  BindFigure(skeletonAnimation, GetNode());
}

void CorrosiveBreathDelivery::SetupCorrosiveBreath(const CorrosiveBreathData& record) {
  data = record;
  // The list belongs to one breath. Left over from an earlier use, it would spare enemies that
  // this breath has not touched yet.
  affectedEnemies.clear();
  if (cts) cts->Cancel();
  cts = std::make_unique<ember::CancellationSource>();
  skeletonAnimation.Init();
  if (!loopAnimName.empty()) {
    skeletonAnimation.RegisterAnimation(loopAnimName, {}, {}, {});
    skeletonAnimation.PlayAnimation(loopAnimName, true, 0, 1);
  }
  ScanAreaAsync().WithCancellation(cts->Token());
}

ember::Task<void> CorrosiveBreathDelivery::ScanAreaAsync() {
  while (GetNode().ActiveInHierarchy() && !IsExpired()) {
    // The position is read anew for each scan, so the rectangle travels with the breath.
    DoImpact(WorldPosition(), data.area);
    co_await ember::Delay(kScanInterval);
  }
}

void CorrosiveBreathDelivery::DoImpact(ember::Vec2 position, ember::Vec2 area) {
  ForEachEnemyInRect(position, area, [this](EnemyControllerBase& enemy) { ApplyArmorOnce(enemy); });
}

void CorrosiveBreathDelivery::ApplyArmorOnce(EnemyControllerBase& enemy) {
  // One breath weakens an enemy once, however many scans find it: a reduction of 3 for 4 seconds
  // stays at -3 and is not renewed.
  if (Holds(affectedEnemies, &enemy)) return;
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  stats->AddTimedModifyStatData(EStatType::Armor, EValueModifyType::Flat,
                                -static_cast<float>(data.armorReductionPerTick), data.duration);
  // Noted only after the armour was changed, so an enemy that had no stats is tried again at the
  // next scan.
  Keep(affectedEnemies, &enemy);
  // What the breath carries (a poison once upgraded) goes with the armour it strips.
  if (HeroAbilityEffectApplier* applier = effectApplier.Get(); applier && !data.effectDataList.empty())
    applier->ApplyEffect(&enemy);
}

void CorrosiveBreathDelivery::ReturnToPool() {
  if (cts) cts->Cancel();
  cts.reset();
  affectedEnemies.clear();
  skeletonAnimation.Clear();
  HeroProjectile::ReturnToPool();
}

// ---- Poison Swamp

Guid HeroAbilityPoisonSwamp::PoisonSwampGuid() {
  // Created once and shared, so every swamp names the same attack speed bonus to the heroes'
  // stats.
  static const Guid guid = GuidUtils::CreateGuidFromString("PoisonSwamp");
  return guid;
}

void HeroAbilityPoisonSwamp::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  toxicSwampData = {};
  SetChannelingKind(false);
}

void HeroAbilityPoisonSwamp::ListRecords(KeptRecords& records) { records.push_back({&toxicSwampData}); }

void HeroAbilityPoisonSwamp::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  ember::Ref<HeroAbilityPoisonSwamp> self(this);
  // The animation controller keeps this callback, so it tests a reference to the ability before
  // using it.
  animation->RegisterAnimation("ult", nullptr, [self] {
    if (self) self->OnUltComplete();
  });
  animation->RegisterListener("ult", this);
}

void HeroAbilityPoisonSwamp::OnUltComplete() {
  // The cast that Activate began ends here, when the "ult" clip is over, and not when the swamp is
  // gone.
  isCasting = false;
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimIdle();
}

bool HeroAbilityPoisonSwamp::CanActivate() { return HeroUltAbility::CanActivate() && HasEnemyInBoxCheck(); }

bool HeroAbilityPoisonSwamp::HasEnemyInBoxCheck() {
  const HeroBase* hero = owner.Get();
  if (!hero) return false;
  const ember::Vec2 muzzle = MuzzlePosition(*hero);
  // The box stands on the muzzle: with the muzzle at y 1 and a height of 4 the centre is at 3 and
  // the box covers 1 to 5. It only decides whether the cast may start; Activate chooses the
  // swamp's place separately.
  const ember::Vec2 centre{muzzle.x, muzzle.y + toxicSwampData.area.y / 2};
  return AnyEnemyInRect(centre, toxicSwampData.area);
}

void HeroAbilityPoisonSwamp::Activate() {
  isCasting = true;
  HeroBase* hero = owner.Get();
  if (!hero) return;
  // Mana is spent before the swamp is spawned, so the cast is paid for even if no swamp can be
  // laid.
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ConsumeMp();
  // The swamp is laid at once, so the artifacts pay at once too.
  GrantArtifactRewards();
  if (PoolManager* pools = PoolManager::Find(); pools && poolEntry.HasTemplate()) {
    const MapBoundsManager* bounds = MapBoundsManager::Find();
    const ember::Node* anchor = bounds ? bounds->TfIceFields() : nullptr;
    if (auto* swamp = pools->Spawn<PoisonSwampDelivery>(
            poolEntry, anchor ? anchor->WorldPosition() : kDefaultSwampPoint)) {
      swamp->Init(hero, toxicSwampData.effectDataList);
      swamp->Setup(toxicSwampData);
      swamp->Activate();
    }
  }
  if (HeroAnimationController* animation = hero->AnimationController()) {
    animation->PlayAnimUltimate();
    animation->PlayAnimCastUltimate();
  }
  ActivePassive4();
}

void HeroAbilityPoisonSwamp::ActivePassive4() {
  if (!toxicSwampData.isPassive4) return;
  // Every summoned hero with stats gets the bonus, wherever it stands, for as long as the swamp's
  // life. The shared guid and the non-stackable call keep repeated casts from piling it up.
  for (const ember::Ref<HeroBase>& entry : HeroManager::Ins().heroesSummoned) {
    if (HeroBasicStatModifier* stats = entry ? entry->StatModifier() : nullptr)
      stats->AddTimedModifyStatDataNonStackable(PoisonSwampGuid(), EStatType::AttackSpeed,
                                                EValueModifyType::Percent, toxicSwampData.atkSpdPercent,
                                                toxicSwampData.lifeTime);
  }
}

void PoisonSwampDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonAnimation, GetNode());
}

void PoisonSwampDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonAnimation.Init();
  RegisterOwnerClips(skeletonAnimation, *this,
                     {{startAnimName.c_str(), &PoisonSwampDelivery::OnStartComplete},
                      {loopAnimName.c_str()},
                      {endAnimName.c_str(), &PoisonSwampDelivery::ReturnToPool}});
}

void PoisonSwampDelivery::OnStartComplete() {
  // A start clip that completes late must not replace the end clip with the loop.
  if (!_ending) skeletonAnimation.PlayAnimation(loopAnimName, true, 0, 1);
}

void PoisonSwampDelivery::Setup(const PoisonSwampData& record) {
  data = record;
  // The timer starts empty, so the first impact comes one full interval after the swamp begins to
  // run, unlike the gas, which checks at once.
  _tickTimer = 0;
  _lifeTimer = record.lifeTime;
  affectedEnemies.clear();
  _ending = false;
  FitFigure(skeletonAnimation, drawnArea, record.area);
  if (skeletonAnimation.State() && !startAnimName.empty()) {
    skeletonAnimation.PlayAnimation(startAnimName, false, 0, 1);
  } else {
    skeletonAnimation.PlayAnimation(loopAnimName, true, 0, 1);
  }
}

void PoisonSwampDelivery::Activate() { _running = true; }

void PoisonSwampDelivery::Update() {
  if (!_running) return;
  if (_lifeTimer > 0) {
    const float dt = DeltaTime();
    _lifeTimer -= dt;
    _tickTimer += dt;
    if (_tickTimer >= data.tickInterval) {
      // Subtracting keeps the remainder: with an interval of 0.5 a timer at 0.55 carries 0.05 into
      // the next tick. A frame makes one impact at most, so a long frame leaves the rest for later
      // frames.
      _tickTimer -= data.tickInterval;
      DoImpact();
    }
    return;
  }
  // Cleared first so that this closing branch runs once; the end clip then brings the swamp back
  // to its pool, or it returns at once when there is no clip to play.
  _running = false;
  _ending = true;
  if (skeletonAnimation.State() && !endAnimName.empty()) {
    skeletonAnimation.PlayAnimation(endAnimName, false, 0, 1);
  } else {
    ReturnToPool();
  }
}

void PoisonSwampDelivery::DoImpact() {
  ForEachEnemyInRect(WorldPosition(), data.area, [this](EnemyControllerBase& enemy) { ApplyDebuff(enemy); });
}

void PoisonSwampDelivery::ApplyDebuff(EnemyControllerBase& enemy) {
  // An enemy is slowed once per swamp, and staying inside does not renew it. The later ticks serve
  // to catch enemies that have walked in since.
  if (Holds(affectedEnemies, &enemy)) return;
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  stats->AddTimedModifyStatData(EStatType::MoveSpeed, EValueModifyType::More, -data.slowPercent,
                                data.debuffDuration);
  if (HeroAbilityEffectApplier* applier = effectApplier.Get(); applier && !data.effectDataList.empty())
    applier->ApplyEffect(&enemy);
  Keep(affectedEnemies, &enemy);
}

void PoisonSwampDelivery::ReturnToPool() {
  _running = false;
  affectedEnemies.clear();
  skeletonAnimation.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
