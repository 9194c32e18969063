/*
 * Turns Glacier Spirit's three abilities into shots and pooled area objects. A normal attack rolls
 * once for the piercing shard and fires by that roll. The skill and the ultimate each spawn a
 * delivery, then initialise it, hand it the numbers of their record and activate it, in that
 * order, because activation works from those numbers. From then on the delivery runs on its own
 * clock through ActFrame, which returns false once its life is spent. The ice field also holds a
 * list of slowed enemies and must undo the slow on those it lets go.
 */
#include "battle/heroes/cast/glacier_spirit.h"

#include <algorithm>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/modify_stat_data.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "foundation/time_helper.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void GlacierSpiritNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  glacierSpiritNormalAttackData = {};
  _isActiveSkill = false;
}

// The roll is made before the base call and kept in `_isActiveSkill`, so OnActivate and
// IsActiveSkill() see one decision for the whole attack. With chanceActive at 25, a roll of 18
// gives the shard and a roll of 60 the plain shot.
void GlacierSpiritNormalAttack::Activate() {
  _isActiveSkill = RandomReal(0, 100) <= glacierSpiritNormalAttackData.chanceActive;
  HeroNormalAttackAbility::Activate();
}

void GlacierSpiritNormalAttack::OnActivate() {
  if (!_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  FireSkillShot(poolEntrySkill, glacierSpiritNormalAttackData.effectDataList);
}

// Hands out the record's address, not a copy. Setup resets the record by assigning to it, which
// keeps that address valid.
void GlacierSpiritNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&glacierSpiritNormalAttackData});
}

// ---- Ice fields

void HeroAbilityIceFields::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  iceFieldsData = {};
  cooldown = 0;
}

bool HeroAbilityIceFields::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityIceFields::ListRecords(KeptRecords& records) {
  records.push_back({&iceFieldsData, &iceFieldsData.cooldown});
}

void HeroAbilityIceFields::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const MapBoundsManager* bounds = MapBoundsManager::Find();
  const ember::Node* point = bounds ? bounds->TfIceFields() : nullptr;
  // Without a bounds manager or a field point the ice is laid at the fixed spot (0, 3), so the
  // cast still yields a field.
  const ember::Vec2 at = point ? point->WorldPosition() : ember::Vec2{0, 3};
  auto* field = pools->Spawn<IceFieldsDelivery>(poolEntry, at);
  if (!field) return;
  field->Init(hero, {});
  field->Setup(iceFieldsData);
  field->Activate();
}

void IceFieldsDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroLoopingAreaDelivery::Init(hero, effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Skill);
}

// The second clip set is registered whatever `_hasPassive` says, so one pooled field can serve as
// plain on one cast and upgraded on the next; ClipName picks the set.
void IceFieldsDelivery::RegisterMoreClips() {
  RegisterClip(STR_ANIM_NAME_START2, Clip::Start);
  RegisterClip(STR_ANIM_NAME_LOOP2, Clip::Loop);
  RegisterClip(STR_ANIM_NAME_END2, Clip::End);
}

const char* IceFieldsDelivery::ClipName(Clip clip) const {
  if (!_hasPassive) return HeroLoopingAreaDelivery::ClipName(clip);
  switch (clip) {
    case Clip::Start: return STR_ANIM_NAME_START2;
    case Clip::Loop: return STR_ANIM_NAME_LOOP2;
    case Clip::End: return STR_ANIM_NAME_END2;
  }
  return "";
}

// Must run before Activate: it builds the modifiers that ImpactWithEnemy shares among the enemies
// inside, and sets the flag ClipName reads. Slows are stored as positive percents and negated
// here, so 30 becomes a modifier of -30 percent.
void IceFieldsDelivery::Setup(const IceFieldsData& data) {
  _lifeTime = data.lifeTime;
  _modifyMoveSpeed = std::make_shared<ModifyStatData>(STR_BUFF_MOV_SPD, EStatType::MoveSpeed,
                                                      EValueModifyType::Percent, -data.slowMovePercentage);
  _modifyAttackSpeed = std::make_shared<ModifyStatData>(
      STR_BUFF_ATK_SPD, EStatType::AttackSpeed, EValueModifyType::Percent, -data.slowAttackPercentage);
  // Scaled from `areaActive`, which stays unchanged, so reuse does not compound it: 6 x 3 with an
  // aoeScale of 0.5 gives 9 x 4.5.
  _currentArea = areaActive * (data.aoeScale + 1);
  _hasPassive = data.hasPassive;
}

void IceFieldsDelivery::Activate() {
  _affectedEnemies.Begin([this](EnemyControllerBase& enemy) { RemoveImpactFromEnemy(enemy); });
  HeroLoopingAreaDelivery::Activate();
}

// The life clock starts here, so the time the start clip takes is not charged to the field's life.
void IceFieldsDelivery::OnStartComplete() {
  _cooldownTimeLife = 0;
  HeroLoopingAreaDelivery::OnStartComplete();
}

