/*
 * Drives two attacks whose passives are decided by a random roll in Activate and acted on later.
 * The normal attack keeps the roll in a flag, and OnActivate reads it to choose between the base
 * shot and a snake flying a sine path. The skill turns its roll into a count of casts, and each
 * finished animation either spends one and casts again or hands over to the base class. Upgrades
 * reach both through records that are summed field by field.
 */
#include "battle/heroes/cast/medusa.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/projectiles/mystic_snake_delivery.h"
#include "battle/projectiles/projectile_movements.h"
#include "foundation/random_draw.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Normal attack

void MedusaNormalAttackData::Add(const AbilityData& other) {
  // A record of another type yields null and leaves the sums as they are.
  const auto* upgrade = RecordOf<MedusaNormalAttackData>(other);
  if (!upgrade) return;
  bounceCount += upgrade->bounceCount;
  bounceRange += upgrade->bounceRange;
  damagePercent += upgrade->damagePercent;
  // Assigned while its neighbours are summed, so an added record that holds false locks the
  // passive again.
  hasPassive = upgrade->hasPassive;
  chanceActive += upgrade->chanceActive;
}

void MedusaNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  // Add sums onto this record, so it has to start from defaults or an earlier setup's upgrades
  // would count twice.
  medusaNormalAttackData = {};
  _isActiveSkill = false;
}

void MedusaNormalAttack::Activate() {
  // Without the passive nothing is rolled and the flag keeps its last value, which is why
  // OnActivate tests hasPassive too. With chanceActive at 25, draws up to 25 send the snake.
  if (medusaNormalAttackData.hasPassive)
    _isActiveSkill = RandomReal(0, 100) <= medusaNormalAttackData.chanceActive;
  HeroNormalAttackAbility::Activate();
}

void MedusaNormalAttack::OnActivate() {
  if (!medusaNormalAttackData.hasPassive || !_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  // The snake comes instead of the shot, silently: its hiss is its weave.
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  // From here on a failure ends the attack with nothing fired; it does not fall back to the base
  // shot.
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* snake = pools->Spawn<MysticSnakeDelivery>(poolEntrySkill, start);
  if (!snake) return;
  snake->SetMovement(
      std::make_unique<ProjectileSinMovement2D>(start, FinalPosTarget(), MysticSnakeDelivery::kWaveFrequency,
                                                MysticSnakeDelivery::kWaveAmplitude),
      start);
  snake->Init(hero, {});
  snake->Setup(medusaNormalAttackData);
  snake->SetupProjectile(flySpeed, lifeTime);
}

void MedusaNormalAttack::AddData(const AbilityData& other) {
  HeroNormalAttackAbility::AddData(other);
  medusaNormalAttackData.Add(other);
}

void MedusaNormalAttack::ModifyData(const std::shared_ptr<AbilityData>& data) {
  HeroNormalAttackAbility::ModifyData(data);
  TakeRecord(medusaNormalAttackData, data);
}

// ---- Split shot

void SplitShotData::Add(const AbilityData& other) {
  const auto* upgrade = RecordOf<SplitShotData>(other);
  if (!upgrade) return;
  cooldown += upgrade->cooldown;
  chanceActive += upgrade->chanceActive;
  numberBullets += upgrade->numberBullets;
  angle += upgrade->angle;
  hasPassive = upgrade->hasPassive;
  damagePercent += upgrade->damagePercent;
}

void HeroAbilitySplitShot::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  splitShotData = {};
  cooldown = 0;
  _count = 0;
}

bool HeroAbilitySplitShot::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilitySplitShot::AddData(const AbilityData& other) {
  splitShotData.Add(other);
  // Worked out afresh from the summed record, so a reduction is not applied on top of an already
  // reduced cooldown.
  cooldown = CalculateFinalCooldown(splitShotData.cooldown);
}

void HeroAbilitySplitShot::ModifyData(const std::shared_ptr<AbilityData>& data) {
  if (!TakeRecord(splitShotData, data)) return;
  cooldown = CalculateFinalCooldown(splitShotData.cooldown);
}

void HeroAbilitySplitShot::Activate() {
  // Counts the casts still to finish, this one included: 1 for a plain cast, 2 when the roll
  // grants another.
  _count = 1;
  if (splitShotData.hasPassive) {
    _isActiveSkill = RandomReal(0, 100) <= splitShotData.chanceActive;
    if (_isActiveSkill) _count = 2;
  }
  HeroSkillAbility::Activate();
}

void HeroAbilitySplitShot::OnAnimationAttackComplete() {
  --_count;
  if (_count < 1) {
    HeroSkillAbility::OnAnimationAttackComplete();
    return;
  }
  // Starts a full new cast, which sets the count again and rolls again, so a repeat can itself
  // repeat. At a chance of 30 percent a second cast follows 30 times in 100 and a third 9 times in
  // 100. The base completion runs just once, after the last cast.
  Activate();
}

void HeroAbilitySplitShot::OnActivate() {
  if (AudioMixerManager* mixer = AudioMixerManager::Find())
    mixer->PlayRandomizeAudioOneShot("hero_split_shot");
  SplitShot(splitShotData.numberBullets, splitShotData.angle);
}

void HeroAbilitySplitShot::SplitShot(int bulletCount, float spreadAngle) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  const ember::Vec2 toward = FinalPosTarget() - start;
  const float length = glm::length(toward);
  const float distance = length <= 0.001f ? kDistanceWhenOnTarget : length;
  // Too short a vector is not divided by its length, which could be zero.
  const ember::Vec2 dir = length > 0.00001f ? toward / length : ember::Vec2{0, 0};
  for (int i = 0; i < bulletCount; ++i) {
    // Centres the fan on the target: 3 darts at 15 degrees leave at -15, 0 and 15, while 4 leave
    // at -22.5, -7.5, 7.5 and 22.5, so an even count sends none straight ahead.
    const float degrees =
        static_cast<float>(i) * spreadAngle - static_cast<float>(bulletCount - 1) * spreadAngle / 2;
    const float radians = degrees * 3.14159265f / 180;
    // A plain rotation keeps the length, so the darts' end points all lie as far from the muzzle
    // as the target does.
    const ember::Vec2 turned{dir.x * std::cos(radians) - dir.y * std::sin(radians),
                             dir.x * std::sin(radians) + dir.y * std::cos(radians)};
    auto* dart = pools->Spawn<HeroAbilityDelivery>(poolEntry, start);
    // A failed spawn loses this dart alone; the others keep their angles because those depend on
    // the index.
    if (!dart) continue;
    dart->Init(hero, {});
    dart->SetupDamageDealer(100, 0, /*canCritical=*/true, EAbilityKind::Skill);
    dart->Launch(HeroProjectileLaunch::Toward(start, start + turned * distance, flySpeed, lifeTime, false));
  }
}

}  // namespace emberwall
