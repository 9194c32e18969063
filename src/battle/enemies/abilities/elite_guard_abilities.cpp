/*
 * Carries out the guard elites' abilities, which fall into two kinds. Berserk and Reboot refuse
 * the caster and react to a hit-point watch, changing the enemy's stats and the numbers of a
 * sibling ability found by name. The others go through the start, activate and clear hooks, with
 * tweens for movement and tasks on a _life token for delayed blows. The enemy's ability-active
 * flag links them: Berserk and Reboot write it, and Voltguard stands still while it is set. Set-up
 * runs once per life, so it has to reset whatever the last life left behind.
 */
#include "battle/enemies/abilities/elite_guard_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/wall/player_wall_controller.h"
#include "config/modify_stat_data.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "foundation/random_draw.h"
#include "presentation/fx/fx_manager.h"

namespace emberwall {

namespace {

// Adds a percentage record and recalculates that one stat at once, so its final value is current
// on return. The caller gets no handle to the record, so this suits changes that last; Voltguard
// keeps its own record because it has to take it off again.
void AddStatRecord(EnemyStatModifier& stats, EStatType type, float percent) {
  stats.AddModifyStat(std::make_shared<ModifyStatData>(type, EValueModifyType::Percent, percent));
  stats.ReCalculateFinalStats(type);
}

}  // namespace

// ---- Berserk

void EnemyAbilityBerserk::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  _triggered = false;
  _state = EBerserkState::Normal;
  // Remembered so that the end of the roar can be matched to the life that began it.
  _life = enemy ? enemy->LifeCount() : 0;
  // Comes after the base set-up and the state reset because it reads both owner and _state; a
  // reused enemy thus returns to its "_1" skin.
  ApplySkin();
  // The old watch goes before the new one is placed, so a repeated set-up does not leave two
  // checks running.
  _hpSub.Drop();
  if (enemy) _hpSub.Watch(*enemy, [this] { CheckBerserk(); });
}

void EnemyAbilityBerserk::OnDisable() {
  _hpSub.Drop();
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyAbilityBerserk::OnDestroy() {
  _hpSub.Drop();
  EnemyActiveAbilityBase::OnDestroy();
}

// The suffix follows _state: skinID "guard" gives "guard_1" before the rage and "guard_2" after
// it. An enemy without a skinID keeps its present look.
void EnemyAbilityBerserk::ApplySkin() {
  if (!owner || owner->skinID.empty()) return;
  if (EnemyAnimationController* anim = owner->AnimationController())
    anim->SetSkin(owner->skinID + GetSkinSuffix());
}

void EnemyAbilityBerserk::CheckBerserk() {
  if (_triggered || !owner) return;
  const float percent = GetStat(AbilityParam::IndexCount, 0);
  // A negative IndexCount switches the rage off.
  if (percent < 0 || !HpAtOrBelowPercent(*owner, percent)) return;
  // Set before the effects, because the watch stays in place until the roar ends and further hits
  // in that time must not start a second rage.
  _triggered = true;
  _state = EBerserkState::Berserk;
  if (EnemyAnimationController* anim = owner->AnimationController())
    anim->PlayAnimation(STR_ANIM_SKILL, false, 1, 0, [this] { OnBerserkAnimationComplete(); });
  // Stats and bonus take effect at once; the new skin alone waits for the end of the clip.
  ImpactWithEnemy(*owner);
  ApplyRebootBonus();
  owner->SetAbilityActive(true);
}

void EnemyAbilityBerserk::OnBerserkAnimationComplete() {
  // The roar belongs to the life that raged.
  if (!owner || owner->LifeCount() != _life) return;
  ApplySkin();
  // The rage comes once a life, so the watch has no more work.
  _hpSub.Drop();
}

void EnemyAbilityBerserk::ImpactWithEnemy(EnemyControllerBase& enemy) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  // The table gives the loss as a positive number: Armor 30 is recorded as -30 percent.
  AddStatRecord(*stats, EStatType::Armor, -GetStat(AbilityParam::Armor, 0));
  AddStatRecord(*stats, EStatType::AttackSpeed, GetStat(AbilityParam::ATK_SPD, 0));
}

