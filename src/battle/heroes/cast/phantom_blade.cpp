/*
 * Runs a normal attack, a skill and an ultimate as chains of pooled deliveries and timed
 * coroutines. A dart that touches an enemy stops flying, then cycles through Strike, Land,
 * ImpactWithEnemy and NextStrikeAsync until its count or the enemy runs out. The skill sets up one
 * delivery that slides two images and then strikes an oval once, while the ultimate launches
 * projectiles one by one. Pooled objects are used again, so the dart's Init restores what the last
 * flight used up, and the deliveries that wait cancel their waits in ReturnToPool.
 */
#include "battle/heroes/cast/phantom_blade.h"

#include <cmath>
#include <utility>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

constexpr const char* kThunderBladeSound = "hero_thunder_blade";
constexpr const char* kStormBladeSound = "hero_storm_blade";

void PlaySound(const char* id) {
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayRandomizeAudioOneShot(id);
}

}  // namespace

// ---- Normal attack

void PhantomBladeNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  phantomBladeNormalAttackData = {};
  _isActiveSkill = false;
}

void PhantomBladeNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&phantomBladeNormalAttackData});
}

void PhantomBladeNormalAttack::Activate() {
  // Rolled before the base call, so the result is ready even if that call reaches OnActivate at
  // once. With chanceActive 25, a draw of 18 gives a second dart and a draw of 40 does not.
  _isActiveSkill = RandomReal(0, 100) <= phantomBladeNormalAttackData.chanceActive;
  HeroNormalAttackAbility::Activate();
}

void PhantomBladeNormalAttack::OnActivate() {
  const bool twice = _isActiveSkill;
  HeroNormalAttackAbility::OnActivate();
  if (twice) AdditionalAttack();
}

// ---- The dart's lightning strike

void ThunderDartStrike::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void ThunderDartStrike::Play(std::function<void()> onHit) {
  _onHit = std::move(onHit);
  skeletonController.Init();
  ember::Ref<ThunderDartStrike> self(this);
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME, {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string& name) {
        if (!self || name != STR_ANIM_EVENT_HIT || !self->_onHit) return;
        // Moved to a local and cleared before the call: a second "hit" in the same clip then finds
        // no callback, and the function stays alive even if the call leads back to ReturnToPool,
        // which clears the field.
        std::function<void()> hit = std::move(self->_onHit);
        self->_onHit = nullptr;
        hit();
      });
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME, false, 0, 1);
    return;
  }
  // No figure to fall: the strike lands at once.
  std::function<void()> hit = std::move(_onHit);
  _onHit = nullptr;
  // The callback is already taken out, because ReturnToPool clears the field. It runs inside Play
  // itself, so the caller must have its own state ready before it calls Play.
  ReturnToPool();
  if (hit) hit();
}

void ThunderDartStrike::ReturnToPool() {
  _onHit = nullptr;
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- The thunder dart

ThunderDartDelivery::ThunderDartDelivery() = default;
ThunderDartDelivery::~ThunderDartDelivery() = default;

void ThunderDartDelivery::Awake() {
  HeroProjectile::Awake();
  _templateStrikeNumber = strikeNumber;
}

void ThunderDartDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroProjectile::Init(hero, effectDataList);
  strikeNumber = _templateStrikeNumber;
  // A strike remembers the number of the flight that called it: one called in flight 3 finds 4
  // here after a relaunch and does nothing.
  ++_flight;
  if (ember::Node* picture = GoRenderer()) picture->SetActive(true);
}

void ThunderDartDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->size, at, size)) continue;
    // Expiring makes later CheckHit calls return at once, so one flight picks one enemy, the first
    // in EnemiesNear that overlaps. Only the picture is hidden; the dart itself stays active
    // because it still has to time the remaining strikes.
    SetExpired(true);
    isMoving = false;
    if (ember::Node* picture = GoRenderer()) picture->SetActive(false);
    Strike(enemy, strikeNumber);
    return;
  }
}

