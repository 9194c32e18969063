/*
 * Attacks with three kinds of shot and blesses allies with buffs that last a number of hits. The
 * normal attack draws between a plain shot, one with a forced critical and a pull shot, which
 * bursts on its first enemy and leaves a black hole that holds enemies, ticks and explodes. The
 * skill and the ultimate share the choice of allies, highest tier first, and the left-hand
 * blessing, but keep their entries under separate ids. The skill blesses one target at once, while
 * the ultimate works through several in a coroutine with pauses. Records set on a shot are handed
 * on to its black hole before the shot returns to the pool.
 */
#include "battle/heroes/cast/forge_twins.h"

#include <algorithm>
#include <cmath>

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "foundation/random_draw.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The effects of a special shot: the plain shot's own list when nothing is added.
EffectDataList MergeEffects(const EffectDataList& base, const EffectDataList& added) {
  return added.empty() ? base : Joined(base, added);
}

// The id depends on the prefix and the caster, never on the target, so repeated casts by one hero
// name the same entry. Without a hero the prefix stands alone.
Guid BlessingGuid(const char* prefix, const HeroBase* hero) {
  return GuidUtils::CreateGuidFromString(std::string(prefix) + (hero ? hero->Id() : std::string()));
}

void PlayForge(HeroBase& target, bool leftHand) {
  if (FxManager* fx = FxManager::Find()) fx->PlayFxForgeBuff(&target.GetNode(), leftHand);
}

// The left hand: quicker attacks for `hitCount` attacks, and with `refund` a skill-cooldown refund that
// ends with them.
void BlessLeft(HeroBase& target, const Guid& id, float atkSpdPercent, int hitCount, bool refund,
               float refundPercent) {
  HeroBasicStatModifier* stats = target.StatModifier();
  if (!stats) return;
  PlayForge(target, true);
  // The end callback may run long after this call, when the target has left the board, so it goes
  // through a reference rather than the raw pointer.
  ember::Ref<HeroBasicStatModifier> kept(stats);
  stats->AddOnHitModifyStatData(id, EStatType::AttackSpeed, EValueModifyType::Percent, hitCount, 0, nullptr,
                                atkSpdPercent, [kept] {
                                  if (HeroBasicStatModifier* still = kept.Get())
                                    still->SetSkillCooldownRefundPercent(0);
                                });
  // Written after the entry is added, so that an end callback run during that call cannot zero the
  // new value.
  if (refund) stats->SetSkillCooldownRefundPercent(refundPercent);
}

}  // namespace

// Collects the heroes in unlocked, occupied cells, leaving out the given hero; the list is empty
// when there is no slot manager. The pointers are raw, so a caller that waits between uses must
// wrap them in references first.
std::vector<HeroBase*> BoardAlliesOf(const HeroBase& hero) {
  std::vector<HeroBase*> allies;
  const SlotManager* slots = SlotManager::Find();
  if (!slots) return allies;
  for (const ember::Ref<CharacterGroup>& entry : slots->CharacterGroups()) {
    const CharacterGroup* cell = entry.Get();
    if (!cell || cell->IsLocked() || cell->IsEmpty()) continue;
    for (const ember::Ref<HeroBase>& ally : cell->HeroInGroupQueue()) {
      if (ally && ally.Get() != &hero) allies.push_back(ally.Get());
    }
  }
  return allies;
}

// Takes whole tiers from the top down and draws at random only inside a tier. With tiers 3, 2, 2,
// 1 and two targets, the first pass takes the 3 and the second takes one of the 2s. Fewer allies
// than asked for gives them all, and a count of zero or less gives none. The list comes by value
// because it is used up along the way.
std::vector<HeroBase*> BestAllies(std::vector<HeroBase*> allies, int maxTargets) {
  std::vector<HeroBase*> chosen;
  while (static_cast<int>(chosen.size()) < maxTargets && !allies.empty()) {
    HeroTier top = allies.front()->GetTier();
    for (const HeroBase* ally : allies) top = std::max(top, ally->GetTier());
    std::vector<HeroBase*> tier;
    for (HeroBase* ally : allies) {
      if (ally->GetTier() == top) tier.push_back(ally);
    }
    const int take = std::min(maxTargets - static_cast<int>(chosen.size()), static_cast<int>(tier.size()));
    for (int i = 0; i < take; ++i) {
      // The upper bound is exclusive, so the draw is a valid index into the tier.
      const auto pick = static_cast<std::size_t>(RandomInt(0, static_cast<int>(tier.size())));
      chosen.push_back(tier[pick]);
      // This reads tier[pick], so it must run before that element is erased from the tier.
      std::erase(allies, tier[pick]);
      tier.erase(tier.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Clearing the finished tier makes the next pass start from a lower one, and guarantees that
    // the loop ends.
    std::erase_if(allies, [top](const HeroBase* ally) { return ally->GetTier() == top; });
  }
  return chosen;
}

// ---- Normal attack

void ForgeTwinsNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  forgeTwinsNomalData = ForgeTwinsNormalAttackData();
}

void ForgeTwinsNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&forgeTwinsNomalData});
}