void EnemyAbilityBerserk::ApplyRebootBonus() {
  ActiveAbilityBase* ability = abilityCaster ? abilityCaster->GetAbility(eAbilityName) : nullptr;
  if (!ability) return;
  // Flat changes to the sibling ability: with the defaults, a cooldown of 12 seconds becomes 7 and
  // a summon count of 3 becomes 5. An enemy that lacks the ability simply goes without the bonus.
  ability->AddDataModifier({{AbilityParam::Cooldown, StatModKind::Flat, -eCoolDown},
                            {AbilityParam::SummonCount, StatModKind::Flat, eSummonCount}},
                           sourceId);
}

// ---- Armour aura

void EnemyAbilityByMySide::OnStartAbility() {
  // Read again at each cast, so the record carries the present percentage before it is given to
  // newcomers.
  if (_modifyArmor) _modifyArmor->value = GetStat(AbilityParam::BuffPercent, 0);
  ScaleToArea(goFx.Get(), *this);
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbilityByMySide::CheckEnemiesInArea() {
  ForEachNewcomerInArea(*this, _affectedEnemies, [this](EnemyControllerBase& enemy) {
    // Noted as affected before the buff is applied, so the next frame's walk passes on to someone
    // else; three enemies entering together are covered over three frames.
    _affectedEnemies.Add(enemy);
    ImpactWithEnemy(enemy);
    return false;  // one newcomer a frame
  });
}

// ---- Iron charge

void EnemyAbilityIronCharge::Setup(EnemyControllerBase* enemy) {
  // Sets the fields itself instead of calling the base set-up. With no enemy, the earlier caster
  // and target stay as they are.
  owner = enemy;
  if (enemy) {
    abilityCaster = enemy->AbilityCaster();
    targetPosition = enemy->WallPosition();
  }
  // Arms the charge for the new life; ClearAbility leaves this flag alone, so ending a charge does
  // not allow another.
  _isActive = false;
}

void EnemyAbilityIronCharge::OnStartAbility() {
  // Raised at the start and not at the blow, so an interrupted charge still counts as the one for
  // this life.
  _isActive = true;
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbilityIronCharge::OnActivate() {
  // Ends an earlier rush first, so two tweens do not pull the enemy at once.
  _dashTw.Kill();
  if (!owner || !owner->StatModifier()) return;
  const float from = owner->WorldPosition().y;
  // The rush stops short on the side of larger y: a wall at -4 and an attack range of 1.5 end it
  // at -2.5.
  const float to = targetPosition.y + owner->StatModifier()->AttackRange();
  ember::Ref<EnemyControllerBase> mover(owner);
  _dashTw = ember::TweenFloat(*this, from, to, GetStat(AbilityParam::Duration, 0.4f), [mover](float y) {
              // The reference is tested on each step in case the enemy is gone. Only y is driven;
              // x is read live, so sideways movement from elsewhere is kept.
              if (mover) mover->SetWorldPosition({mover->WorldPosition().x, y});
            }).SetEase(dashCurve);
}

void EnemyAbilityIronCharge::OnEndChannel() {
  if (!owner) return;
  // The fraction is dropped: 125 percent of 50 is 62.5 and deals 62.
  HitWallDirect(*owner, std::trunc(GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner)),
                WorldPosition());
}

void EnemyAbilityIronCharge::ClearAbility() {
  EnemyActiveAbilityBase::ClearAbility();
  _dashTw.Kill();
}

void EnemyAbilityIronCharge::OnDisable() {
  _dashTw.Kill();
  EnemyActiveAbilityBase::OnDisable();
}

// The stun lands as the rush begins, while the blow waits for OnEndChannel.
void EnemyAbilityC2IronCharge::OnActivate() {
  EnemyAbilityIronCharge::OnActivate();
  ApplyStunnedToTargets();
}

void EnemyAbilityC2IronCharge::ApplyStunnedToTargets() {
  StunBoardRow(row, GetStat(AbilityParam::BuffDuration, 3));
}

// ---- Shield smash

void EnemyAbilityShieldSmash::Setup(EnemyControllerBase* enemy) {
  EnemyMeleeSkillAbility::Setup(enemy);
  // Done at set-up, ahead of the BuildCandidates and PickK calls made during a cast.
  _pick.Size(16);
}

void EnemyAbilityShieldSmash::OnStartAbility() { PlayOwnerAnimation(owner, STR_ANIM_SKILL); }

void EnemyAbilityShieldSmash::OnActivate() {
  EnemyMeleeSkillAbility::OnActivate();
  ApplyStunnedToTargets();
}

void EnemyAbilityShieldSmash::ApplyStunnedToTargets() {
  CharacterGroupGrid* grid = BoardGrid();
  if (!grid) return;
  const float seconds = GetStat(AbilityParam::BuffDuration, 3);
  auto stun = [&](const CharacterGroup* cell) {
    // Cells without heroes are skipped, yet they can still be picked and use up part of the count.
    if (cell && cell->GetHeroInGroupQueueCount() > 0)
      ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned, seconds);
  };
  if (IsRowOnly()) {
    // The floor of 1 keeps the random range valid when maxRow is 0 or negative.
    for (const auto& cell : grid->GetRow(RandomInt(0, std::max(maxRow, 1)))) stun(cell.Get());
    return;
  }
  const int count = _pick.BuildCandidates(ignoreLocked);
  if (count <= 0) return;
  const float need = GetStat(AbilityParam::SummonCount, 5);
  if (need == 0) return;
  // A need of 2.2 rounds up to 3 cells and a negative one takes every candidate; 0 has already
  // returned above. The loop runs to k, the number PickK reports, not to the need.
  const int k = _pick.PickK(need < 0 ? count : static_cast<int>(std::ceil(need)), count);
  for (int i = 0; i < k; ++i) stun(grid->GetById(_pick.Picked(i)));
}

