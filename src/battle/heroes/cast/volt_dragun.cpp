/*
 * Runs a hero's two burst-firing attacks and an ultimate that sets two copies of him at his side.
 * Both attacks share one cycle: Activate draws a shot count and plays the start clip,
 * OnStartComplete moves on to the loop, the loop's event reaches OnActivate, which fires and
 * counts down, and OnLoopComplete loops again or plays the end clip. The ultimate is a coroutine
 * that fixes the order of its stages: copy, spread out, weaken, wait, walk back, remove, restore.
 * It reaches the attacks through AbilityOf and changes flags there that their next activations and
 * shots read.
 */
#include "battle/heroes/cast/volt_dragun.h"

#include <algorithm>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

const ember::Vec2 kUp{0, 1};

// Null when the hero has no caster, when the id finds nothing, or when the ability found is of
// another type, so callers test the result before use.
template <class Ability>
Ability* AbilityOf(const HeroBase& hero, const char* id) {
  HeroAbilityCaster* caster = hero.AbilityCaster();
  return caster ? dynamic_cast<Ability*>(caster->GetAbility(id)) : nullptr;
}

// Registers the three clips of a burst on the hero's figure, `ability` hearing the events of all three.
template <class Ability>
void RegisterBurstClips(Ability& ability, HeroBase* hero, const BurstClips& clips) {
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  // The callbacks hold a Ref, not a bare pointer, so a clip that completes after the ability is
  // gone does nothing.
  ember::Ref<Ability> self(&ability);
  animation->RegisterAnimation(clips.start, nullptr, [self] {
    if (self) self->OnStartComplete();
  });
  animation->RegisterAnimation(clips.loop, nullptr, [self] {
    if (self) self->OnLoopComplete();
  });
  animation->RegisterAnimation(clips.end, nullptr, [self] {
    if (self) self->OnAnimationAttackComplete();
  });
  for (const char* clip : {clips.start, clips.loop, clips.end}) animation->RegisterListener(clip, &ability);
}

// The name is a std::string, so these compare text and not the addresses of the literals.
bool IsBurstClip(const BurstClips& clips, const std::string& name) {
  return name == clips.start || name == clips.loop || name == clips.end;
}

void Play(HeroBase* hero, const char* clip, float timeScale) {
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimation(clip, false, timeScale);
}

// A burst's count: its most shots when it always has them, else from the fewest to the most.
int BurstCount(int minShot, int maxShot, bool alwaysMost) {
  if (alwaysMost) return maxShot;
  // The upper bound is passed as maxShot + 1 so that the top count can be drawn too: 3 and 5 ask
  // for RandomInt(3, 6), giving 3, 4 or 5. Equal or reversed bounds skip the draw and give
  // maxShot.
  return minShot >= maxShot ? maxShot : RandomInt(minShot, maxShot + 1);
}

}  // namespace

// ---- Normal attack

void DragunNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  dragunNormalAttackData = {};
  _numberOfShot = 0;
  isRegenMana = true;
}

void DragunNormalAttack::AssignAnimation() { RegisterBurstClips(*this, owner.Get(), kClips); }

bool DragunNormalAttack::PlaysAnimation(const std::string& animName) const {
  return IsBurstClip(kClips, animName);
}

void DragunNormalAttack::Activate() {
  isCasting = true;
  const DragunNormalAttackData& data = dragunNormalAttackData;
  // One roll decides the whole attack: with a chance of 25, a roll of 25 or less makes a burst.
  // The result is kept because OnActivate and OnLoopComplete read it later, once per loop.
  _isActiveSkill = RandomReal(0, 100) <= data.chance;
  // A plain attack leaves the old count in place. That does no harm, as OnLoopComplete looks at
  // the count only when _isActiveSkill is set.
  if (_isActiveSkill) _numberOfShot = BurstCount(data.minShot, data.maxShot, isAlwaysMaximumShot);
  ResetCountdownNormalAttack();
  HeroBase* hero = owner.Get();
  Play(hero, kClips.start, ScaleTime());
  if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr) stats->ModifyOnHitStats();
}

void DragunNormalAttack::OnStartComplete() { Play(owner.Get(), kClips.loop, ScaleTime()); }