void ForgeTwinsNormalAttack::OnActivate() {
  const ForgeTwinsNormalAttackData& data = forgeTwinsNomalData;
  // The special shots need both the chance and the unlock. With a chance of 20, a draw of 35 gives
  // the plain shot even when unlocked.
  if (!(RandomReal(0, 100) <= data.chanceActive && data.IsUnlock)) {
    DoAttack(normalAttackData.effectDataList);
    return;
  }
  // A second, separate draw splits the special shots about evenly: above 50 is the pull shot, the
  // rest the critical one.
  if (RandomReal(0, 100) > 50) {
    DoPullAoeAttack();
    return;
  }
  if (HeroBase* hero = owner.Get()) {
    // The flag sits on the hero's stats and not on the shot, so it has to be set before the attack
    // it is meant for.
    if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->SetForceCriticalNextHit(true);
  }
  DoAttack(MergeEffects(normalAttackData.effectDataList, data.knockbackOptionEffects));
}

ember::Vec2 ForgeTwinsNormalAttack::ClampTargetInAttackRange(ember::Vec2 from, ember::Vec2 target,
                                                             float attackRange) {
  const ember::Vec2 d = target - from;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y);
  // Targets within range are returned untouched, and a target on the starting point leaves here
  // before the division by dist. Beyond range the point slides back along the line: from (0, 0) to
  // (6, 8) with range 5, the factor is 0.5 and the result (3, 4).
  if (dist <= attackRange || dist <= 0) return target;
  return from + d * (attackRange / dist);
}

void ForgeTwinsNormalAttack::DoAttack(const EffectDataList& effects) {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  const float range = hero->StatModifier() ? hero->StatModifier()->AttackRange() : 0;
  const ember::Vec2 aim = ClampTargetInAttackRange(start, FinalPosTarget(), range);
  auto* shot = SpawnDirectedShot<HeroProjectile>(poolEntry, aim);
  if (!shot) return;
  shot->Init(hero, effects);
  shot->SetRegenMana(isRegenMana);
  shot->SetupProjectile(flySpeed, lifeTime);
}

void ForgeTwinsNormalAttack::DoPullAoeAttack() {
  PlayAttackSound();
  // Without a pull template the plain shot's pool entry is used, so the attack still looks for a
  // shot to fire.
  auto* shot =
      SpawnDirectedShot<ForgeTwinsProjectile>(poolEntryPull.HasTemplate() ? poolEntryPull : poolEntry);
  if (!shot) return;
  const ForgeTwinsNormalAttackData& data = forgeTwinsNomalData;
  // One merged list serves both the shot's own hit and the black hole that it later spawns.
  const EffectDataList effects = MergeEffects(normalAttackData.effectDataList, data.pullOptionEffects);
  shot->Init(owner.Get(), effects);
  shot->SetRegenMana(isRegenMana);
  shot->InitBlackHole(effects, data.blackHoleDamagePercent, data.blackHoleExplodeDamagePercent);
  shot->SetupAoeData(data.pullArea, data.pullDuration);
  shot->SetupProjectile(flySpeed, lifeTime);
}

// ---- The pull shot

void ForgeTwinsProjectile::InitBlackHole(const EffectDataList& effects, float damagePercent,
                                         float damagePercentExplode) {
  _effects = effects;
  _damagePercent = damagePercent;
  _damagePercentExplode = damagePercentExplode;
}

void ForgeTwinsProjectile::SetupAoeData(ember::Vec2 area, float duration) {
  _pullArea = area;
  // A record without a positive duration falls back to the shot's default, so the hole is not
  // given an empty life from it.
  _pullDuration = duration > 0 ? duration : defaultLifeTime;
}

