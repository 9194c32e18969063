/*
 * Two abilities share the "skill" clip and are told apart by their isCasting flags, while the aura
 * plays "ult". A cursed dagger strikes enemies and leaves a mark on them; the mark and the brutal
 * sign each follow one enemy in FixedUpdate and act once its hit points are low enough. Both hold
 * that enemy as a reference plus its life count, so an enemy object that begins another life is no
 * longer their target. The aura speeds up the attacks of hero groups, neighbours first. Upgrades
 * reach the records through Add, which sums them, or ModifyData, which replaces them whole.
 */
#include "battle/heroes/cast/dagger_imp.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/effect_look.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "engine/anim/skeleton.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/ui_anim/frame_anim_controller.h"

namespace emberwall {

namespace {

constexpr const char* kSkillClip = "skill";

// The end of the imp's "skill" clip goes to whichever of its two abilities started it.
void EndSkillClipCast(HeroBase* hero) {
  // The clip carries a single completion handler, so this walks the hero's abilities to find whose
  // cast is ending.
  HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr;
  if (!caster) return;
  for (const auto& ref : caster->abilities) {
    HeroActiveAbilityBase* ability = ref.Get();
    // An ability that is not casting did not start the clip and must not be told that its attack
    // is complete.
    if (!ability || !ability->IsCasting()) continue;
    if (auto* attack = dynamic_cast<HeroAbilityDaggerImpNormalAttack*>(ability)) {
      attack->OnAnimationAttackComplete();
    } else if (auto* sign = dynamic_cast<HeroAbilityBrutalSign*>(ability)) {
      sign->OnAnimationAttackComplete();
    }
  }
}

// Both abilities call this from AssignAnimation, after their base class has done its part. Each
// call installs the same handler, so it makes no difference which ability is set up last.
void ShareSkillClipCompletion(HeroBase* hero) {
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation(kSkillClip, nullptr, nullptr);
  if (HeroAnimation* entry = animation->GetAnimation(kSkillClip)) {
    // The handler holds a weak reference, as the clip entry may call it after the hero is gone;
    // EndSkillClipCast accepts null.
    ember::Ref<HeroBase> weak(hero);
    entry->onComplete = [weak] { EndSkillClipCast(weak.Get()); };
  }
}

// The life count tells one life of an enemy object from the next: a reference taken in life 4
// fails once the object is in life 5, even though the pointer still matches.
bool Alive(const EnemyControllerBase* enemy, std::uint32_t life) {
  return enemy && !enemy->IsDestroying() && enemy->LifeCount() == life && !enemy->IsDead();
}

// An enemy without stats counts as None, so the mark applies the normal threshold to it, not the
// boss one.
EnemyType TypeOf(const EnemyControllerBase& enemy) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  return stats ? stats->GetEnemyType() : EnemyType::None;
}

}  // namespace

// ---- The cursed dagger

void DaggerImpNormalAttackData::Add(const AbilityData& other) {
  // Records of another type are ignored, so callers may pass any upgrade. Numbers add up, a chance
  // of 10 and an upgrade of 5 making 15, while isEffect can only be switched on.
  const auto* upgrade = dynamic_cast<const DaggerImpNormalAttackData*>(&other);
  if (!upgrade) return;
  chanceActive += upgrade->chanceActive;
  numberOfEnemies += upgrade->numberOfEnemies;
  normalEnemyExecutePercent += upgrade->normalEnemyExecutePercent;
  bossEnemyExecutePercent += upgrade->bossEnemyExecutePercent;
  duration += upgrade->duration;
  isEffect = isEffect || upgrade->isEffect;
}

void HeroAbilityDaggerImpNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  daggerImpNormalAttackData = DaggerImpNormalAttackData();
  // Cleared first, so that a repeated Setup does not add a second knockback.
  _effectDataList.clear();
  _effectDataList.push_back(std::make_shared<KnockBackEffectData>(100, 0.5f, 0.5f));
}