// Enemies enter by `areaActive` but leave by `_currentArea`. With a positive aoeScale the release
// edge lies further out, so an enemy walking along the entry edge is not slowed and freed by
// turns. On the frame that spends the life neither sweep runs; those still held are freed in
// ReturnToPool.
bool IceFieldsDelivery::ActFrame(float dt) {
  _cooldownTimeLife += dt;
  if (_cooldownTimeLife >= _lifeTime) return false;
  const ember::Vec2 centre = WorldPosition();
  _affectedEnemies.TakeEntering(
      ember::Box::Around(centre, areaActive),
      [this, centre](const EnemyControllerBase& enemy) {
        return CollisionGeometry::CircleVsRect(enemy.CenterPosition(), enemy.Size(), centre, areaActive);
      },
      [this](EnemyControllerBase& enemy) { ImpactWithEnemy(enemy); });
  _affectedEnemies.ReleaseLeaving(
      [this, centre](const EnemyControllerBase& enemy) {
        return CollisionGeometry::CircleVsRect(enemy.CenterPosition(), enemy.Size(), centre, _currentArea);
      },
      [this](EnemyControllerBase& enemy) { RemoveImpactFromEnemy(enemy); });
  return true;
}

void IceFieldsDelivery::ImpactWithEnemy(EnemyControllerBase& enemy) {
  if (enemy.IsDead()) return;
  if (EnemyStatModifier* stats = enemy.StatModifier()) {
    stats->AddNonStackableModifyStat(_modifyMoveSpeed);
    stats->AddNonStackableModifyStat(_modifyAttackSpeed);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
    stats->ReCalculateFinalStats(EStatType::AttackSpeed);
  }
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->AddStatus(EEnemyStatus::Slowed);
}

// Mirrors ImpactWithEnemy and finds the modifiers by name, so these names must stay the ones Setup
// gave them. The final stats are recalculated only after both modifiers are gone.
void IceFieldsDelivery::RemoveImpactFromEnemy(EnemyControllerBase& enemy) {
  if (enemy.IsDead()) return;
  if (EnemyStatModifier* stats = enemy.StatModifier()) {
    stats->RemoveModifyStatData(STR_BUFF_MOV_SPD);
    stats->RemoveModifyStatData(STR_BUFF_ATK_SPD);
    stats->ReCalculateFinalStats(EStatType::MoveSpeed);
    stats->ReCalculateFinalStats(EStatType::AttackSpeed);
  }
  if (EnemyStatusApplier* statuses = enemy.StatusApplier()) statuses->RemoveStatus(EEnemyStatus::Slowed);
}

void IceFieldsDelivery::ReturnToPool() {
  // The held enemies are freed before the base takes the field back, since no later ActFrame would
  // release them.
  _affectedEnemies.ReleaseAll([this](EnemyControllerBase& enemy) { RemoveImpactFromEnemy(enemy); });
  HeroLoopingAreaDelivery::ReturnToPool();
}

// ---- Icy fortress

bool HeroAbilityIcyFortress::CanActivate() {
  const MobManager* mob = MobManager::Find();
  return HeroUltAbility::CanActivate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityIcyFortress::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  const PlayerWallController* wall = CurrentLevelWall();
  if (!hero || !pools || !wall || !poolEntry.HasTemplate()) return;
  auto* fortress = pools->Spawn<IcyFortressDelivery>(poolEntry, wall->CenterPoint());
  if (!fortress) return;
  fortress->Init(hero, {});
  // SetData has to come before Activate, which at once grants the invulnerability for `_lifeTime`
  // and starts the heal.
  fortress->SetData(icyFortressData.lifeTime, icyFortressData.lifePercentageRecovery,
                    icyFortressData.recoveryTime, icyFortressData.hasPassive);
  fortress->Activate();
}

void HeroAbilityIcyFortress::ListRecords(KeptRecords& records) { records.push_back({&icyFortressData}); }

void IcyFortressDelivery::SetData(float lifeTime, float lifeRecovery, int recoveryTime, bool hasPassive) {
  _lifeTime = lifeTime;
  _lifeRecovery = lifeRecovery;
  _recoveryTime = recoveryTime;
  _hasPassive = hasPassive;
}

void IcyFortressDelivery::Activate() {
  HeroLoopingAreaDelivery::Activate();
  _cooldownTimeLife = 0;
  _isActive = true;  // the wall is shut in ice from the cast, whatever the look still plays
  // A new id is made for each activation, so two casts never present the same one.
  if (PlayerWallAbilityController* wall = CurrentWallAbilities())
    wall->GrantInvulnerability(_lifeTime, Guid::NewGuid().ToStringN());
  HealPassive();
}

// Splits the total heal evenly over the seconds: 30 percent over 5 seconds is 6 percent a second.
// The check on `_recoveryTime` also keeps the division from meeting zero.
void IcyFortressDelivery::HealPassive() {
  if (!_hasPassive || _recoveryTime <= 0) return;
  RestoreCurrentWallHpOverTime(_lifeRecovery / static_cast<float>(_recoveryTime), _recoveryTime);
}

bool IcyFortressDelivery::ActFrame(float dt) {
  _cooldownTimeLife += dt;
  return _cooldownTimeLife < _lifeTime;  // the invulnerability itself runs out by the wall's own clock
}

}  // namespace emberwall
