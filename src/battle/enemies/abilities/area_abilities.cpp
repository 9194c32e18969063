/*
 * Puts two area skills on top of shared helpers. The priest's aura keeps a set of allies holding
 * one shared armour record; the code here refreshes that record, caps the set and pairs the shield
 * icon with membership. The grass heals from a coroutine started in OnActivate, while callbacks
 * chain its start clip to the loop and hide the node after the end clip. Cancelling the coroutine
 * skips its tail, so ClearAbility and OnDisable hide the grass themselves.
 */
#include "battle/enemies/abilities/area_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/pre_healing_event.h"
#include "config/modify_stat_data.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"

namespace emberwall {

// ---- Priest

void PriestSkillAbility::Setup(EnemyControllerBase* enemy) {
  EnemyArmourAuraAbility::Setup(enemy);
  _maxAffected = static_cast<int>(GetStat(AbilityParam::SummonCount, 5));
}

void PriestSkillAbility::OnStartAbility() {
  // The record made in Setup is reused, so a BuffPercent that has changed since then is picked up
  // here for this cast.
  if (_modifyArmor) _modifyArmor->value = GetStat(AbilityParam::BuffPercent, 0);
  ScaleToArea(goFx.Get(), *this);
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimAttack(1, {});
}

void PriestSkillAbility::CheckEnemiesInArea() {
  if (static_cast<int>(_affectedEnemies.Size()) >= _maxAffected) return;
  const float duration = GetStat(AbilityParam::BuffDuration, 0);
  ForEachNewcomerInArea(*this, _affectedEnemies, [&](EnemyControllerBase& enemy) {
    // Each Add grows the set during the walk, so the cap is tested per newcomer too. With a cap of
    // 5 and 4 held, the first newcomer is taken and the next is refused.
    if (static_cast<int>(_affectedEnemies.Size()) >= _maxAffected) return false;
    if (EnemyStatusApplier* status = enemy.StatusApplier()) status->ShowShieldIconFor(duration);
    _affectedEnemies.Add(enemy);
    ImpactWithEnemy(enemy);
    return true;
  });
}

// Runs for a living ally just before its armour is taken off; CheckEnemiesOutOfArea doesn't call
// it for a dead one.
void PriestSkillAbility::OnAllyLeaves(EnemyControllerBase& ally) {
  if (EnemyStatusApplier* status = ally.StatusApplier()) status->StopShieldIcon();
}

// ---- Grass

void EnemyAbilityGrassTherapy::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&EnemyAbilityGrassTherapy::goFx>("goFx", true));
  info.fields.push_back(ember::detail::MakeField<&EnemyAbilityGrassTherapy::grassRig>("grassRig", true));
}

void EnemyAbilityGrassTherapy::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _tick = GetStat(AbilityParam::TickInterval, 1);
  _duration = GetStat(AbilityParam::HealTime, 3);
  _commonPercent = GetStat(AbilityParam::CommonBuffPercent, 15);
  _elitePercent = GetStat(AbilityParam::EliteBuffPercent, 10);
  _bossPercent = GetStat(AbilityParam::BossBuffPercent, 5);
  if (goFx) goFx->SetActive(false);
  ScaleToArea(goFx.Get(), *this);
  anim.skeletonAnimation = grassRig;
  anim.Init();
  RegisterOwnerClips(anim, *this,
                     {{STR_ANIM_END, &EnemyAbilityGrassTherapy::OnAnimEndComplete},
                      {STR_ANIM_LOOP},
                      {STR_ANIM_START, &EnemyAbilityGrassTherapy::OnAnimStartComplete}});
}

void EnemyAbilityGrassTherapy::OnStartAbility() {
  PlayOwnerAnimation(owner, STR_ANIM_OWNER_START);
  if (goFx) goFx->SetActive(true);
  anim.Init();  // the rig's state exists once the grass has been shown
  anim.PlayAnimation(STR_ANIM_START, false, 0, 1);
}

void EnemyAbilityGrassTherapy::OnActivate() { HealAsync().WithCancellation(_life.Token()); }

void EnemyAbilityGrassTherapy::OnAnimStartComplete() { anim.PlayAnimation(STR_ANIM_LOOP, true, 0, 1); }

void EnemyAbilityGrassTherapy::OnAnimEndComplete() {
  if (goFx) goFx->SetActive(false);
}

ember::Task<> EnemyAbilityGrassTherapy::HealAsync() {
  // Whole ticks, at least one: 3 s at 1 s gives 3 heals, while 2.5 s gives 2, as nearbyint takes
  // halves to the even number in the default rounding mode.
  const int ticks = std::max(1, static_cast<int>(std::nearbyint(_duration / std::max(_tick, 0.0001f))));
  const float tick = _tick;
  for (int i = 0; i < ticks; ++i) {
    // The wait comes first, so the first heal lands one interval after activation. Allies are
    // looked up anew each tick, so latecomers are healed too.
    co_await ember::Delay(tick);
    HealAlliesInRange();
  }
  // Without an animation no end clip would call OnAnimEndComplete, so the grass is hidden
  // directly.
  if (anim.IsAnimationNull()) {
    OnAnimEndComplete();
  } else {
    anim.PlayAnimation(STR_ANIM_END, false, 0, 1);
  }
  // Reached only after the last tick; a cancelled task doesn't report completion.
  EnemySkillAbility::OnComplete();
}

void EnemyAbilityGrassTherapy::HealAlliesInRange() {
  for (EnemyControllerBase* ally : GetAlliesInRange()) {
    EnemyStatModifier* stats = ally->StatModifier();
    if (!stats) continue;
    switch (stats->GetEnemyType()) {
      case EnemyType::Normal: HealAlly(ally, _commonPercent); break;
      case EnemyType::Elite: HealAlly(ally, _elitePercent); break;
      case EnemyType::Boss: HealAlly(ally, _bossPercent); break;
      default: break;  // mini-bosses, golems and world bosses take no heal from the grass
    }
  }
}

std::vector<EnemyControllerBase*> EnemyAbilityGrassTherapy::GetAlliesInRange() {
  return EnemiesInArea(*this);
}

void EnemyAbilityGrassTherapy::HealAlly(EnemyControllerBase* ally, float percent) {
  if (!ally || ally->IsDead() || !ally->StatModifier()) return;
  EnemyStatModifier& stats = *ally->StatModifier();
  // 15 percent of 2000 maximum hit points starts as 300. The amount is read back after the emit,
  // so a listener may change it, and zero or less skips both the heal and its effect.
  PreHealingEvent event{ember::Ref<ember::Object>(owner), ally, stats.MaxHp() * BigNumber(percent / 100)};
  GamePlayEventBus::EmitPreHealing(event);
  if (event.healAmount <= BigNumber()) return;
  HealCapped(*ally, event.healAmount);
  PlayHealFx(ally->WorldPosition(), owner ? owner->Size() : ally->Size());
}

void EnemyAbilityGrassTherapy::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  _life.EndLife();
  if (goFx) goFx->SetActive(false);
}

void EnemyAbilityGrassTherapy::OnDisable() {
  _life.EndLife();
  if (goFx) goFx->SetActive(false);
  EnemySkillAbility::OnDisable();
}

}  // namespace emberwall