void HeroAbilityDaggerImpNormalAttack::AssignAnimation() {
  HeroNormalAttackAbility::AssignAnimation();
  HeroBase* hero = owner.Get();
  ShareSkillClipCompletion(hero);
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->RegisterListener(kSkillClip, this);
}

void HeroAbilityDaggerImpNormalAttack::Activate() {
  // Set before the clip is played, because OnAnimationEvent and EndSkillClipCast pass over an
  // ability that is not casting.
  isCasting = true;
  // Rolled at the start of the cast and kept for OnActivate, which chooses between the cursed
  // dagger and a plain shot.
  _isActiveSkill = RandomReal(0, 100) <= daggerImpNormalAttackData.chanceActive;
  ResetCountdownNormalAttack();
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimSkill(ScaleTime());
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ModifyOnHitStats();
}

void HeroAbilityDaggerImpNormalAttack::OnAnimationEvent(const std::string& event) {
  // The sign shares the clip: its cast is not this attack's.
  if (isCasting) HeroNormalAttackAbility::OnAnimationEvent(event);
}

void HeroAbilityDaggerImpNormalAttack::OnActivate() {
  // Without a main target even a successful roll falls back to the plain shot.
  if (!_isActiveSkill || !MainTarget()) {
    FireProjectile(/*play_sound=*/true, /*cone_as_direct=*/false);
    return;
  }
  auto* dagger = SpawnDirectedShot<CursedDaggerDelivery>(poolEntrySkill);
  if (!dagger) return;
  dagger->Init(owner.Get(), daggerImpNormalAttackData.isEffect ? _effectDataList : EffectDataList());
  dagger->Setup(daggerImpNormalAttackData);
  dagger->SetupProjectile(flySpeed, lifeTime);
}

void HeroAbilityDaggerImpNormalAttack::AddData(const AbilityData& other) {
  // The base class is offered each record too; the line after it takes in only the dagger's own
  // type.
  HeroNormalAttackAbility::AddData(other);
  daggerImpNormalAttackData.Add(other);
}

void HeroAbilityDaggerImpNormalAttack::ModifyData(const std::shared_ptr<AbilityData>& record) {
  HeroNormalAttackAbility::ModifyData(record);
  if (const auto* replacement = dynamic_cast<const DaggerImpNormalAttackData*>(record.get()))
    daggerImpNormalAttackData = *replacement;
}

void CursedDaggerDelivery::Setup(const DaggerImpNormalAttackData& data) {
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Passive);
  // This list stops the dagger from striking the same enemy twice as it flies through, so it has
  // to be empty at the start of a flight.
  _hitEnemies.clear();
  _data = data;
  SetExpired(false);
}

void CursedDaggerDelivery::CheckHit() {
  if (IsExpired()) return;
  // At most one new enemy is struck per call; others touched wait for the next.
  if (EnemyControllerBase* enemy = FirstNewEnemyTouching(WorldPosition(), size, _hitEnemies))
    ImpactWithEnemy(enemy);
}

// Strikes first and marks afterwards, so the mark judges the hit points left by the strike. If the
// strike killed the enemy, SetupEffect turns it down.
void CursedDaggerDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
  PoolManager* pools = PoolManager::Find();
  if (pools && poolEntryEffect.HasTemplate()) {
    if (auto* mark = pools->Spawn<CursedDaggerEffectDelivery>(poolEntryEffect, enemy->WorldPosition())) {
      mark->InitFrom(*this, {});
      mark->SetupEffect(enemy, _data);
    }
  }
  Keep(_hitEnemies, enemy);
  // Counted after the hit, so the dagger strikes at least one enemy even when numberOfEnemies is
  // 0. With 2, the second hit ends it.
  if (static_cast<float>(_hitEnemies.size()) >= _data.numberOfEnemies) {
    SetExpired(true);
    ReturnToPool();
  }
}

