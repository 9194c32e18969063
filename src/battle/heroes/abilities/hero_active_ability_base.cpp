/*
 * Gives active abilities their common parts: firing on an animation event, taking upgrades into
 * their records, cooldown arithmetic and target choice. Setup binds the hero that the targeting
 * and sound methods read, and without one they find no target and play nothing. Upgrades travel
 * through ListRecords to the first record that takes them, and RecordChanged is then told.
 * MainTarget also remembers where the target stood, which FinalPosTarget falls back on.
 */
#include "battle/heroes/abilities/hero_active_ability_base.h"

#include <algorithm>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "engine/space/collider.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/hero_audio_getter.h"

namespace emberwall {

void HeroActiveAbilityBase::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroActiveAbilityBase::tfAtkMuzzle>("tfAtkMuzzle", true));
}

HeroBase* HeroActiveAbilityBase::Owner() const { return owner.Get(); }

void HeroActiveAbilityBase::Setup(HeroBase* hero) {
  owner = hero;
  AssignAnimation();
}

const std::string& HeroActiveAbilityBase::FireEventName() const {
  if (!eventName.empty()) return eventName;
  // Stored in a member so the returned reference outlives the call, and refreshed each time so it
  // follows a changed animation name.
  fire_event_ = AnimationName();
  return fire_event_;
}

ember::Vec2 HeroActiveAbilityBase::MuzzlePosition(const HeroBase& hero) const {
  return tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero.WorldPosition();
}

void HeroActiveAbilityBase::PlayAttackSound() const {
  const HeroBase* hero = owner.Get();
  const HeroAudioGetter* sounds = hero ? hero->AudioGetter() : nullptr;
  AudioMixerManager* mixer = AudioMixerManager::Find();
  if (!sounds || !mixer) return;
  const std::string clip = sounds->GetAudioClip(ECharacterAudioType::Attack);
  if (!clip.empty()) mixer->PlayRandomizeAudioOneShot(clip);
}

void HeroActiveAbilityBase::OnAnimationEvent(const std::string& event) {
  const std::string& wanted = FireEventName();
  // With no name wanted, any event of the animation activates the ability.
  if (wanted.empty() || wanted == event) OnActivate();
}

void HeroActiveAbilityBase::AddData(const AbilityData& other) {
  KeptRecords records;
  ListRecords(records);
  for (const KeptRecord& kept : records) {
    // The first record that accepts the upgrade ends the search, so the order of ListRecords
    // decides and one upgrade never alters two records. An upgrade that none accepts changes
    // nothing.
    if (FoldUpgrade(*kept.record, other)) {
      RecordChanged(kept);
      return;
    }
  }
}

void HeroActiveAbilityBase::ModifyData(const std::shared_ptr<AbilityData>& data) {
  if (!data) return;
  KeptRecords records;
  ListRecords(records);
  for (const KeptRecord& kept : records) {
    if (ReplaceRecord(*kept.record, *data)) {
      RecordChanged(kept);
      return;
    }
  }
}

void HeroActiveAbilityBase::UpdateCooldown() {
  // The last step may end just below zero: 0.01 left and a frame of 0.02 leave -0.01, and the
  // countdown stops there.
  if (cooldownTimer > 0) cooldownTimer -= DeltaTime();
}

void HeroActiveAbilityBase::ReduceCooldownPercent(float percent) {
  // Takes a share of the full cooldown: of 10 with 4 left, 20 percent removes 2 and leaves 2,
  // while 50 percent would remove 5 and is held at 0.
  cooldownTimer = std::max(0.f, cooldownTimer - cooldown * percent / 100);
}

void HeroActiveAbilityBase::ReduceRemainingCooldownPercent(float percent) {
  // Takes a share of what is left instead: 20 percent of 4 removes 0.8 and leaves 3.2.
  cooldownTimer = std::max(0.f, cooldownTimer - cooldownTimer * percent / 100);
}

EnemyControllerBase* HeroActiveAbilityBase::ResolveTarget() {
  HeroBase* hero = owner.Get();
  if (!hero) return nullptr;
  EnemyControllerBase* target = hero->GetMainTarget();
  return target && !target->IsDead() ? target : nullptr;
}

EnemyControllerBase* HeroActiveAbilityBase::MainTarget() {
  EnemyControllerBase* target = ResolveTarget();
  // Remembered while the target lives, so an ability can still aim at its last known place after
  // it dies.
  if (target && !target->IsDead()) _finalPosTarget = target->WorldPosition();
  return target;
}

ember::Vec2 HeroActiveAbilityBase::FinalPosTarget() {
  EnemyControllerBase* target = MainTarget();
  return target ? target->WorldPosition() : _finalPosTarget;
}

namespace {

// The live enemies whose hit circle reaches within the hero's final attack range, in the index's order.
template <typename Better>
EnemyControllerBase* FindInRange(const HeroBase* hero, Better better) {
  if (!hero || !hero->StatModifier()) return nullptr;
  const float range = hero->StatModifier()->AttackRange();
  const ember::Vec2 centre = hero->WorldPosition();
  static std::vector<ember::Ref<ember::Collider>> found;  // no search runs inside another's loop
  hero->QueryAttackSquare(found);
  EnemyControllerBase* candidate = nullptr;
  BigNumber candidate_hp;
  for (std::size_t i = 0; i < found.size(); ++i) {
    ember::Collider* collider = found[i].Get();
    if (!collider) continue;
    auto* enemy = collider->GetComponent<EnemyControllerBase>();
    if (!enemy || enemy->IsDead()) continue;
    const ember::Vec2 delta = enemy->CenterPosition() - centre;
    // Compared as squares, which spares a root. Range 5 and size 0.5 reach 5.5, or 30.25 squared:
    // an offset of (3, 4) gives 25 and passes, (4, 4) gives 32 and is skipped.
    const float reach = range + enemy->Size();
    if (delta.x * delta.x + delta.y * delta.y > reach * reach) continue;
    const EnemyStatModifier* stats = enemy->StatModifier();
    const BigNumber hp = stats ? stats->GetCurrentHp() : BigNumber();
    if (better(candidate, candidate_hp, hp)) {
      candidate = enemy;
      candidate_hp = hp;
    }
  }
  return candidate;
}

}  // namespace

EnemyControllerBase* HeroActiveAbilityBase::FindHighestHpTargetInRange() const {
  // The strict comparison keeps the earlier enemy in the index's order when two are level.
  return FindInRange(owner.Get(), [](const EnemyControllerBase* best, const BigNumber& best_hp,
                                     const BigNumber& hp) { return !best || hp > best_hp; });
}

EnemyControllerBase* HeroActiveAbilityBase::FindLowestHpTargetInRange() const {
  return FindInRange(owner.Get(),
                     [](const EnemyControllerBase* best, const BigNumber& best_hp, const BigNumber& hp) {
                       // An enemy without health, or without stats and so given the default value
                       // above, is never chosen here.
                       return hp > BigNumber() && (!best || hp < best_hp);
                     });
}

}  // namespace emberwall
