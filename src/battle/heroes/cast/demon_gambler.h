// Demon Gambler, the Mythic dice devil: his attack now and then flicks a tricky card that hits for a random
// bonus and pays the player a random handful of coins; his skill lobs a dice bomb that hops from enemy to
// enemy, its blast growing with each hop, and may go off at the end; his ultimate rolls two dice and gives
// every Mythic on the board the buff of the second die's face for as many attacks as the first die shows.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/kept_enemy.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "config/modify_stat_data.h"
#include "engine/async/task.h"
#include "presentation/anim/skeleton_controller.h"

namespace ember::scene {
class SpriteRenderer;
}

namespace emberwall {

class DemonGambler : public MythicHeroBase {
  DESCRIBE(DemonGambler, MythicHeroBase)
};

class DemonGamblerNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: an attack becomes a tricky shot
  int maxGoldBonus = 0;    // coins a tricky hit pays: from min up to, not including, max
  int minGoldBonus = 0;
  float maxDamageBonus = 0;  // percent points added to its 100 %
  float minDamageBonus = 0;
  DESCRIBE(DemonGamblerNormalAttackData, AbilityData, chanceActive, maxGoldBonus, minGoldBonus,
           maxDamageBonus, minDamageBonus)
  UPGRADE_OVERWRITES(maxGoldBonus, minGoldBonus, maxDamageBonus, minDamageBonus)
};

class DemonGamblerNormalAttack : public HeroNormalAttackAbility {
 public:
  DemonGamblerNormalAttackData demonGamblerNormalAttackData;
  PoolEntry poolEntrySkill;  // the tricky shot

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActiveSkill() const { return _isActiveSkill; }

 private:
  bool _isActiveSkill = false;

  DESCRIBE(DemonGamblerNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

// The tricky shot: its first enemy takes 100 % plus a bonus rolled once for the shot, as a passive hit, and
// the player gets a random number of coins.
class TrickyDelivery : public HeroProjectile {
 public:
  DemonGamblerNormalAttackData data;

  void Setup(const DemonGamblerNormalAttackData& record);
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  // Coins for one hit: from min up to, not including, max; min when the two meet.
  static int RollCoins(const DemonGamblerNormalAttackData& record);

  DESCRIBE(TrickyDelivery, HeroProjectile)
};

class DiceBombData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  float damagePercentIncrease = 0;  // added for each enemy a hop kills, with hasDamageScale
  int minBounce = 0;
  int maxBounce = 0;              // hops, the last one included
  ember::Vec2 aoe{0, 0};          // the blast's box
  ember::Vec2 aoeIncrease{0, 0};  // added to the box for each hop
  bool hasExplode = false;
  bool hasDamageScale = false;
  EffectDataList effectDataList;
  DESCRIBE(DiceBombData, AbilityData, cooldown, damagePercent, damagePercentIncrease, minBounce, maxBounce,
           aoe, aoeIncrease, hasExplode, hasDamageScale, effectDataList)
};

class HeroAbilityDiceBomb : public HeroSkillAbility {
 public:
  DiceBombData data;
  float bounceHeight = 2;
  float bounceTime = 0.3f;
  float bounceRange = 8;

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityDiceBomb, HeroSkillAbility, bounceHeight, bounceTime, bounceRange)
};