void CursedDaggerDelivery::ReturnToPool() {
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

// ---- The execution mark

EnemyControllerBase* CursedDaggerEffectDelivery::Target() const {
  // Becomes null as soon as the enemy dies, is being destroyed or begins another life, and
  // FixedUpdate then gives the mark back.
  EnemyControllerBase* enemy = _target.Get();
  return Alive(enemy, _targetLife) ? enemy : nullptr;
}

void CursedDaggerEffectDelivery::SetupEffect(EnemyControllerBase* enemy,
                                             const DaggerImpNormalAttackData& data) {
  // The enemy's own current life count is passed, so this only asks whether it is alive now; the
  // conditional avoids reading it from null.
  if (!Alive(enemy, enemy ? enemy->LifeCount() : 0)) return;
  _target = enemy;
  _targetLife = enemy->LifeCount();
  _normalPercentage = data.normalEnemyExecutePercent;
  _bossPercentage = data.bossEnemyExecutePercent;
  _duration = data.duration;
  // Read once when the mark is placed; ImpactWithEnemy picks the threshold by it.
  enemeyType = TypeOf(*enemy);
  UpdatePositionEffect();
}

void CursedDaggerEffectDelivery::UpdatePositionEffect() {
  // The mark floats two enemy sizes above the enemy's position, and stays where it is when the
  // target is gone.
  if (EnemyControllerBase* enemy = Target())
    SetWorldPosition(enemy->WorldPosition() + ember::Vec2(0, 2 * enemy->Size()));
}

void CursedDaggerEffectDelivery::FixedUpdate() {
  EnemyControllerBase* enemy = Target();
  if (!enemy) {
    ReturnToPool();
    return;
  }
  UpdatePositionEffect();
  // Time runs down before the check. A duration of 0.05 with steps of 0.02 leaves 0.03 and 0.01,
  // which gives two checks, and the third step returns the mark.
  _duration -= FixedDeltaTime();
  if (_duration > 0) {
    ImpactWithEnemy(enemy);
  } else {
    ReturnToPool();
  }
}

// Called on each fixed step, so an enemy that drops below the threshold from any damage while
// marked is killed, not only one hurt by the dagger.
void CursedDaggerEffectDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying() || enemy->IsDead()) return;
  const float threshold = enemeyType == EnemyType::Boss ? _bossPercentage : _normalPercentage;
  if (!enemy->IsEnemyBelowHpPercentage(threshold)) return;
  enemy->Kill();
  ReturnToPool();
}

// ---- The brutal sign

void BrutalSignData::Add(const AbilityData& other) {
  const auto* upgrade = dynamic_cast<const BrutalSignData*>(&other);
  if (!upgrade) return;
  cooldown += upgrade->cooldown;
  damagePercent += upgrade->damagePercent;
  duration += upgrade->duration;
  healthPercent += upgrade->healthPercent;
  // Types are appended without looking for duplicates, which change nothing: StrikeAfterDelay only
  // asks whether a type is in the list.
  enemyTypes.insert(enemyTypes.end(), upgrade->enemyTypes.begin(), upgrade->enemyTypes.end());
}

void HeroAbilityBrutalSign::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = _brutalSignData.cooldown;
}

void HeroAbilityBrutalSign::AssignAnimation() {
  HeroSkillAbility::AssignAnimation();
  ShareSkillClipCompletion(owner.Get());
}

void HeroAbilityBrutalSign::AddData(const AbilityData& other) {
  // Tested here as well as in Add, so that a record of another type leaves the cooldown alone too.
  if (!dynamic_cast<const BrutalSignData*>(&other)) return;
  _brutalSignData.Add(other);
  // The cooldown field is a separate copy and has to follow each change of the record.
  cooldown = _brutalSignData.cooldown;
}

void HeroAbilityBrutalSign::ModifyData(const std::shared_ptr<AbilityData>& record) {
  const auto* replacement = dynamic_cast<const BrutalSignData*>(record.get());
  if (!replacement) return;
  _brutalSignData = *replacement;
  cooldown = _brutalSignData.cooldown;
}