// ---- Lunge

void EnemyAbilityEngage::OnStartAbility() {
  MapBoundsManager* bounds = MapBoundsManager::Find();
  if (!owner) return;
  _startPos = owner->WorldPosition();
  const float d = GetStat(AbilityParam::DashDistance, 2);
  const float t = GetStat(AbilityParam::DashTime, 0.25f);
  // Steps away from the wall on whichever side the enemy stands: at y 3 with the target at -4 and
  // a distance of 2, it goes to 5.
  float end = _startPos.y >= targetPosition.y ? _startPos.y + d : _startPos.y - d;
  if (bounds) {
    const MapRect& map = bounds->BoundsMap();
    // Near the edge of the map the step gets shorter but takes the same time.
    end = std::clamp(end, map.y, map.y + map.height);
  }
  _tw.Kill();
  ember::Ref<EnemyControllerBase> mover(owner);
  auto move_y = [mover](float y) {
    if (mover) mover->SetWorldPosition({mover->WorldPosition().x, y});
  };
  ember::Sequence steps(*this);
  // Out, a pause and back to the starting height: with a DashTime of 0.25 the whole movement lasts
  // 0.25 + 0.2 + 0.25 = 0.7 seconds.
  steps.Append(ember::TweenFloat(*this, _startPos.y, end, t, move_y).SetEase(dashCurve))
      .AppendInterval(0.2)
      .Append(ember::TweenFloat(*this, end, _startPos.y, t, move_y).SetEase(dashCurve));
  _tw = steps.AsTween();
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbilityEngage::OnActivate() { ActivateAsync().WithCancellation(_life.Token()); }

ember::Task<> EnemyAbilityEngage::ActivateAsync() {
  // Counted from activation, not from the start of the step: 0.5 seconds with the default
  // DashTime. The owner is tested after the wait because it may be gone by then.
  co_await ember::Delay(2 * GetStat(AbilityParam::DashTime, 0.25f));
  if (!owner) co_return;
  HitWallDirect(*owner, GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner),
                WorldPosition());
  PlayOwnerSound(owner, ECharacterAudioType::Skill2);
}

// Both halves have to end together: the tween that moves the enemy and the task that holds the
// pending blow.
void EnemyAbilityEngage::ClearAbility() {
  EnemyActiveAbilityBase::ClearAbility();
  _tw.Kill();
  _life.EndLife();
}