// The dice bomb: it hops in arcs from its target to the nearest other enemy within its range, striking each
// as it lands, its blast box growing with each hop; after its last hop it goes off over the box (playing
// "skill", drawn for the record's first box and scaled to the grown one) or simply vanishes. It keeps its
// target's size, so a target that is gone while it hops is still landed on.
class DiceBombDelivery : public HeroProjectile {
 public:
  SkeletonController skeletonController;  // the blast
  ember::Vec2 baseArea{0, 0};

  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroProjectile::Init;
  void Setup(HeroBase* hero, const EffectDataList& effects, const DiceBombData& record,
             EnemyControllerBase* target, float height, float time, float range);
  void CheckHit() override;
  void ReturnToPool() override;
  ember::Vec2 CurrentArea() const { return _currentArea; }
  int JumpCount() const { return _jumpCount; }
  float CurrentDamagePercent() const { return _currentDamagePercent; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  EnemyControllerBase* GetNearestEnemyFromPosition() const;
  void Hop(EnemyControllerBase& target);
  void ExplodeAoE();
  void PlayExplosionAnimation();

  DiceBombData data;
  ember::Vec2 _endPosition{0, 0};
  ember::Vec2 _currentArea{0, 0};
  float _currentDamagePercent = 0;
  int _jumpCount = 0;
  float _bounceHeight = 0, _bounceTime = 0, _bouncingRange = 0;
  KeptEnemy _targetEnemy;
  float _targetSize = 0;

  DESCRIBE(DiceBombDelivery, HeroProjectile)
};

class MagicalDicesData : public AbilityData {
 public:
  float hpRestore = 0;  // wall hit points on each counted hit, face 1
  float atkPercentage = 0;
  float atsPercentage = 0;
  float mpRestore = 0;  // mana on each counted hit, face 4
  float critDmgPercentage = 0;
  float critChancePercentage = 0;
  int rollCounts = 0;                     // rolls a cast makes (at least one)
  float onHitMultiplier = 0;              // percent: more counted hits
  float buffMultiplier = 0;               // percent: larger buffs
  std::vector<std::string> dice1, dice2;  // the six face sprites of each die
  DESCRIBE(MagicalDicesData, AbilityData, hpRestore, atkPercentage, atsPercentage, mpRestore,
           critDmgPercentage, critChancePercentage, rollCounts, onHitMultiplier, buffMultiplier, dice1, dice2)
  UPGRADE_KEEPS(dice1, dice2)
};

// One roll: the first die's face, the counted hits it gives, the second die's face.
struct DiceRoll {
  int firstFace = 1;
  int hitCount = 1;
  int face = 1;
};

class MagicalDicesDelivery;

class HeroAbilityMagicalDices : public HeroUltAbility {
 public:
  static constexpr const char* MAGICAL_DICES_STR = "MagicalDices_";
  static constexpr const char* MAGICAL_DICES_HP_RESTORE_STR = "MagicalDices_HP";
  static constexpr const char* MAGICAL_DICES_MP_RESTORE_STR = "MagicalDices_MP";

  MagicalDicesData data;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnAnimationAttackComplete() override;
  void ListRecords(KeptRecords& records) override;
  DiceRoll RollDices() const;
  // The buff of `roll`'s face on `hero` for its counted hits.
  void ApplyRoll(HeroBase& hero, const DiceRoll& roll);
  void ApplyBuff(HeroBase& hero, EStatType statType, float value, int hitCount);
  int RollsLeft() const { return _rollCounts; }
  const DiceRoll& LastRoll() const { return _results; }

 protected:
  void RecordChanged(const KeptRecord& kept) override;

 private:
  void RestoreHpOnHit() const;
  float Scaled(float value) const { return value * (1 + data.buffMultiplier / 100); }

  DiceRoll _results;
  int _rollCounts = 0;

  DESCRIBE(HeroAbilityMagicalDices, HeroUltAbility)
};

// The two dice over the caster: they shake, flicking through their faces, then show the roll and vanish.
class MagicalDicesDelivery : public HeroAbilityDelivery {
 public:
  ember::Ref<ember::Node> tfRenderer1, tfRenderer2;
  ember::Ref<ember::scene::SpriteRenderer> spriteRenderer1, spriteRenderer2;
  float spriteChangeInterval = 0.05f;
  float shakeStrength = 0.15f;
  float recoverTime = 0.15f;
  float shakeDuration = 0.75f;
  float showResultDuration = 1;

  void Setup(const MagicalDicesData& record, const DiceRoll& roll);
  void ReturnToPool() override;
  bool IsShaking() const { return _isShaking; }
  // The sprites the dice show now.
  std::string Face1() const;
  std::string Face2() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void Update() override;

 private:
  ember::Task<void> ShakeDices();
  void RandomizeSpritesOnce();
  void ApplyResultSprites();
  void ResetToOrigin(float time);

  MagicalDicesData data;
  DiceRoll _result;
  ember::Vec2 _originPos1{0, 0}, _originPos2{0, 0};
  bool _isShaking = false;
  float _spriteTimer = 0;
  float _recoverLeft = 0, _recoverTime = 0;
  ember::Vec2 _recoverFrom1{0, 0}, _recoverFrom2{0, 0};
  std::uint32_t _setups = 0;

  DESCRIBE(MagicalDicesDelivery, HeroAbilityDelivery, spriteChangeInterval, shakeStrength, recoverTime,
           shakeDuration, showResultDuration)
};

}  // namespace emberwall