// Chooses the enemy with the most current hit points in reach and draws at random among equals.
// CanActivate and OnActivate each call it afresh.
EnemyControllerBase* HeroAbilityBrutalSign::GetBrutalSignTarget() const {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  if (!stats) return nullptr;
  const float range = stats->AttackRange();
  std::vector<EnemyControllerBase*> sturdiest;
  BigNumber most;
  // The reach is a square with sides of twice the attack range, so an enemy near a corner can be
  // chosen from beyond the range itself.
  ForEachEnemyInBox(WorldPosition(), {2 * range, 2 * range}, [&](EnemyControllerBase& enemy) {
    if (enemy.IsDead() || !enemy.StatModifier()) return true;
    const BigNumber hp = enemy.StatModifier()->GetCurrentHp();
    // A higher value restarts the list and an equal one joins it: hit points of 50, 80 and 80
    // leave the two enemies with 80. The search in the branch below keeps an enemy visited twice
    // from doubling its odds.
    if (sturdiest.empty() || hp > most) {
      sturdiest.assign(1, &enemy);
      most = hp;
    } else if (hp == most && std::find(sturdiest.begin(), sturdiest.end(), &enemy) == sturdiest.end()) {
      sturdiest.push_back(&enemy);
    }
    return true;
  });
  return sturdiest.empty() ? nullptr : PickRandom(sturdiest);
}

bool HeroAbilityBrutalSign::CanActivate() {
  // The sign is not cast when nobody is in reach.
  return HeroSkillAbility::CanActivate() && GetBrutalSignTarget() != nullptr;
}

void HeroAbilityBrutalSign::OnAnimationEvent(const std::string& event) {
  // The normal attack shares the clip: its cast is not this sign's.
  if (isCasting) HeroSkillAbility::OnAnimationEvent(event);
}

void HeroAbilityBrutalSign::OnActivate() {
  // Searched again, because the enemy CanActivate found is not kept and may be gone by now; a tie
  // may also fall to another enemy this time.
  EnemyControllerBase* enemy = GetBrutalSignTarget();
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!enemy || enemy->IsDead() || !hero || !pools || !poolEntry.HasTemplate()) return;
  auto* sign = pools->Spawn<BrutalSignDelivery>(poolEntry, enemy->WorldPosition());
  if (!sign) return;
  // SetupSign has to come before Init, which builds the damage dealer from the dmg that SetupSign
  // stores.
  sign->SetupSign(enemy, _brutalSignData);
  sign->Init(hero, {});
}

BrutalSignDelivery::BrutalSignDelivery() = default;
BrutalSignDelivery::~BrutalSignDelivery() = default;

void BrutalSignDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&BrutalSignDelivery::frameAnimController>("frameAnimController", true));
  info.fields.push_back(ember::detail::MakeField<&BrutalSignDelivery::figure>("figure", true));
}

EnemyControllerBase* BrutalSignDelivery::Target() const {
  EnemyControllerBase* enemy = _target.Get();
  return Alive(enemy, _targetLife) ? enemy : nullptr;
}

void BrutalSignDelivery::SetupSign(EnemyControllerBase* enemy, const BrutalSignData& data) {
  if (!Alive(enemy, enemy ? enemy->LifeCount() : 0)) return;
  // The two flags split the sign's life: _isActive allows a single blow to start, and _isFinished
  // tells FixedUpdate that the blow is over.
  _isActive = true;
  _isFinished = false;
  _target = enemy;
  _targetLife = enemy->LifeCount();
  Duration = data.duration;
  HpPercentage = data.healthPercent;
  includedType = data.enemyTypes;
  dmg = data.damagePercent;
  if (ember::anim::Skeleton* look = figure.Get()) look->Play("loop", true, 0);
}

void BrutalSignDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(dmg, 0, /*canCritical=*/false, EAbilityKind::Passive);
}