void EnemyAbilityEngage::OnDisable() {
  _tw.Kill();
  _life.EndLife();
  EnemyActiveAbilityBase::OnDisable();
}

// ---- Judgement

void EnemyAbilityJudgement::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _pick.Size(32);
}

void EnemyAbilityJudgement::OnStartAbility() {
  // Keeps normal attacks out of the cast, for at least 0.05 seconds when the cast time is shorter.
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(CastTime(), 0.05f));
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbilityJudgement::OnActivate() { FireAsync().WithCancellation(_life.Token()); }

ember::Task<> EnemyAbilityJudgement::FireAsync() {
  CharacterGroupGrid* grid = BoardGrid();
  if (!grid) co_return;
  const int need = static_cast<int>(std::nearbyint(GetStat(AbilityParam::SummonCount, 5)));
  const int count = _pick.BuildCandidates(ignoreLocked);
  if (count <= 0) co_return;
  // The wish is held between 1 and the number of candidates, so a SummonCount of 0 still strikes
  // one cell, unlike the shield smash, where 0 stuns nobody.
  const int k = _pick.PickK(std::min(std::max(need, 1), count), count);
  const float life = GetStat(AbilityParam::ProjectileLifeTime, 2);
  const float delay = GetStat(AbilityParam::ProjectileDelayTime, 0.15f);
  for (int i = 0; i < k; ++i) {
    const int id = _pick.Picked(i);
    if (CharacterGroup* cell = grid->GetById(id)) {
      if (CharacterGroupAnimationController* overlays = cell->AnimationController())
        overlays->EnableAnimationWarning(true);
      // Started without being awaited, so the countdowns overlap: with the defaults five cells are
      // marked at 0, 0.15, 0.3, 0.45 and 0.6 seconds and struck from 2.15 to 2.75. The id is
      // passed instead of the cell, which is looked up again when the time comes.
      DisableWarningLater(id, life + 0.15f).WithCancellation(_life.Token());
    }
    // No wait follows the last cell.
    if (i < k - 1 && delay > 0) co_await ember::Delay(delay);
  }
}

ember::Task<> EnemyAbilityJudgement::DisableWarningLater(int groupId, float delay) {
  co_await ember::Delay(delay);
  // Grid and cell are fetched afresh after the delay, and a cell no longer found is not struck.
  CharacterGroupGrid* grid = BoardGrid();
  CharacterGroup* cell = grid ? grid->GetById(groupId) : nullptr;
  if (!cell) co_return;
  if (CharacterGroupAnimationController* overlays = cell->AnimationController())
    overlays->EnableAnimationWarning(false);
  if (FxManager* fx = FxManager::Find()) fx->PlayFxBs5Buff(cell->WorldPosition());
  ApplyStatusToHeroesOf(*cell, applyStatus, GetStat(AbilityParam::BuffDuration, 3));
}

// The marking loop and the countdown of each cell share one token, so a single EndLife stops them
// all.
void EnemyAbilityJudgement::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  _life.EndLife();
}

void EnemyAbilityJudgement::OnDisable() {
  _life.EndLife();
  EnemySkillAbility::OnDisable();
}

// ---- Reboot

void EnemyAbilityReboot::Setup(EnemyControllerBase* enemy) {
  // Runs before the base set-up, so the old watch and a flag left raised do not reach into the new
  // life.
  TearDown(enemy);
  EnemyActiveAbilityBase::Setup(enemy);
  _triggered = false;
  if (enemy) _hpSub.Watch(*enemy, [this] { CheckReboot(); });
}

void EnemyAbilityReboot::TearDown(EnemyControllerBase* enemy) {
  _hpSub.Drop();
  _triggered = false;
  if (enemy) enemy->SetAbilityActive(false);
}