void ForgeTwinsProjectile::CheckHit() {
  // Impact marks the shot as expired, and this check keeps it from striking a second enemy
  // afterwards.
  if (IsExpired()) return;
  if (EnemyControllerBase* enemy = FirstNewEnemyTouching(WorldPosition(), size, {})) ImpactWithEnemy(enemy);
}

void ForgeTwinsProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  // Read before the impact, which may kill or displace the enemy; the burst and the black hole
  // both use this point.
  const ember::Vec2 centre = enemy->CenterPosition();
  HeroProjectile::ImpactWithEnemy(enemy);
  DealAoeDamage(centre);
  SpawnBlackHole(centre);
  SetExpired(true);
  // Has to come last, since returning clears the area, percentages and effects that the burst and
  // the black hole read.
  ReturnToPool();
}

void ForgeTwinsProjectile::DealAoeDamage(ember::Vec2 centre) {
  const std::vector<ember::Ref<EnemyControllerBase>> found =
      LiveEnemiesIn(ember::Box::Around(centre, _pullArea));
  if (found.empty()) return;
  // The dealer takes the burst's percentage only for this loop and is reset after it. An empty
  // search has already returned, leaving the dealer untouched.
  SetupDamageDealer(_damagePercent, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  for (const ember::Ref<EnemyControllerBase>& entry : found) {
    EnemyControllerBase* enemy = entry.Get();
    if (!enemy || enemy->IsDead() || enemy->IsDestroying()) continue;
    const ember::Vec2 at = enemy->CenterPosition();
    // Only enemies whose centre lies inside the area are hit: with an area of 4 by 2, that is up
    // to 2 sideways and 1 up or down. The enemy struck directly qualifies too if it is still
    // alive, and then takes the burst on top of the hit.
    if (std::abs(at.x - centre.x) > _pullArea.x / 2 || std::abs(at.y - centre.y) > _pullArea.y / 2) continue;
    if (damageDealer) damageDealer->InflictDamage(*enemy);
  }
  ResetOwnerDamage();
}

void ForgeTwinsProjectile::SpawnBlackHole(ember::Vec2 centre) {
  PoolManager* pools = PoolManager::Find();
  if (!pools || !poolEntryBlackHole.HasTemplate()) return;
  auto* hole = pools->Spawn<ForgeTwinsBlackHoleProjectile>(poolEntryBlackHole, centre);
  if (!hole) return;
  // The hole gets its source and effects first, then its figures, and is activated last because
  // Activate reads the damage given in Setup.
  hole->InitFrom(*this, _effects);
  hole->Setup(_pullArea, tickInterval, _pullDuration, pullSpeedNear, pullSpeedFar, _damagePercent,
              _damagePercentExplode);
  hole->Activate();
}

void ForgeTwinsProjectile::ReturnToPool() {
  // Pooled shots are reused, so nothing of this pull may carry over into the next one.
  _effects.clear();
  _pullDuration = 0;
  _damagePercent = 0;
  _damagePercentExplode = 0;
  _pullArea = {0, 0};
  HeroProjectile::ReturnToPool();
}

// ---- The black hole

const char* ForgeTwinsBlackHoleProjectile::ClipName(Clip clip) const {
  switch (clip) {
    case Clip::Start: return STR_ANIM_NAME_START;
    case Clip::Loop: return STR_ANIM_NAME_LOOP;
    case Clip::End: return STR_ANIM_NAME_END;
  }
  return "";
}

void ForgeTwinsBlackHoleProjectile::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroLoopingAreaDelivery::Init(hero, effectDataList);
  // A starting value of 100 percent, which Activate replaces when Setup has given a positive
  // percentage.
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Skill);
}

void ForgeTwinsBlackHoleProjectile::RegisterMoreClips() {
  RegisterClip(STR_ANIM_NAME_START, Clip::Start);
  RegisterClip(STR_ANIM_NAME_LOOP, Clip::Loop);
  RegisterClip(STR_ANIM_NAME_END, Clip::End);
}

