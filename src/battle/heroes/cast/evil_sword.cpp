/*
 * Runs the blade's three abilities, with the ultimate reaching into the other two. The normal
 * attack draws its chance in Activate and acts on the result in OnActivate, firing either the
 * plain shot or a piercing flame. The flame slash spawns a pooled delivery that strikes a
 * rectangle, and may send itself through a second cast when its clip completes. The awakening
 * starts from the end of the "ult" clip, finds the other abilities by name through the hero's
 * caster, and hangs its clean-up on the timeout of its damage buff.
 */
#include "battle/heroes/cast/evil_sword.h"

#include <glm/geometric.hpp>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/abilities/effect_look.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/flame_piercing_delivery.h"
#include "config/modify_stat_data.h"
#include "engine/anim/skeleton.h"
#include "foundation/random_draw.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void EvilSwordNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  evilSwordNormalAttackData = {};
  isUltimate = false;
}

void EvilSwordNormalAttack::Activate() {
  // The draw must come before the base Activate, because OnActivate reads the result. With a
  // chance of 25, a draw of 18 marks the attack and a draw of 60 leaves it plain, unless
  // isUltimate marks it regardless.
  _isActiveSkill = RandomReal(0, 100) <= evilSwordNormalAttackData.chanceActive || isUltimate;
  HeroNormalAttackAbility::Activate();
}

void EvilSwordNormalAttack::OnActivate() {
  // A marked attack without the passive still fires the plain shot, so the chance alone unlocks
  // nothing.
  if (!_isActiveSkill || !evilSwordNormalAttackData.hasPassive) {
    FireProjectile(/*play_sound=*/true, /*cone_as_direct=*/false, /*regen_mana=*/isRegenMana);
    return;
  }
  // The flame comes instead of the shot, silently, straight at the target whatever the shot's path.
  auto* flame = SpawnDirectedShot<FlamePiercingDelivery>(poolEntrySkill);
  if (!flame) return;
  flame->Init(owner.Get(), {});
  flame->Setup(evilSwordNormalAttackData);
  flame->SetupProjectile(flySpeed, lifeTime);
}

void EvilSwordNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&evilSwordNormalAttackData});
}

// ---- Flame slash

void HeroAbilityFlameSlash::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = 0;
  flameSlashData = {};
  // A reset in the middle of a double slash must not leave the second use pending, or the next
  // cast would begin on the wrong half of the pair.
  _hasAdditionalUse = false;
}

void HeroAbilityFlameSlash::ListRecords(KeptRecords& records) {
  records.push_back({&flameSlashData, &flameSlashData.cooldown});
}

bool HeroAbilityFlameSlash::CanActivate() {
  // The base conditions come first, so the enemy search runs only when they hold.
  return HeroSkillAbility::CanActivate() && GetFlameSlashTarget() != nullptr;
}

EnemyControllerBase* HeroAbilityFlameSlash::GetFlameSlashTarget() const {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  if (!stats) return nullptr;
  // An attack range of 10 gives a reach of 5 and a 10 by 10 search box. The box only gathers
  // candidates: an enemy 4 across and 4 up has a squared distance of 32, above the limit of 25,
  // and is dropped.
  const float reach = stats->AttackRange() * 0.5f;
  const ember::Vec2 from = WorldPosition();
  EnemyControllerBase* nearest = nullptr;
  // Starting from the squared reach lets one comparison serve as both the range limit and the
  // search for the nearest, without a square root.
  float best = reach * reach;
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(from, {2 * reach, 2 * reach}))) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead()) continue;
    const ember::Vec2 delta = enemy->WorldPosition() - from;
    const float distance = glm::dot(delta, delta);
    if (distance <= best) {  // a later one at the same distance wins
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

void HeroAbilityFlameSlash::Activate() {
  HeroSkillAbility::Activate();
  // With the passive, the first Activate turns the flag on and the second turns it off, so one
  // cast makes exactly two passes. Without it the flag stays as Setup left it.
  if (flameSlashData.hasPassive) _hasAdditionalUse = !_hasAdditionalUse;
}

void HeroAbilityFlameSlash::OnAnimationAttackComplete() {
  // While the second use is pending, the end of the clip starts another pass and the base
  // completion is held back until that one ends.
  if (_hasAdditionalUse) {
    Activate();
    return;
  }
  HeroSkillAbility::OnAnimationAttackComplete();
}

void HeroAbilityFlameSlash::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 at = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* slash = pools->Spawn<FlameSlashDelivery>(poolEntry, at);
  if (!slash) return;
  // SetupData has to precede Init, which passes the damage percentage stored here to the damage
  // dealer.
  slash->SetupData(flameSlashData);
  slash->Init(hero, {});
  slash->Activate();
}

void FlameSlashDelivery::SetupData(const FlameSlashData& data) {
  damage = data.damagePercent;
  // The node itself is scaled, so the drawing and the struck rectangle grow together: 150 gives
  // 1.5, and an area of 3 by 4 then strikes 4.5 by 6.
  const float scale = data.aoeScale / 100;
  SetLocalScale({scale, scale});
}

void FlameSlashDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(damage, 0, /*canCritical=*/false, EAbilityKind::Skill);
  // Pooled slashes pass through Init on every spawn, while their clip callbacks need registering a
  // single time.
  AssignAnimationsOnce();
}