void DragunNormalAttack::OnLoopComplete() {
  // The shot has already been counted by the time its loop ends. A burst of 3 stands at 2, 1 and 0
  // after its loops, so it loops twice more and then ends; a plain attack goes to the end clip
  // after one loop.
  Play(owner.Get(), _isActiveSkill && _numberOfShot > 0 ? kClips.loop : kClips.end, ScaleTime());
}

void DragunNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  PlayAttackSound();
  const ember::Vec2 start = MuzzlePosition(*hero);
  auto* shot = pools->Spawn<HeroProjectile>(poolEntry, start);
  if (!shot) return;
  shot->Init(hero, normalAttackData.effectDataList);
  shot->SetRegenMana(isRegenMana);
  // Burst shots ignore the target and scatter inside a narrow cone about straight up, at 100
  // percent damage without criticals. The plain shot flies from the muzzle towards FinalPosTarget
  // and leaves the count alone.
  if (_isActiveSkill) {
    shot->SetMovement(std::make_unique<ProjectileRandomizeConeMovement>(kUp, kBurstConeDeg), start);
    shot->SetupProjectile(flySpeed, lifeTime);
    shot->SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
    --_numberOfShot;
  } else {
    shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, FinalPosTarget()), start);
    shot->SetupProjectile(flySpeed, lifeTime);
  }
}

void DragunNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&dragunNormalAttackData});
}

// ---- Power Shot

void HeroAbilityPowerShot::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  powerShotData = {};
  cooldown = 0;
}

void HeroAbilityPowerShot::AssignAnimation() { RegisterBurstClips(*this, owner.Get(), kClips); }

bool HeroAbilityPowerShot::PlaysAnimation(const std::string& animName) const {
  return IsBurstClip(kClips, animName);
}

// The attack speed doubles as the clips' time scale, so a faster hero also fires his burst faster.
// A missing hero or stat modifier counts as speed 0, and the result never drops below
// kMinScaleTime.
float HeroAbilityPowerShot::ScaleTime() const {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  return std::max(stats ? stats->FinalAtkSpeed() : 0.f, HeroNormalAttackAbility::kMinScaleTime);
}

void HeroAbilityPowerShot::Activate() {
  isCasting = true;
  // The cooldown starts with the cast and not with the last shot, so the time the burst takes
  // counts towards it.
  cooldownTimer = CalculateFinalCooldown(cooldown);
  const PowerShotData& data = powerShotData;
  // The upgrade's extra shot is added after the draw, even when the count is always the most: a
  // draw of 3 becomes 4, of which three are ordinary and the last pierces.
  _numberOfShot = BurstCount(data.minShot, data.maxShot, isAlwaysMaximumShot) + (data.isUpgrade ? 1 : 0);
  HeroBase* hero = owner.Get();
  Play(hero, kClips.start, ScaleTime());
  if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr) stats->ModifyOnHitStats();
}

void HeroAbilityPowerShot::OnStartComplete() { Play(owner.Get(), kClips.loop, ScaleTime()); }

void HeroAbilityPowerShot::OnLoopComplete() {
  // Testing for less than 1 also covers a negative count. The start clip leads to one loop
  // whatever the count is, so a count of 0 still fires once, falls to -1 and ends here.
  Play(owner.Get(), _numberOfShot < 1 ? kClips.end : kClips.loop, ScaleTime());
}

// Falls back step by step: the muzzle node if one is set, then the hero's position, then the
// ability's own.
ember::Vec2 HeroAbilityPowerShot::Muzzle() const {
  const HeroBase* hero = owner.Get();
  return tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero ? hero->WorldPosition() : WorldPosition();
}

void HeroAbilityPowerShot::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools) return;
  PlayAttackSound();
  const ember::Vec2 start = Muzzle();
  // The count is read before it goes down, so 1 means this is the last shot. An upgraded burst of
  // 4 fires ordinary shots at 4, 3 and 2 and the piercing one at 1.
  const bool piercing = _numberOfShot <= 1 && powerShotData.isUpgrade;
  const PoolEntry& entry = piercing ? poolEntrySkill : poolEntry;
  if (!entry.HasTemplate()) return;
  auto* shot = pools->Spawn<HeroProjectile>(entry, start);
  if (!shot) return;  // the shot is not counted: a later event fires it
  // The empty list means these shots bring no effects of their own, unlike the normal attack's,
  // which pass on its effect list.
  shot->Init(hero, {});
  shot->SetRegenMana(isRegenMana);
  shot->SetMovement(
      std::make_unique<ProjectileRandomizeConeMovement>(kUp, piercing ? kPiercingConeDeg : kBurstConeDeg),
      start);
  shot->SetupProjectile(flySpeed, lifeTime);
  // Only the piercing shot uses the record's damage and may be critical; the others deal a flat
  // 100 percent under the normal attack's kind.
  if (piercing) {
    shot->SetupDamageDealer(powerShotData.damagePercentage, 0, /*canCritical=*/true, EAbilityKind::Passive);
    shot->SetExpired(false);
  } else {
    shot->SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  }
  --_numberOfShot;
}