void ForgeTwinsBlackHoleProjectile::Setup(ember::Vec2 area, float tick, float life, float speedNear,
                                          float speedFar, float damage, float damageExplode) {
  areaActive = area;
  _ticks = {life, 0, tick};
  speeds = {speedNear, speedFar};
  damagePercent = damage;
  damagePercentExplode = damageExplode;
  // The figure grows with the area the record gives; drawn standing on its lower edge, it is lowered by half
  // its height so that its centre is the black hole's.
  if (ember::anim::Skeleton* figure = skeletonController.skeletonAnimation.Get()) {
    // The check avoids dividing by a missing drawn size. An area of 6 by 3 over a drawing of 4 by
    // 2 scales both axes by 1.5, and the figure is then lowered by 1.5.
    if (drawnArea.x > 0 && drawnArea.y > 0)
      figure->GetNode().SetScale({area.x / drawnArea.x, area.y / drawnArea.y});
    figure->GetNode().SetPosition({0, -area.y / 2});
  }
}

void ForgeTwinsBlackHoleProjectile::Activate() {
  if (damagePercent > 0) SetupDamageDealer(damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  HeroLoopingAreaDelivery::Activate();
}

void ForgeTwinsBlackHoleProjectile::OnStartComplete() {
  // The tracking of held enemies begins before the base moves on, so that the frames that follow
  // work on a fresh set.
  _affectedEnemies.Begin();
  HeroLoopingAreaDelivery::OnStartComplete();
}

bool ForgeTwinsBlackHoleProjectile::ActFrame(float dt) {
  std::vector<EnemyControllerBase*> held;
  // While the hole lives, the step pulls and ticks and the frame ends here. Once it reports the
  // end, the enemies it lists in held take the explosion, a single time.
  if (_affectedEnemies.StepTicking(*this, areaActive, speeds, _ticks, dt, held)) return true;
  Explode(held);
  return false;
}

void ForgeTwinsBlackHoleProjectile::Explode(const std::vector<EnemyControllerBase*>& enemies) {
  // Without an explosion percentage the dealer keeps the one used for the ticks, and the held
  // enemies are struck all the same.
  if (damagePercentExplode > 0)
    SetupDamageDealer(damagePercentExplode, 0, /*canCritical=*/false, EAbilityKind::Skill);
  StrikeEach(*this, enemies);
}

void ForgeTwinsBlackHoleProjectile::ReturnToPool() {
  // What the expiry let go of is not let go again here.
  _affectedEnemies.ReleaseAll();
  HeroLoopingAreaDelivery::ReturnToPool();
}

// ---- Forge of fate

void HeroAbilityForgeOfFate::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

void HeroAbilityForgeOfFate::AssignAnimation() {
  AssignClip("skill");
  AssignClip("skill2");
}

bool HeroAbilityForgeOfFate::PlaysAnimation(const std::string& animName) const {
  // These names must match the two clips assigned above; a clip added there needs adding here as
  // well.
  return animName == "skill" || animName == "skill2";
}

void HeroAbilityForgeOfFate::Activate() {
  isCasting = true;
  ResetCountdownTimer();
  // The hand is drawn at the start of the cast, as it decides which of the two clips plays, and it
  // is kept for OnActivate.
  _isLeftHandCurrent = RandomReal(0, 1) < 0.5f;
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  if (_isLeftHandCurrent) {
    animation->PlayAnimSkill(1);
  } else {
    animation->PlayAnimSkill2(1);
  }
}

void HeroAbilityForgeOfFate::OnActivate() {
  // Chosen now and not in Activate, so the choice reflects the board at the moment the blessing is
  // given.
  HeroBase* target = GetBestAllyTarget();
  if (!target) return;
  if (_isLeftHandCurrent) {
    ApplyLeftEffect(*target);
  } else {
    ApplyRightEffect(*target);
  }
  ApplyLeftEffect(*target);
}

HeroBase* HeroAbilityForgeOfFate::GetBestAllyTarget() const {
  HeroBase* hero = owner.Get();
  if (!hero) return nullptr;
  const std::vector<HeroBase*> best = BestAllies(BoardAlliesOf(*hero), 1);
  // With no ally on the board the hero blesses itself, so the skill is not wasted when it stands
  // alone.
  return best.empty() ? hero : best.front();
}

Guid HeroAbilityForgeOfFate::ForgeOfFateLeftGuid() const {
  return BlessingGuid("ForgeOfFate_Left_", owner.Get());
}
Guid HeroAbilityForgeOfFate::ForgeOfFateRightGuid() const {
  return BlessingGuid("ForgeOfFate_Right_", owner.Get());
}

void HeroAbilityForgeOfFate::ApplyLeftEffect(HeroBase& target) {
  BlessLeft(target, ForgeOfFateLeftGuid(), data.leftHandAtkSpdPercent, data.hitCount, data.IsForgeOfFate,
            data.leftHandSkillCdPercent);
}

void HeroAbilityForgeOfFate::ApplyRightEffect(HeroBase& target) {
  HeroBasicStatModifier* stats = target.StatModifier();
  if (!stats) return;
  PlayForge(target, false);
  stats->AddOnHitModifyStatData(ForgeOfFateRightGuid(), EStatType::Damage, EValueModifyType::Percent,
                                data.hitCount, GetMpPerHit(), nullptr, data.rightHandAtkDmgPercent, nullptr);
}

// ---- Dual blessing

void HeroAbilityDualBlessing::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

int HeroAbilityDualBlessing::GetNumberTargets() const {
  return _data.IsDualBlessing1 ? _data.numberUpgradeTargets : _data.numberTargets;
}

bool HeroAbilityDualBlessing::CanActivate() {
  const HeroBase* hero = owner.Get();
  // Unlike the skill, the ultimate does not fall back on its owner, so it waits until at least one
  // ally is on the board.
  return HeroUltAbility::CanActivate() && _data.numberTargets > 0 && hero && !BoardAlliesOf(*hero).empty();
}

void HeroAbilityDualBlessing::OnActivate() { BuffSequenceAsync(); }

ember::Task<void> HeroAbilityDualBlessing::BuffSequenceAsync() {
  HeroBase* hero = owner.Get();
  if (!hero) co_return;
  // The targets are fixed at the start but held as references, and each is looked up again after a
  // pause, so an ally that leaves in the meantime is skipped.
  std::vector<ember::Ref<HeroBase>> targets;
  for (HeroBase* ally : BestAllies(BoardAlliesOf(*hero), GetNumberTargets())) targets.emplace_back(ally);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (HeroBase* target = targets[i].Get()) ApplyRightEffect(*target);
    if (delayBetweenBuffs > 0) co_await ember::Delay(delayBetweenBuffs);
    if (HeroBase* target = targets[i].Get()) ApplyLeftEffect(*target);
    // No pause follows the last target. With two targets and a delay of 0.2, the buffs land at 0,
    // 0.2, 0.4 and 0.6 seconds; with a delay of zero they all land in one go.
    if (delayBetweenBuffs > 0 && i + 1 < targets.size()) co_await ember::Delay(delayBetweenBuffs);
  }
}

