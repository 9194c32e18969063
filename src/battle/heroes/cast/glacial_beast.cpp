/*
 * Runs three attacks: a normal attack that at times becomes a burst of claws, a volley of fists
 * scattered near random enemies, and a timed attack-speed frenzy. The claws and fists are pooled
 * objects that strike an area, play "skill" and go back to the pool when it completes. The frenzy
 * reaches into the normal attack through the hero's ability caster, stopping its mana gain while
 * it runs and granting it claws at the end. A frenzy number ties each watcher and end callback to
 * the cast that started it.
 */
#include "battle/heroes/cast/glacial_beast.h"

#include <vector>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/waves/mob_manager.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void GlacialBeastNomalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  glacialBeastNomalAttackData = GlacialBeastNomalAttackData();
  _winterClawRemains = 0;
}

void GlacialBeastNomalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&glacialBeastNomalAttackData});
}

void GlacialBeastNomalAttack::Activate() {
  HeroNormalAttackAbility::Activate();
  // The second test matters because the draw can be exactly 0, which would pass against a chance
  // of 0.
  if (RandomReal(0, 100) <= glacialBeastNomalAttackData.chanceActive &&
      glacialBeastNomalAttackData.chanceActive > 0)
    ++_winterClawRemains;
}

void GlacialBeastNomalAttack::OnActivate() {
  // Claws are a stock, not a flag: the draw in Activate only adds to it and each attack spends at
  // most one, so with 3 in stock the next three attacks are claws even if no draw succeeds.
  if (_winterClawRemains < 1) {
    DoNormalAttack();
    return;
  }
  --_winterClawRemains;
  WinterClaw();
}

void GlacialBeastNomalAttack::DoNormalAttack() { FireProjectile(/*play_sound=*/true, false, isRegenMana); }

void GlacialBeastNomalAttack::WinterClaw() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (isRegenMana) {
    if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->RegenMp();
  }
  EnemyControllerBase* target = MainTarget();
  PoolManager* pools = PoolManager::Find();
  if (!target || target->IsDead() || !pools) return;
  const ember::Vec2 centre = target->CenterPosition();
  const ember::Vec2 area = glacialBeastNomalAttackData.area;
  // The box gives the candidates; the circle test below then settles by each enemy's own size
  // whether it gets a claw. The list holds refs and death is tested again in the loop, because an
  // earlier claw's strike may have killed a later candidate.
  const std::vector<ember::Ref<EnemyControllerBase>> found = LiveEnemiesIn(ember::Box::Around(centre, area));
  if (found.empty()) return;
  PlayAttackSound();
  const PoolEntry& entry = poolEntrySkill.HasTemplate() ? poolEntrySkill : poolEntry;
  for (const ember::Ref<EnemyControllerBase>& ref : found) {
    EnemyControllerBase* enemy = ref.Get();
    if (!enemy || enemy->IsDead() ||
        !CollisionGeometry::CircleVsRect(enemy->CenterPosition(), enemy->Size(), centre, area))
      continue;
    auto* claw = pools->Spawn<GlacialBeastProjectile>(entry, enemy->CenterPosition());
    if (!claw) continue;
    claw->Init(hero, {});
    claw->SetRegenMana(isRegenMana);
    claw->SetupArea(area);
    // The strike comes before the animation, since PlayAnim returns a claw without a skeleton to
    // the pool at once. Each claw strikes the area around its own place, so enemies standing close
    // together can be hit by several claws.
    claw->ImpactImmediateArea();
    claw->PlayAnim();
  }
}

// ---- The claw

void GlacialBeastProjectile::Awake() {
  HeroProjectile::Awake();
  BindFigure(skeletonController, GetNode());
  ember::Ref<GlacialBeastProjectile> self(this);
  // The completion callback is what sends the claw back to the pool; it holds a ref, so it does
  // nothing once the claw is gone.
  skeletonController.RegisterAnimation("skill", {},
                                       [self] {
                                         if (self) self->AnimEvent_Despawn();
                                       },
                                       {});
}

void GlacialBeastProjectile::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroProjectile::Init(hero, effectDataList);
  skeletonController.Init();
}