void HeroAbilityPowerShot::ListRecords(KeptRecords& records) {
  records.push_back({&powerShotData, &powerShotData.cooldown});
}

// ---- Arcane Blast

HeroAbilityArcaneBlast::HeroAbilityArcaneBlast() { eventName = STR_ULT_EVENT; }

void HeroAbilityArcaneBlast::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  _isActive = false;
}

// _isActive blocks a second cast while the first still has copies out, however much mana there is.
bool HeroAbilityArcaneBlast::CanActivate() { return !_isActive && HeroUltAbility::CanActivate(); }

void HeroAbilityArcaneBlast::Activate() {
  // Tested again here so that a direct call while the ultimate runs neither spends mana nor starts
  // a second coroutine.
  if (!CanActivate()) return;
  HeroBase* hero = owner.Get();
  if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr) stats->ConsumeMp();
  // Set before the coroutine is called. Should it end within the call, as it may for a copy,
  // Ending has already cleared the flag, and setting it afterwards would lock the ultimate for
  // good.
  _isActive = true;
  UltimateAsync();
}

void HeroAbilityArcaneBlast::OnDestroy() {
  _copies.Remove();
  HeroUltAbility::OnDestroy();
}

// The hero comes first, which gives him the centre place in MoveFormation. Copies that are gone
// are left out. The result holds bare pointers, so it is built afresh for each stage and not kept
// across a wait.
std::vector<HeroBase*> HeroAbilityArcaneBlast::Everyone() const {
  std::vector<HeroBase*> everyone;
  if (HeroBase* hero = owner.Get()) everyone.push_back(hero);
  for (const ember::Ref<HeroBase>& copy : _copies.List()) {
    if (copy) everyone.push_back(copy.Get());
  }
  return everyone;
}

void HeroAbilityArcaneBlast::PlayUltOnEveryone() {
  const HeroBase* summoner = owner.Get();
  for (HeroBase* hero : Everyone()) {
    // Each figure's own blast is looked up, but the passive is read from the summoner's record.
    auto* blast = AbilityOf<HeroAbilityArcaneBlast>(*hero, STR_ULT_ABILITY);
    if (blast) {
      if (data.hasPassive1) {
        if (HeroAbilityCaster* caster = hero->AbilityCaster()) caster->ForceActivateAbility(blast);
      }
      // Set after the forced activation and regardless of the passive, so each figure that has the
      // ability counts as casting from here on.
      blast->isCasting = true;
    }
    if (HeroAnimationController* animation = hero->AnimationController()) {
      animation->PlayAnimUltimate();
      if (hero == summoner) animation->PlayAnimCastUltimate();
    }
  }
}

void HeroAbilityArcaneBlast::MoveFormation(bool spread) {
  const std::vector<HeroBase*> everyone = Everyone();
  const ember::Vec2 places[] = {localPosCenter, localPosLeft, localPosRight};
  // Stops at the shorter of the two lists, so a lost copy leaves a place unused and extra figures
  // would stay where they are.
  for (std::size_t i = 0; i < everyone.size() && i < std::size(places); ++i) {
    ember::Node& node = everyone[i]->GetNode();
    ember::Ref<ember::Node> moving(&node);
    // Both ways are measured from _home, not from the current place, so no drift builds up. With
    // _home at (1, 1) the left place is (0.6, 0.6), and the way back ends at (1, 1) for everyone.
    ember::TweenVec2(node, node.Position(), _home + (spread ? places[i] : ember::Vec2{0, 0}),
                     formationMoveDuration, [moving](ember::Vec2 at) {
                       if (moving) moving->SetPosition(at);
                     });
  }
}