// Follows the target until its hit points are low enough or the time runs out, starts the blow,
// and keeps following while the blow is delayed. If the target is lost at any point, the sign
// returns to the pool and the blow is cancelled with it.
void BrutalSignDelivery::FixedUpdate() {
  EnemyControllerBase* enemy = Target();
  if (!enemy) {
    ReturnToPool();
    return;
  }
  SetWorldPosition(enemy->WorldPosition());
  Duration -= FixedDeltaTime();
  // Giving the sign back is left to this step and not done inside StrikeAfterDelay, because
  // ReturnToPool cancels and drops the source that task runs under.
  if (_isFinished) {
    ReturnToPool();
    return;
  }
  if (enemy->IsEnemyBelowHpPercentage(HpPercentage) || Duration <= 0) {
    ImpactWithEnemy(enemy);
    // The condition above usually stays true while the delay runs; with the flag off,
    // ImpactWithEnemy returns at once and does not restart the blow.
    _isActive = false;
  }
}

void BrutalSignDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || !Alive(enemy, enemy->LifeCount()) || !_isActive) return;
  if (FrameAnimController* frames = frameAnimController.Get()) frames->EnableAnimator();
  if (ember::anim::Skeleton* look = figure.Get()) look->Play("strike", false, 0);
  if (_cts) _cts->Cancel();
  _cts = std::make_unique<ember::CancellationSource>();
  // The life count travels with the reference, so an enemy that dies and comes back during the
  // delay is not struck.
  StrikeAfterDelay(ember::Ref<EnemyControllerBase>(enemy), enemy->LifeCount())
      .WithCancellation(_cts->Token());
}

ember::Task<void> BrutalSignDelivery::StrikeAfterDelay(ember::Ref<EnemyControllerBase> target,
                                                       std::uint32_t life) {
  co_await ember::Delay(kStrikeDelay);
  EnemyControllerBase* enemy = target.Get();
  if (Alive(enemy, life)) {
    const bool executable =
        std::find(includedType.begin(), includedType.end(), TypeOf(*enemy)) != includedType.end();
    // Asked again after the delay, since the blow may have started on time running out, or the
    // enemy may have healed. A listed type below the threshold is killed; the same type above it,
    // or an unlisted type at any hit points, takes the damage instead.
    if (executable && enemy->IsEnemyBelowHpPercentage(HpPercentage)) {
      // Killed outright: an enemy left standing with hit points would be targeted and fight on.
      enemy->Kill();
    } else {
      if (damageDealer) damageDealer->InflictDamage(*enemy);
      // Effects go only to an enemy that survived the damage.
      if (!enemy->IsDead()) {
        if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
      }
      ResetOwnerDamage();
    }
  }
  // Set even when the target was gone and nothing was struck, so the sign does not wait for a blow
  // that will not come.
  _isFinished = true;
  if (FrameAnimController* frames = frameAnimController.Get()) frames->StopAnimator();
}

void BrutalSignDelivery::ReturnToPool() {
  if (FrameAnimController* frames = frameAnimController.Get()) frames->ResetAnimator();
  // A blow still waiting would otherwise land after the return, perhaps while the sign is already
  // serving another target.
  if (_cts) _cts->Cancel();
  _cts.reset();
  _isActive = false;
  _target = nullptr;
  HeroAbilityDelivery::ReturnToPool();
}

void BrutalSignDelivery::OnDestroy() {
  // Covers a sign destroyed without going back to the pool: the waiting task uses this object's
  // members.
  if (_cts) _cts->Cancel();
  _cts.reset();
}

// ---- The brutal aura

void BrutalAuraData::Add(const AbilityData& other) {
  const auto* upgrade = dynamic_cast<const BrutalAuraData*>(&other);
  if (!upgrade) return;
  cooldown += upgrade->cooldown;
  atkSpdPercent += upgrade->atkSpdPercent;
  numberTargets += upgrade->numberTargets;
  duration += upgrade->duration;
}

const Guid& HeroAbilityBrutalAura::BrutalAuraGuid() {
  // Made on the first call and the same for all casters, so a second aura's buff arrives under the
  // id of the first.
  static const Guid id = GuidUtils::CreateGuidFromString("BrutalAura");
  return id;
}