// Returns how many of the struck enemies were dead right after their strike.
int GlacialBeastProjectile::ImpactImmediateArea() {
  int killed = 0;
  ForEachEnemyInRect(WorldPosition() + areaOffset, area, [this, &killed](EnemyControllerBase& enemy) {
    StrikeEnemy(enemy);
    if (enemy.IsDead()) ++killed;
  });
  return killed;
}

void GlacialBeastProjectile::PlayAnim() {
  // With no animation state the completion callback would not come, so the claw goes back here.
  if (!skeletonController.State()) {
    ReturnToPool();
    return;
  }
  skeletonController.PlayAnimation("skill", false, 0, 1);
}

// ---- Frostbite

void HeroAbilityFrostbite::ListRecords(KeptRecords& records) {
  records.push_back({&frostbiteData, &frostbiteData.cooldown});
}

bool HeroAbilityFrostbite::CanActivate() {
  const HeroBase* hero = owner.Get();
  const MobManager* mob = MobManager::Find();
  return hero && hero->StatModifier() && HeroSkillAbility::CanActivate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityFrostbite::OnActivate() { SetFrostbiteAsync(); }

ember::Task<void> HeroAbilityFrostbite::SetFrostbiteAsync() {
  // Holds the last landing point so that the volley can go on when the enemies run out. With a
  // radius of 2, a fist lands within 2 of the chosen enemy's centre; if none is left, the next
  // lands within 2 of that landing point, not of the enemy. A volley that has met no enemy starts
  // from the origin.
  ember::Vec2 remembered{0, 0};
  for (int i = 0; i < frostbiteData.fistCount; ++i) {
    const MobManager* mob = MobManager::Find();
    if (!owner || !mob) co_return;
    const std::vector<EnemyControllerBase*> enemies = mob->GetAllEnemiesAlive();
    if (!enemies.empty()) remembered = PickRandom(enemies)->CenterPosition();
    remembered += RandomInsideUnitCircle() * radius;
    SetFrostbite(remembered);
    // The wait follows the last fist too, so with 3 fists and a delay of 0.2 they fall at 0, 0.2
    // and 0.4 seconds and the upgrade's extra one at 0.6, unscattered, on the weakest enemy in
    // range.
    co_await ember::Delay(delayPerFist);
  }
  if (frostbiteData.isUpgraded && owner) {
    if (EnemyControllerBase* weakest = FindLowestHpTargetInRange()) SetFrostbite(weakest->CenterPosition());
  }
}

void HeroAbilityFrostbite::SetFrostbite(ember::Vec2 target) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !hero->StatModifier() || !pools || !poolEntry.HasTemplate()) return;
  auto* fist = pools->Spawn<FrostbiteDelivery>(poolEntry, target);
  if (!fist) return;
  fist->Init(hero, frostbiteData.effectDataList);
  fist->SetupDamageDealer(frostbiteData.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  fist->SetArea(radius);
  // Must come last: a fist without a skeleton strikes and returns to the pool inside this call, so
  // its damage and area have to be set already.
  fist->Activate();
}

void FrostbiteDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  // Fists are reused, so the mark left by the previous strike has to be cleared or this one would
  // hit nothing.
  hasHit = false;
  AssignAnimationsOnce();
}

void FrostbiteDelivery::AssignAnimation() {
  ember::Ref<FrostbiteDelivery> self(this);
  RegisterAnimation("skill", nullptr, [self] {
    if (self) self->ReturnToPool();
  });
  RegisterListener("skill", this);
}

void FrostbiteDelivery::Activate() {
  if (!skeletonAnimation) {
    CheckHit();
    ReturnToPool();
    return;
  }
  PlayAnimation("skill", false, 1);
}

void FrostbiteDelivery::OnAnimationEvent(const std::string& eventName) {
  if (eventName == "hit") CheckHit();
}

void FrostbiteDelivery::CheckHit() {
  // One strike per Init, however many "hit" events the animation sends.
  if (hasHit) return;
  hasHit = true;
  StrikeCircle(*this, WorldPosition(), radius);
}

// ---- Winter fury

void HeroAbilityWinterFury::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityWinterFury::ultimate>("ultimate", true));
}

void HeroAbilityWinterFury::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

bool HeroAbilityWinterFury::CanActivate() { return HeroUltAbility::CanActivate() && MainTarget(); }