void EnemyAbilityReboot::OnDisable() {
  TearDown(owner);
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyAbilityReboot::OnDestroy() {
  TearDown(owner);
  EnemyActiveAbilityBase::OnDestroy();
}

void EnemyAbilityReboot::CheckReboot() {
  if (_triggered || !owner) return;
  const float percent = GetStat(AbilityParam::IndexCount, 0);
  // A negative IndexCount switches the reboot off; 0 lets it happen when the hit points reach
  // zero.
  if (percent < 0 || !HpAtOrBelowPercent(*owner, percent)) return;
  _hpSub.Drop();  // the refill below changes the hit points again
  ImpactWithEnemy(*owner);
  _triggered = true;
  ApplyRebootBonus();
  owner->SetAbilityActive(true);
  // The flag marks the instant of the reboot only; once up again the enemy fights on as before.
  owner->SetAbilityActive(false);
}

void EnemyAbilityReboot::ImpactWithEnemy(EnemyControllerBase& enemy) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  // Refills to the maximum; the three records that follow change armour, damage and attack speed
  // and leave that maximum alone.
  stats->SetCurrentHp(stats->MaxHp());
  AddStatRecord(*stats, EStatType::Armor, -GetStat(AbilityParam::Armor, 0));
  AddStatRecord(*stats, EStatType::Damage, GetStat(AbilityParam::DMG, 0));
  AddStatRecord(*stats, EStatType::AttackSpeed, GetStat(AbilityParam::ATK_SPD, 0));
  PlayOwnerAnimation(&enemy, STR_ANIM_SKILL);
}

void EnemyAbilityReboot::ApplyRebootBonus() {
  ActiveAbilityBase* ability = abilityCaster ? abilityCaster->GetAbility(es3AbilityName) : nullptr;
  if (!ability) return;
  // Despite the field's name this lowers the chance and not a cooldown: a ChanceActive of 20
  // becomes 17.
  ability->AddDataModifier({{AbilityParam::ChanceActive, StatModKind::Flat, -es3CoolDown}}, sourceId);
}

void EnemyAbilityReboot::ApplySkin(const std::string& skinName) {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->SetSkin(skinName);
}

// ---- Voltguard

bool EnemyAbilityVoltguard::isLock() const { return owner && owner->IsAbilityActive(); }

void EnemyAbilityVoltguard::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  // One record is made per set-up and kept, since taking the armour off later needs the same
  // object that was added.
  _modifyArmor = std::make_shared<ModifyStatData>(EStatType::Armor, EValueModifyType::Percent,
                                                  GetStat(AbilityParam::BuffPercent, 0));
  _durationRemaining = 0;
}

void EnemyAbilityVoltguard::OnStartAbility() {
  if (isLock()) return;
  // The percentage may have changed since set-up, so the kept record is brought up to date before
  // it is used.
  if (_modifyArmor) _modifyArmor->value = GetStat(AbilityParam::BuffPercent, 0);
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void EnemyAbilityVoltguard::OnActivate() {
  if (isLock() || !owner || !_modifyArmor) return;
  PlayOwnerSound(owner, ECharacterAudioType::Skill1);
  _durationRemaining = GetStat(AbilityParam::BuffDuration, 0);
  RemoveArmourRecord(*owner, *_modifyArmor);  // a recast renews the shield, never stacks it
  AddArmourRecord(*owner, _modifyArmor);
  // The icon gets the same time as the armour, so the two run out together.
  if (EnemyStatusApplier* status = owner->StatusApplier()) status->ShowShieldIconFor(_durationRemaining);
}

void EnemyAbilityVoltguard::OnUpdate() {
  // Returning before the base update freezes the cooldown and also the remaining time of a raised
  // shield.
  if (isLock()) return;
  EnemySkillAbility::OnUpdate();
  // With no shield running there is nothing to count. This also makes expiry happen once: 0.01
  // seconds left and a frame of 0.016 drop below zero, and ClearAbility sets the time back to 0.
  if (_durationRemaining <= 0) return;
  _durationRemaining -= DeltaTime();
  if (_durationRemaining <= 0) ClearAbility();
}

void EnemyAbilityVoltguard::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  _durationRemaining = 0;
  if (isLock() || !owner || !_modifyArmor) return;
  if (EnemyStatusApplier* status = owner->StatusApplier()) status->StopShieldIcon();
  RemoveArmourRecord(*owner, *_modifyArmor);
}

}  // namespace emberwall