void HeroAbilityBrutalAura::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = brutalAuraData.cooldown;
}

void HeroAbilityBrutalAura::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation("ult", nullptr, nullptr);
  // The completion handler keeps a weak reference to the aura and does nothing once it is gone.
  ember::Ref<HeroAbilityBrutalAura> self(this);
  if (HeroAnimation* entry = animation->GetAnimation("ult")) {
    entry->onComplete = [self] {
      if (HeroAbilityBrutalAura* aura = self.Get()) aura->OnAnimationAttackComplete();
    };
  }
  animation->RegisterListener("ult", this);
}

void HeroAbilityBrutalAura::Activate() {
  // Starts the cast and its animation only; the buffs are handed out in OnActivate.
  isCasting = true;
  ResetCountdownTimer();
  if (HeroBase* hero = owner.Get()) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimUltimate();
  }
}

void HeroAbilityBrutalAura::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityBrutalAura::casterLook>("casterLook", true));
}

void HeroAbilityBrutalAura::OnActivate() {
  HeroBase* hero = owner.Get();
  if (ember::anim::Skeleton* look = casterLook.Get()) PlayLookOnce(*look, "buff_speed");
  SlotManager* slots = SlotManager::Find();
  CharacterGroupGrid* grid = slots ? slots->Grid() : nullptr;
  if (!hero || !grid) return;
  const int cell = hero->CharacterGroupId();
  CharacterGroupGrid::Cells candidates = grid->GetNeighborsNotEmpty(cell, /*includeDiagonals=*/true);
  // Fills up from the rest of the grid when the neighbours are too few. For 4 targets and 2
  // neighbours, two random others join and all 4 are buffed; with 6 neighbours the loop is skipped
  // and 4 are drawn from them. Passing the candidates as the exclusion keeps each pass from adding
  // a group twice, and an empty answer ends the loop when the grid has no more.
  while (static_cast<int>(candidates.size()) < brutalAuraData.numberTargets) {
    const CharacterGroupGrid::Cells others = grid->GetNeighborsExcept(cell, &candidates, true);
    if (others.empty()) break;
    candidates.push_back(PickRandom(others));
  }
  const int count = std::min(brutalAuraData.numberTargets, static_cast<int>(candidates.size()));
  for (const auto& chosen : GetRandomUniqueElements(candidates, count)) {
    CharacterGroup* group = chosen.Get();
    if (!group) continue;
    // numberTargets counts groups, not heroes: each hero standing in a chosen group gets the buff.
    for (const auto& member : group->HeroInGroupQueue()) {
      HeroBase* buffed = member.Get();
      HeroBasicStatModifier* stats = buffed ? buffed->StatModifier() : nullptr;
      if (stats) {
        stats->AddTimedModifyStatDataNonStackable(BrutalAuraGuid(), EStatType::AttackSpeed,
                                                  EValueModifyType::Percent, brutalAuraData.atkSpdPercent,
                                                  brutalAuraData.duration);
      }
    }
    if (CharacterGroupAnimationController* overlay = group->AnimationController())
      overlay->PlayAnimationBrutalAura();
  }
}

void HeroAbilityBrutalAura::AddData(const AbilityData& other) {
  if (!dynamic_cast<const BrutalAuraData*>(&other)) return;
  brutalAuraData.Add(other);
  // Computed anew from the record's summed cooldown, not from the previous result, so whatever
  // CalculateFinalCooldown applies is not applied twice.
  cooldown = CalculateFinalCooldown(brutalAuraData.cooldown);
}

void HeroAbilityBrutalAura::ModifyData(const std::shared_ptr<AbilityData>& record) {
  const auto* replacement = dynamic_cast<const BrutalAuraData*>(record.get());
  if (!replacement) return;
  // Takes the place of everything Add has summed so far, so earlier upgrades survive only if the
  // new record already contains them.
  brutalAuraData = *replacement;
  cooldown = CalculateFinalCooldown(brutalAuraData.cooldown);
}

}  // namespace emberwall
