/*
 * Implements a lightning hero: a normal attack that strikes by chain lightning, a cloud that
 * hovers over an enemy and strikes the ground below it, and a vortex that rises and throws bolts
 * around itself. The abilities only check, spawn and hand over their records; the cloud and the
 * vortex then live on by their own Update, each with a tick timer. Both are pooled, so Init
 * readies them and ReturnToPool must leave them inactive, which the checks in their callbacks and
 * loops depend on. The order of Init and Setup differs between the two.
 */
#include "battle/heroes/cast/warden.h"

#include <algorithm>
#include <cmath>

#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/lightning_chain_projectile.h"
#include "battle/projectiles/lightning_chain_rig.h"
#include "config/modify_stat_data.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {
constexpr const char* kMaelstromSound = "hero_maelstrom";
}  // namespace

// ---- Normal attack

void WardenNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  wardenNormalAttackData = {};
}

void WardenNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&wardenNormalAttackData});
}

void WardenNormalAttack::OnActivate() {
  // The unlock is tested first, so a locked hero makes no roll. A successful roll replaces the
  // single strike and is not added to it.
  if (wardenNormalAttackData.IsUnlock && RandomReal(0, 100) <= wardenNormalAttackData.chanceActive) {
    DamageArea();
    return;
  }
  EnemyControllerBase* target = MainTarget();
  HeroBase* hero = owner.Get();
  if (!target || !hero) return;
  PlayAttackSound();
  // Mana comes from having launched the lash: a failed spawn returns false and gives none.
  if (ApplyDamageAndEffect(*target, normalAttackData.effectDataList, 100, EAbilityKind::Passive)) {
    if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->RegenMp();
  }
}

// Strikes with a separate lash from the muzzle for each enemy in a rectangle centred on the main
// target. Mana is given once for the whole attack, however many are struck.
void WardenNormalAttack::DamageArea() {
  EnemyControllerBase* target = MainTarget();
  HeroBase* hero = owner.Get();
  if (!target || !hero) return;
  PlayAttackSound();
  // Position and area are taken as values before the first strike, so the rectangle stays put
  // whatever happens to the target.
  const ember::Vec2 centre = target->CenterPosition();
  const ember::Vec2 area = wardenNormalAttackData.area;
  bool struck = false;
  ForEachEnemyInRect(centre, area, [this, &struck](EnemyControllerBase& enemy) {
    // The |= always makes the call; a short-circuiting || would stop striking after the first
    // success.
    struck |= ApplyDamageAndEffect(enemy, wardenNormalAttackData.effectDataList,
                                   wardenNormalAttackData.damagePercent, EAbilityKind::NormalAttack);
  });
  // The owner is read again instead of using the pointer from above, since the strikes in between
  // may have had consequences for him.
  if (struck && owner) {
    if (HeroBasicStatModifier* stats = owner->StatModifier()) stats->RegenMp();
  }
}

// Returns whether a lash was spawned and applied, not whether it did damage. The lash is set up in
// full before Apply, which needs the hero, the effects and the damage.
bool WardenNormalAttack::ApplyDamageAndEffect(EnemyControllerBase& target, const EffectDataList& effects,
                                              float damagePercent, EAbilityKind abilityKind) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return false;
  const ember::Vec2 from = MuzzlePosition(*hero);
  auto* lash = pools->Spawn<LightningChainProjectile>(poolEntry, from);
  if (!lash) return false;
  lash->Init(hero, effects);
  lash->SetupDamageDealer(damagePercent, 0, canCritical, abilityKind);
  lash->Apply(from, &target);
  return true;
}

// ---- Electric Blast

void HeroAbilityElectricBlast::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  electricBlastData = {};
  cooldown = 0;
}

bool HeroAbilityElectricBlast::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityElectricBlast::ListRecords(KeptRecords& records) {
  records.push_back({&electricBlastData, &electricBlastData.cooldown});
}

void HeroAbilityElectricBlast::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  EnemyControllerBase* target = MainTarget();
  auto* cloud = pools->Spawn<ElectricBlastDelivery>(poolEntry, FinalPosTarget());
  if (!cloud) return;
  // Init has to come before Setup. Setup may send the cloud straight back to the pool when the
  // target is missing or dead, and an Init after that would mark a returned cloud as ready.
  cloud->Init(hero, electricBlastData.isUnlock ? electricBlastData.effectDataList : EffectDataList{});
  cloud->Setup(electricBlastData, target);
}

void ElectricBlastDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ElectricBlastDelivery::boltRig>("boltRig", true));
}

void ElectricBlastDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