void FlameSlashDelivery::AssignAnimation() {
  // The callbacks can outlive the slash, so they hold a reference and test it before use.
  ember::Ref<FlameSlashDelivery> self(this);
  RegisterAnimation(
      STR_ANIM_NAME_SKILL,
      [self] {
        if (self) self->CheckHit();
      },
      [self] {
        if (self) self->ReturnToPool();
      });
}

void FlameSlashDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&FlameSlashDelivery::skeletonDataList>("skeletonDataList", /*optional=*/true));
}

void FlameSlashDelivery::Activate() {
  // Without a skeleton no clip would ever call back, so the slash strikes and returns to the pool
  // here, instead of staying out without having hit anything.
  if (!skeletonAnimation) {
    CheckHit();
    ReturnToPool();
    return;
  }
  PlayAnimation(STR_ANIM_NAME_SKILL, false, 1);
  PlayAnimationList(STR_ANIM_NAME_SKILL, false, 1);
}

void FlameSlashDelivery::PlayAnimationList(const std::string& name, bool loop, float timeScale) {
  for (const ember::Ref<ember::anim::Skeleton>& look : skeletonDataList) {
    ember::anim::Skeleton* skeleton = look.Get();
    // A further look that lacks the clip is passed over and keeps whatever it was playing.
    if (!skeleton || !skeleton->State().HasClip(name)) continue;
    if (ember::anim::AnimationState::EntryPtr entry = skeleton->State().SetAnimation(0, name, loop))
      entry->SetTimeScale(timeScale);
  }
}

ember::Vec2 FlameSlashDelivery::Size() const {
  const ember::Vec2 scale = LocalScale();
  return {area.x * scale.x, area.y * scale.y};
}

// The origin is the middle of the lower edge. At scale 1 an area of 3 by 4 has its centre 2 above
// the origin and reaches 1.5 to either side.
ember::Vec2 FlameSlashDelivery::Center() const { return WorldPosition() + ember::Vec2{0, Size().y * 0.5f}; }

void FlameSlashDelivery::CheckHit() {
  ForEachEnemyInRect(Center(), Size(),
                     [this](EnemyControllerBase& enemy) { StrikeWithDelivery(*this, enemy); });
}

// ---- Flame awaken

void HeroAbilityFlameAwaken::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityFlameAwaken::ultimate>("ultimate", true));
}

void HeroAbilityFlameAwaken::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation("ult", nullptr, nullptr);
  ember::Ref<HeroAbilityFlameAwaken> self(this);
  if (HeroAnimation* entry = animation->GetAnimation("ult")) {
    // The casting state is completed first and the awakening follows, so the buffs begin when the
    // clip ends, not when it starts.
    entry->onComplete = [self] {
      if (!self) return;
      self->OnAnimationAttackComplete();
      self->FlameAwaken();
    };
  }
  animation->RegisterListener("ult", this);
}

bool HeroAbilityFlameAwaken::CanActivate() {
  return HeroUltAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityFlameAwaken::FlameAwaken() {
  HeroBase* hero = owner.Get();
  HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  if (!stats) return;
  const FlameAwakenData& data = flameAwakenData;
  // This entry is kept because its timeout ends the awakening; the other buffs run for the same
  // duration and expire by themselves.
  std::shared_ptr<TimedModifyStatData> damage = stats->AddTimedModifyStatData(
      EStatType::Damage, EValueModifyType::More, data.damagePercentage, data.duration);
  stats->AddTimedModifyStatData(EStatType::AttackSpeed, EValueModifyType::More, data.atkSpeedPercentage,
                                data.duration);
  HeroAbilityCaster* caster = hero->AbilityCaster();
  if (HeroActiveAbilityBase* slash = caster ? caster->GetAbility(STR_COOLDOWN_ABILITY) : nullptr)
    slash->ResetCooldown();
  // The cast yields null when the ability under that name is of another type, and the mana switch
  // and the critical bonus are then both skipped.
  ember::Ref<EvilSwordNormalAttack> attack(
      dynamic_cast<EvilSwordNormalAttack*>(caster ? caster->GetAbility(STR_NORMAL_ATTACK) : nullptr));
  if (attack) {
    attack->ChangeManaRegenState(false);
    if (data.hasPassive)
      stats->AddTimedModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat,
                                    data.critChancePercentage, data.duration);
  }
  ember::Ref<ember::anim::Skeleton> visual = ultimate;
  if (ember::anim::Skeleton* flame = visual.Get()) {
    flame->GetNode().SetActive(true);
    SkeletonController look;
    look.skeletonAnimation = flame;
    // One layer above the hero keeps the flame drawn in front of it.
    if (const HeroAnimationController* animation = hero->AnimationController())
      look.SetOrderLayer(animation->GetOrderLayer() + 1);
    flame->State().SetAnimation(0, "ult", true);
  }
  isCasting = false;
  if (damage) {
    // The callback runs a whole duration later, so it captures references and checks each one,
    // since the flame or the attack may be gone by then.
    damage->ChainOnTimeOut([visual, attack] {
      if (ember::anim::Skeleton* flame = visual.Get()) PlayLookOnce(*flame, "ult");  // burns out
      if (attack) attack->ChangeManaRegenState(true);
    });
  }
}

void HeroAbilityFlameAwaken::ListRecords(KeptRecords& records) { records.push_back({&flameAwakenData}); }

}  // namespace emberwall