void ThunderDartDelivery::Strike(EnemyControllerBase* enemy, int count) {
  if (count < 1 || !enemy || enemy->IsDestroying() || enemy->IsDead()) {
    ReturnToPool();
    return;
  }
  PoolManager* pools = PoolManager::Find();
  auto* strike = pools && poolEntryFx.HasTemplate()
                     ? pools->Spawn<ThunderDartStrike>(poolEntryFx, enemy->CenterPosition())
                     : nullptr;
  // Spent before the strike is played, since a strike without a figure lands inside Play, and
  // ImpactWithEnemy then reads what is left.
  --strikeNumber;
  const KeptEnemy kept(enemy);
  if (!strike) {
    Land(kept);
    return;
  }
  ember::Ref<ThunderDartDelivery> self(this);
  strike->Play([self, kept, flight = _flight] {
    if (self && self->isActive && self->_flight == flight) self->Land(kept);
  });
}

void ThunderDartDelivery::Land(const KeptEnemy& kept) {
  EnemyControllerBase* enemy = kept.Alive();
  if (!enemy || enemy->IsDestroying()) {
    ReturnToPool();
    return;
  }
  ImpactWithEnemy(enemy);
}

void ThunderDartDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying() || enemy->IsDead()) {
    ReturnToPool();
    return;
  }
  StrikeEnemy(*enemy);
  RegenOwnerMp();
  // With strikeNumber 2 at launch, the first strike leaves 1 and waits for another, the second
  // leaves 0 and returns the dart: two hits if the enemy survives the first.
  if (enemy->IsDead() || strikeNumber < 1) {
    ReturnToPool();
    return;
  }
  if (cts) cts->Cancel();
  cts = std::make_unique<ember::CancellationSource>();
  NextStrikeAsync(KeptEnemy(enemy)).WithCancellation(cts->Token());
}

ember::Task<void> ThunderDartDelivery::NextStrikeAsync(KeptEnemy enemy) {
  co_await ember::Delay(kStrikeInterval);
  if (isActive) Strike(enemy.Alive(), strikeNumber);
}

void ThunderDartDelivery::ReturnToPool() {
  if (cts) cts->Cancel();
  cts.reset();
  HeroProjectile::ReturnToPool();
}

void ThunderDartDelivery::OnDestroy() {
  if (cts) cts->Cancel();
  cts.reset();
}

// ---- Thunder Blade

void HeroAbilityThunderBlade::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  thunderBladeData = {};
  // One stun, however often the hero is set up again.
  _effectDataList = {std::make_shared<StunEffectData>(kStunChance, kStunDuration)};
  cooldown = 0;
}

bool HeroAbilityThunderBlade::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityThunderBlade::ListRecords(KeptRecords& records) {
  records.push_back({&thunderBladeData, &thunderBladeData.cooldown});
}

void HeroAbilityThunderBlade::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  // Only the target's y is used; the blades meet at x 0. A target at (3, 5) puts the centre at (0,
  // 5).
  auto* blade = pools->Spawn<ThunderBladeDelivery>(poolEntry, {0, FinalPosTarget().y});
  if (!blade) return;
  // Must come before Init, which hands the damage percent to the damage dealer.
  blade->SetupData(thunderBladeData);
  blade->Init(hero, thunderBladeData.isEffectActive ? _effectDataList : EffectDataList{});
  PlaySound(kThunderBladeSound);
  blade->Activate();
}

ThunderBladeDelivery::ThunderBladeDelivery() = default;
ThunderBladeDelivery::~ThunderBladeDelivery() = default;

void ThunderBladeDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(damage, 0, /*canCritical=*/true, EAbilityKind::Skill);
}

bool ThunderBladeDelivery::HasValidRenderers() const { return tfRender1 && tfRender2; }

void ThunderBladeDelivery::Activate() {
  if (_cts) _cts->Cancel();
  _cts = std::make_unique<ember::CancellationSource>();
  SlideAsync().WithCancellation(_cts->Token());
}