// Clips are registered on each Init because ReturnToPool clears the controller. The callbacks hold
// a Ref, so one that comes after the cloud is destroyed does nothing.
void ElectricBlastDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonController.Init();
  ember::Ref<ElectricBlastDelivery> self(this);
  skeletonController.RegisterAnimation(STR_ANIM_NAME_SKILL_END, {},
                                       [self] {
                                         if (self) self->OnCompleteEnd();
                                       },
                                       {});
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME_SKILL_HIT, {},
      [self] {
        if (self) self->OnCompleteHit();
      },
      [self](const std::string& name) {
        // The damage falls on the clip's "hit" event, so it matches the picture and not the start
        // of the clip.
        if (self && name == "hit") self->OnHit();
      });
  skeletonController.RegisterAnimation(STR_ANIM_NAME_SKILL_IDLE, {}, {}, {});
  _state = EState::Ready;
  skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL_IDLE, true, 0, 1);
}

void ElectricBlastDelivery::Setup(const ElectricBlastData& data, EnemyControllerBase* target) {
  if (!target || target->IsDead()) {
    ReturnToPool();
    return;
  }
  // The strikes' one damage: no critical, as a skill.
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  radiusActive = data.radiusActive;
  numberAttacks = data.numberAttacks;
  tickInterval = data.tickInterval;
  // Starts full, so the first strike comes one interval after the cloud appears.
  _tickTimer = tickInterval;
  _target = KeptEnemy(target);
  // The height grows with the enemy: a size of 0.5 puts the cloud 2 * 0.5 + 1 = 2 units above its
  // position.
  _offset = {0, 2 * target->Size() + 1};
  _worldPositionTarget = target->WorldPosition();
  SetWorldPosition(_worldPositionTarget + _offset);
  // Done here as well as in Update, so that a reused bolt does not show its old ends until the
  // first update.
  PlaceBolt();
}

// Stretches the bolt from the cloud to the remembered target position, which stays valid after the
// target has fallen.
void ElectricBlastDelivery::PlaceBolt() {
  LightningChainRig* rig = boltRig.Get();
  if (!rig) return;
  if (rig->tfStart) rig->tfStart->SetWorldPosition(WorldPosition());
  if (rig->tfEnd) rig->tfEnd->SetWorldPosition(_worldPositionTarget);
}

void ElectricBlastDelivery::FollowTarget() {
  EnemyControllerBase* target = _target.Alive();
  if (!target) return;  // it fell: the cloud stays where it is and goes on striking
  const ember::Vec2 at = target->WorldPosition();
  if (at.x == _worldPositionTarget.x && at.y == _worldPositionTarget.y) return;
  _worldPositionTarget = at;
  SetWorldPosition(at + _offset);
}

void ElectricBlastDelivery::Update() {
  if (IsExpired() || _state == EState::None) return;
  FollowTarget();
  PlaceBolt();
  _tickTimer -= DeltaTime();
  // The timer runs on during the hit clip, but a new strike waits until the clip is over. With an
  // interval of 0.5 and a clip of 0.7 the next strike follows as soon as the clip has ended.
  if (_tickTimer <= 0 && numberAttacks > 0 && _state != EState::Casting) {
    --numberAttacks;
    // Adding the interval keeps the overshoot, so strikes do not drift: at -0.02 an interval of
    // 0.5 leaves 0.48.
    _tickTimer += tickInterval;
    _state = EState::Casting;
    if (skeletonController.State()) {
      skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL_HIT, false, 0, 1);
    } else {
      // No figure: the strike lands at once.
      OnHit();
      OnCompleteHit();
    }
  }
  // Waits for the last hit clip to finish before ending. Marking the cloud expired stops further
  // updates, so the end clip is started once, and its completion returns the cloud.
  if (numberAttacks <= 0 && _state != EState::Casting && !IsExpired()) {
    SetExpired(true);
    if (skeletonController.State()) {
      skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL_END, false, 0, 1);
    } else {
      OnCompleteEnd();
    }
  }
}

// Strikes the circle around the remembered ground position and not around the cloud, so others
// near the target are hit too, and the strikes go on after the target has died.
void ElectricBlastDelivery::OnHit() { StrikeCircle(*this, _worldPositionTarget, radiusActive); }

void ElectricBlastDelivery::OnCompleteHit() {
  // A clip may complete after the cloud went back to the pool, for instance when its own strike
  // caused that; it must not become ready again.
  if (_state == EState::None) return;
  _state = EState::Ready;
  skeletonController.PlayAnimation(STR_ANIM_NAME_SKILL_IDLE, true, 0, 1);
}

void ElectricBlastDelivery::OnCompleteEnd() { ReturnToPool(); }

void ElectricBlastDelivery::ReturnToPool() {
  // Cleared before the rest, so that Update and OnCompleteHit already see the cloud as out of use.
  _state = EState::None;
  _target = {};
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

// ---- Maelstorm

void HeroAbilityMaelstorm::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  data = {};
}

void HeroAbilityMaelstorm::ListRecords(KeptRecords& records) { records.push_back({&data}); }

// Built from the hero's id, so repeated casts give the same Guid and ApplyEffect finds its earlier
// modifier. An id of "x" is turned into the Guid of "Maelstrom_x".
Guid HeroAbilityMaelstorm::SigilOfSeaGuid() const {
  const HeroBase* hero = owner.Get();
  return GuidUtils::CreateGuidFromString("Maelstrom_" + (hero ? hero->Id() : std::string()));
}