void HeroAbilityArcaneBlast::Weaken(HeroBase& hero) {
  if (HeroBasicStatModifier* stats = hero.StatModifier()) {
    if (ember::Node* bar = stats->mpBar.Get()) bar->SetActive(false);
    // The loss is a modifier with its own duration, so it ends by itself and Restore has nothing
    // to undo for it. A damagePercentage of 40 goes in as -40.
    stats->AddTimedModifyStatData(EStatType::Damage, EValueModifyType::Percent, -data.damagePercentage,
                                  data.duration);
  }
  if (auto* attack = AbilityOf<DragunNormalAttack>(hero, STR_NORMAL_ATTACK)) {
    // A shot is given this flag when it is fired, so the change concerns shots fired from now on.
    attack->ChangeManaRegenState(false);
    if (data.hasPassive2) attack->SetAlwaysMaximumShot(true);
  }
  if (auto* shot = AbilityOf<HeroAbilityPowerShot>(hero, STR_COOLDOWN_ABILITY)) {
    shot->ChangeManaRegenState(false);
    if (data.hasPassive2) shot->SetAlwaysMaximumShot(true);
  }
}

// Undoes the mana switch and shows the bar again. The always-most-shots flags are left as they
// are, so that passive outlasts the ultimate. The casting flags are cleared because a burst cut
// off by the ultimate's clip may not have reached its own end.
void HeroAbilityArcaneBlast::Restore(HeroBase& hero) {
  if (auto* attack = AbilityOf<DragunNormalAttack>(hero, STR_NORMAL_ATTACK)) {
    attack->ChangeManaRegenState(true);
    attack->SetCasting(false);
  }
  if (auto* shot = AbilityOf<HeroAbilityPowerShot>(hero, STR_COOLDOWN_ABILITY)) {
    shot->ChangeManaRegenState(true);
    shot->SetCasting(false);
  }
  if (HeroBasicStatModifier* stats = hero.StatModifier()) {
    if (ember::Node* bar = stats->mpBar.Get()) bar->SetActive(true);
  }
}

ember::Task<void> HeroAbilityArcaneBlast::UltimateAsync() {
  // However the ultimate ends (its hero destroyed on the way), the copies go and it may be cast again.
  struct Ending {
    HeroAbilityArcaneBlast* blast;
    ~Ending() {
      blast->_copies.Remove();
      blast->_isActive = false;
    }
  } ending{this};
  HeroBase* hero = owner.Get();
  // Ending is already in place here, so this early exit clears _isActive as well.
  if (!hero || _isClone) co_return;  // a copy's ultimate makes no copies of its own
  _home = hero->GetNode().Position();
  for (const ember::Ref<HeroBase>& copy : _copies.Make(*hero, 2)) {
    auto* blast = copy ? AbilityOf<HeroAbilityArcaneBlast>(*copy, STR_ULT_ABILITY) : nullptr;
    if (!blast) continue;
    // Must be set before PlayUltOnEveryone, whose forced activation may start the copies' own
    // ultimates; unmarked, each would go on to make copies.
    blast->_isClone = true;
    blast->isCasting = true;
  }
  PlayUltOnEveryone();
  co_await ember::Delay(delayBeforeMove);
  MoveFormation(/*spread=*/true);
  co_await ember::Delay(formationMoveDuration);
  _copies.JoinCell();
  // Weakening waits until the walk is over. With the default times and a duration of 8, it starts
  // at 0.5 s and the damage loss runs out at 8.5 s, while Restore comes at 9 s, after the way
  // back.
  for (HeroBase* one : Everyone()) Weaken(*one);
  co_await ember::Delay(data.duration);
  // Everything may have changed during the long wait, so the closing walk is played only if the
  // hero and all his copies are still there.
  if (!owner || !_copies.AllAlive()) co_return;
  PlayUltOnEveryone();
  co_await ember::Delay(delayBeforeMove);
  MoveFormation(/*spread=*/false);
  co_await ember::Delay(delayBeforeMove);
  _copies.Remove();
  // The owner is looked up again because he may have gone during the last waits. The copies are
  // already removed, so he is the only one to restore.
  if (HeroBase* summoner = owner.Get()) Restore(*summoner);
}

void HeroAbilityArcaneBlast::ListRecords(KeptRecords& records) { records.push_back({&data}); }

}  // namespace emberwall