EnemyControllerBase* HeroAbilityWinterFury::ResolveTarget() {
  if (IsFrenzy()) {
    if (EnemyControllerBase* strongest = FindHighestHpTargetInRange()) return strongest;
  }
  return HeroUltAbility::ResolveTarget();
}

float HeroAbilityWinterFury::FrenzyEnds() const { return _atkSpeedBuff ? _atkSpeedBuff->duration : 0; }

GlacialBeastNomalAttack* HeroAbilityWinterFury::NormalAttack() const {
  const HeroBase* hero = owner.Get();
  HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr;
  // Null when the caster has no ability under that name or it is of another type; callers have to
  // test it.
  return caster ? dynamic_cast<GlacialBeastNomalAttack*>(caster->GetAbility(STR_NORMAL_ATTACK)) : nullptr;
}

void HeroAbilityWinterFury::OnAnimationAttackComplete() {
  WinterFury();
  HeroUltAbility::OnAnimationAttackComplete();
}

void HeroAbilityWinterFury::WinterFury() {
  HeroBase* hero = owner.Get();
  HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  if (!stats) return;
  // A frenzy still running ends quietly: its end no longer counts once the next has begun.
  const std::uint32_t frenzy = ++_frenzies;
  // The old bonus is taken off before the new one is added, so a recast during a 50 % frenzy
  // leaves 50 %, not 100 %, and the time starts afresh.
  if (_atkSpeedBuff) stats->RemoveTimedModifyStatData(_atkSpeedBuff);
  _atkSpeedBuff = stats->AddTimedModifyStatData(EStatType::AttackSpeed, EValueModifyType::Percent,
                                                _data.atkSpeedPercentage, _data.duration);
  if (GlacialBeastNomalAttack* attack = NormalAttack()) attack->ChangeManaRegenState(false);
  if (ember::anim::Skeleton* look = ultimate.Get()) {
    look->GetNode().SetActive(true);
    look->State().SetAnimation(0, "start", false);
    look->State().AddAnimation(0, "loop", true, 0);
  }
  isCasting = false;
  // The target and the flag are set before the watcher starts, because it reads both.
  _trackedTarget = KeptEnemy(ResolveTarget());
  _extendedOnTrackedTargetDeath = false;
  WatchTrackedTargetDeath(frenzy);
  ember::Ref<HeroAbilityWinterFury> self(this);
  if (_atkSpeedBuff) {
    _atkSpeedBuff->ChainOnTimeOut([self, frenzy] {
      if (self) self->EndFrenzy(frenzy);
    });
  }
}

ember::Task<void> HeroAbilityWinterFury::WatchTrackedTargetDeath(std::uint32_t frenzy) {
  // Ends when a newer frenzy has begun or EndFrenzy has dropped the buff.
  while (frenzy == _frenzies && _atkSpeedBuff) {
    if (!_extendedOnTrackedTargetDeath) {
      const EnemyControllerBase* target = _trackedTarget.Get();
      // A target that is gone counts as dead, and so does having found none at the start. The flag
      // lets this happen once per frenzy: upgraded, a duration of 6 with a retentionTime of 3
      // becomes 9, and later deaths add nothing.
      if (!target || target->IsDead()) {
        _extendedOnTrackedTargetDeath = true;
        if (_data.isUpgrade) _atkSpeedBuff->duration += _data.retentionTime;
      }
    }
    co_await ember::NextFrame();
  }
}

void HeroAbilityWinterFury::EndFrenzy(std::uint32_t frenzy) {
  // If frenzy 1 is recast as frenzy 2, a late end of 1 stops here; otherwise it would hide the
  // figure, turn mana gain back on and drop the buff of frenzy 2.
  if (frenzy != _frenzies) return;
  if (ember::anim::Skeleton* look = ultimate.Get()) look->GetNode().SetActive(false);
  if (GlacialBeastNomalAttack* attack = NormalAttack()) {
    attack->ChangeManaRegenState(true);
    attack->AddWinterClaws(_data.additionPassiveAttack);
  }
  _atkSpeedBuff.reset();
  _trackedTarget = KeptEnemy();
  _extendedOnTrackedTargetDeath = false;
}

}  // namespace emberwall