void HeroAbilityMaelstorm::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* vortex = pools->Spawn<MaelstormDelivery>(poolEntry, MuzzlePosition(*hero));
  if (!vortex) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayRandomizeAudioOneShot(kMaelstromSound);
  // Setup only stores numbers; Init afterwards marks the vortex active, by which time the values
  // Update reads are in place.
  vortex->Setup(data);
  vortex->Init(hero, data.isUnlock1 ? data.effectDataList : EffectDataList{});
  MaelStormUpgrade();
}

void HeroAbilityMaelstorm::MaelStormUpgrade() {
  HeroBase* hero = owner.Get();
  if (!data.isUnlock2 || !hero) return;
  // The buff comes before the lookups for the visual effect, so a missing FxManager or grid costs
  // only the picture.
  ApplyEffect(*hero);
  FxManager* fx = FxManager::Find();
  const SlotManager* slots = SlotManager::Find();
  const CharacterGroupGrid* grid = slots ? slots->Grid() : nullptr;
  if (!fx || !grid) return;
  for (const ember::Vec2 centre : grid->GetAllGroupCentersWithHero()) fx->PlayFxCritBuff(centre);
}

void HeroAbilityMaelstorm::ApplyEffect(HeroBase& hero) const {
  HeroBasicStatModifier* stats = hero.StatModifier();
  if (!stats) return;
  // Equal or reversed bounds give minHit without a draw. The record holds the critical chance as a
  // fraction, so a critPercent of 0.25 is passed on below as 25.
  const int hits = data.maxHit > data.minHit ? RandomInt(data.minHit, data.maxHit) : data.minHit;
  // The same modifier each cast: a second before the first runs out refreshes it.
  stats->AddOnHitModifyStatData(SigilOfSeaGuid(), EStatType::CriticalChance, EValueModifyType::Percent, hits,
                                0, nullptr, data.critPercent * 100, nullptr);
}

void MaelstormDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void MaelstormDelivery::Setup(const MaelstormData& data) {
  radiusActive = data.radiusActive;
  numberTargets = data.numberTargets;
  speedProjectiles = data.speedProjectiles;
  lifeTimeProjectiles = data.lifeTimeProjectiles;
  tickInterval = data.tickInterval;
  _tickTimer = tickInterval;
  _damagePercent = data.damagePercent;
}

void MaelstormDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  // Kept for the bolts: the vortex passes these effects on with each one it throws.
  _effects = effectDataList;
  _isActive = true;
  skeletonController.Init();
  skeletonController.RegisterAnimation(STR_ANIM_NAME_ULT, {}, {}, {});
  skeletonController.PlayAnimation(STR_ANIM_NAME_ULT, true, 0, 1);
}

void MaelstormDelivery::Update() {
  if (IsExpired() || !_isActive) return;
  const float dt = DeltaTime();
  lifeTimeProjectiles -= dt;
  _tickTimer -= dt;
  SetWorldPosition(WorldPosition() + ember::Vec2{0, speedProjectiles * dt});
  // The tick is handled before the lifetime, so a volley due in the vortex's last frame is still
  // thrown. At most one volley comes per frame, and the overshoot is carried into the next
  // interval.
  if (_tickTimer <= 0) {
    _tickTimer += tickInterval;
    ImpactWithEnemy();
    // The volley may have sent the vortex home; going on would return it to the pool a second
    // time.
    if (!_isActive) return;
  }
  if (lifeTimeProjectiles <= 0) {
    SetExpired(true);
    ReturnToPool();
  }
}

void MaelstormDelivery::ImpactWithEnemy() {
  PoolManager* pools = PoolManager::Find();
  if (!pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 at = WorldPosition();
  int countTargets = numberTargets;
  // The list holds Refs because one bolt may remove enemies that come later in it; each is tested
  // again before its turn.
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(at, {2 * radiusActive, 2 * radiusActive}))) {
    if (countTargets <= 0) break;
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead()) continue;
    // Every enemy of the box uses up a bolt, the ones outside the circle too.
    --countTargets;
    // The enemy's own size counts: with a radius of 2 and a size of 0.5, the circles meet up to
    // 2.5 units between centres.
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->Size(), at, radiusActive))
      continue;
    auto* bolt = pools->Spawn<LightningChainProjectile>(poolEntrySkill, at);
    // Without a bolt the volley ends here, as the remaining enemies would ask the same pool.
    if (!bolt) break;
    // The hero as the vortex saw it: its bolts still strike as the hero would once the hero is gone.
    bolt->InitFrom(*this, _effects);
    bolt->SetupDamageDealer(_damagePercent);
    bolt->Apply(at, enemy);
    if (!_isActive) return;  // a hit may end the battle and send everything home
  }
}

void MaelstormDelivery::ReturnToPool() {
  // This flag is what Update and ImpactWithEnemy check after a strike, so it goes down before
  // anything is torn down.
  _isActive = false;
  skeletonController.Clear();
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