ember::Task<void> ThunderBladeDelivery::SlideAsync() {
  if (!HasValidRenderers()) co_return;
  const ember::Vec2 at = WorldPosition();
  // With the centre at x 0 and the default distances, the left image goes from -5 to -0.5 and the
  // right from 5 to 0.5; halfway through they stand at -2.75 and 2.75.
  const ember::Vec2 from1 = at - ember::Vec2{initalPosition, 0}, to1 = at - ember::Vec2{offset, 0};
  const ember::Vec2 from2 = at + ember::Vec2{initalPosition, 0}, to2 = at + ember::Vec2{offset, 0};
  tfRender1->SetWorldPosition(from1);
  tfRender2->SetWorldPosition(from2);
  float elapsed = 0;
  while (elapsed < animDuration) {
    if (!HasValidRenderers()) co_return;
    elapsed += DeltaTime();
    const float k = animDuration > 0 ? std::min(1.f, std::max(0.f, elapsed / animDuration)) : 1;
    tfRender1->SetWorldPosition(from1 + (to1 - from1) * k);
    tfRender2->SetWorldPosition(from2 + (to2 - from2) * k);
    co_await ember::NextFrame();
  }
  if (!HasValidRenderers()) co_return;
  // Sets the end positions even when animDuration is 0 and the loop never ran; the strike then
  // follows at once.
  tfRender1->SetWorldPosition(to1);
  tfRender2->SetWorldPosition(to2);
  CheckHit();
}

void ThunderBladeDelivery::CheckHit() {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(Center(), area))
    ImpactWithEnemy(found.Get());
  ReturnToPool();
}

void ThunderBladeDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (enemy) StrikeInArea(enemy);
}

void ThunderBladeDelivery::ReturnToPool() {
  if (_cts) _cts->Cancel();
  _cts.reset();
  HeroAbilityDelivery::ReturnToPool();
}

void ThunderBladeDelivery::OnDestroy() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}

// ---- Storm Blade

HeroAbilityStormBlade::HeroAbilityStormBlade() = default;
HeroAbilityStormBlade::~HeroAbilityStormBlade() = default;

bool HeroAbilityStormBlade::CanActivate() {
  HeroBase* hero = owner.Get();
  HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  const MobManager* mob = MobManager::Find();
  return stats && stats->CanActivateUltimate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityStormBlade::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

void HeroAbilityStormBlade::OnActivate() {
  // Each event starts a stream of its own; one that is still flying goes on.
  if (!_cts) _cts = std::make_unique<ember::CancellationSource>();
  PlaySound(kStormBladeSound);
  StreamAsync().WithCancellation(_cts->Token());
}

// A numberOfBlades of 10 gives 3 blades by integer division. With two launch points they leave
// from points 0, 1 and 0, about 0.05 s apart; the next stream starts again at point 0.
ember::Task<void> HeroAbilityStormBlade::StreamAsync() {
  std::size_t next = 0;
  const int blades = BladesPerStream();
  for (int i = 0; i < blades; ++i) {
    const MobManager* mob = MobManager::Find();
    if (!mob || !mob->IsEnemyInBoundMap()) continue;  // this blade is skipped, without a wait
    co_await ember::Delay(kBladeDelay);
    // What was found before the wait may be gone after it, so the manager, the owner and the
    // launch points are checked again. The empty test also keeps the modulo below from dividing by
    // zero.
    mob = MobManager::Find();
    if (!owner || !mob || !mob->GetRandomEnemyAlive() || spawnPoints.empty()) co_return;
    ember::Node* point = spawnPoints[next].Get();
    next = (next + 1) % spawnPoints.size();
    if (point) LaunchBlade(point->WorldPosition());
  }
}

void HeroAbilityStormBlade::LaunchBlade(ember::Vec2 from) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* blade = pools->Spawn<HeroProjectile>(poolEntry, from);
  if (!blade) return;
  blade->Init(hero, {});
  // Aimed at launch, not at the start of the stream, so later blades follow a target that has
  // moved.
  const ember::Vec2 direction = Normalized(FinalPosTarget() - from);
  blade->SetMovement(std::make_unique<ProjectileRandomizeConeMovement>(direction, coneAngle), from);
  blade->SetupProjectile(flySpeed, lifeTime);
}

void HeroAbilityStormBlade::OnDestroy() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}

}  // namespace emberwall