// The prefixes differ from the skill's, so a blessing from the ultimate stands beside one from the
// skill on the same ally.
Guid HeroAbilityDualBlessing::ForgeOfFateUltLeftGuid() const {
  return BlessingGuid("ForgeOfFateUlt_Left_", owner.Get());
}
Guid HeroAbilityDualBlessing::ForgeOfFateUltRightGuid() const {
  return BlessingGuid("ForgeOfFateUlt_Right_", owner.Get());
}
Guid HeroAbilityDualBlessing::ForgeOfFateUltCriticalGuid() const {
  return BlessingGuid("ForgeOfFateUlt_Critical_", owner.Get());
}

void HeroAbilityDualBlessing::ApplyLeftEffect(HeroBase& target) {
  // The two upgrades are separate flags: IsDualBlessing adds the cooldown refund here, while
  // IsDualBlessing1 selects the upgraded target count and adds the critical entry.
  BlessLeft(target, ForgeOfFateUltLeftGuid(), _data.leftHandAtkSpdPercent, _data.hitCount,
            _data.IsDualBlessing, _data.leftHandSkillCdPercent);
}

void HeroAbilityDualBlessing::ApplyRightEffect(HeroBase& target) {
  HeroBasicStatModifier* stats = target.StatModifier();
  if (!stats) return;
  PlayForge(target, false);
  stats->AddOnHitModifyStatData(ForgeOfFateUltRightGuid(), EStatType::Damage, EValueModifyType::Percent,
                                _data.hitCount, _data.rightHandMpPerHit, nullptr,
                                _data.rightHandAtkDmgPercent, nullptr);
  // The upgraded right hand sharpens criticals too, under an id of its own so that it stands beside the
  // damage entry rather than replacing it.
  if (_data.IsDualBlessing1) {
    stats->AddOnHitModifyStatData(ForgeOfFateUltCriticalGuid(), EStatType::CriticalChance,
                                  EValueModifyType::Percent, _data.hitCount, 0, nullptr,
                                  _data.rightHandCritPercent, nullptr);
  }
}

}  // namespace emberwall
