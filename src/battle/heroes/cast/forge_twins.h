// Forge Twins, the Mythic smiths of the dark forge: their shots now and then turn into a knock-back blow that
// always strikes hard, or a pull shot that opens a black hole, drags the enemies around it to its heart,
// grinds them on a tick and bursts; their skill lays one hand's blessing on the strongest ally, their
// ultimate both hands' blessings on several of the strongest in turn. The left hand quickens attacks (and,
// upgraded, refunds skill cooldown), the right hand strengthens them (and, upgraded, gives mana or
// criticals); a blessing lasts a number of the ally's attacks.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_looping_area_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/pull_hold.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/hero_projectile.h"
#include "engine/async/task.h"
#include "foundation/time_helper.h"

namespace emberwall {

class ForgeTwins : public MythicHeroBase {
  DESCRIBE(ForgeTwins, MythicHeroBase)
};

// The heroes on the board's usable cells other than `hero`: those a blessing may go to.
std::vector<HeroBase*> BoardAlliesOf(const HeroBase& hero);
// Up to `maxTargets` of the allies, the highest tier first, drawn at random within a tier.
std::vector<HeroBase*> BestAllies(std::vector<HeroBase*> allies, int maxTargets);

class ForgeTwinsNormalAttackData : public AbilityData {
 public:
  float chanceActive = 0;  // percent: an attack becomes a knock-back or a pull shot
  EffectDataList knockbackOptionEffects;
  EffectDataList pullOptionEffects;  // the pull shot's and its black hole's
  ember::Vec2 pullArea{0, 0};        // full width and height of the pull shot's burst and of the black hole
  float pullDuration = 0;            // seconds the black hole lasts; 0 or less: the pull shot's default
  float blackHoleDamagePercent = 0;  // the burst's and each tick's
  float blackHoleExplodeDamagePercent = 0;
  bool IsUnlock = false;  // the special shots exist
  DESCRIBE(ForgeTwinsNormalAttackData, AbilityData, chanceActive, knockbackOptionEffects, pullOptionEffects,
           pullArea, pullDuration, blackHoleDamagePercent, blackHoleExplodeDamagePercent, IsUnlock)
};

class ForgeTwinsNormalAttack : public HeroNormalAttackAbility {
 public:
  ForgeTwinsNormalAttackData forgeTwinsNomalData;
  bool isRegenMana = true;  // every shot it fires regenerates mana on its hit
  PoolEntry poolEntryPull;  // the pull shot; empty: the plain shot's

  void Setup(HeroBase* hero) override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // The plain shot (or, with the knock-back effects, the knock-back shot) at the target, no further than the
  // hero's attack range.
  void DoAttack(const EffectDataList& effects);
  void DoPullAoeAttack();
  // `target`, or the point at `attackRange` from `from` along the line to it.
  static ember::Vec2 ClampTargetInAttackRange(ember::Vec2 from, ember::Vec2 target, float attackRange);

  DESCRIBE(ForgeTwinsNormalAttack, HeroNormalAttackAbility, isRegenMana, poolEntryPull)
};

// The pull shot: on the first enemy it touches it strikes as a shot, bursts over its area and opens a black
// hole there.
class ForgeTwinsProjectile : public HeroProjectile {
 public:
  PoolEntry poolEntryBlackHole;
  float pullSpeedNear = 15;
  float pullSpeedFar = 5;
  float tickInterval = 0.5f;
  float defaultLifeTime = 3;  // seconds a black hole lasts when the record gives none

  void InitBlackHole(const EffectDataList& effects, float damagePercent, float damagePercentExplode);
  void SetupAoeData(ember::Vec2 area, float duration);
  void CheckHit() override;
  void ImpactWithEnemy(EnemyControllerBase* enemy) override;
  void ReturnToPool() override;
  float PullDuration() const { return _pullDuration; }

 private:
  void DealAoeDamage(ember::Vec2 centre);
  void SpawnBlackHole(ember::Vec2 centre);

  ember::Vec2 _pullArea{0, 0};
  float _pullDuration = 0;
  EffectDataList _effects;
  float _damagePercent = 0;
  float _damagePercentExplode = 0;

  DESCRIBE(ForgeTwinsProjectile, HeroProjectile, poolEntryBlackHole, pullSpeedNear, pullSpeedFar,
           tickInterval, defaultLifeTime)
};

// The black hole: "ult_start", then while "ult_loop" runs it drags the enemies of its ellipse to its centre
// and strikes them each tick (the first on its first active frame); at the end of its life it lets them go,
// bursts over those it still held and plays "ult_end".
class ForgeTwinsBlackHoleProjectile : public HeroLoopingAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "ult_start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "ult_loop";
  static constexpr const char* STR_ANIM_NAME_END = "ult_end";

  // At 100 % of the hero's final damage, never critical, as a skill.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroLoopingAreaDelivery::Init;
  void Setup(ember::Vec2 area, float tick, float life, float speedNear, float speedFar, float damage,
             float damageExplode);
  void Activate() override;
  void ReturnToPool() override;
  const KeptEnemies& AffectedEnemies() const { return _affectedEnemies.List(); }
  float LifeTime() const { return _ticks.life; }
  ember::Vec2 AreaActive() const { return areaActive; }

  ember::Vec2 drawnArea{4, 2.5f};  // the area its figure shows at scale 1

 protected:
  const char* ClipName(Clip clip) const override;
  void RegisterMoreClips() override;
  void OnStartComplete() override;
  bool ActFrame(float dt) override;

 private:
  void Explode(const std::vector<EnemyControllerBase*>& enemies);

  ember::Vec2 areaActive{0, 0};
  PullTicks _ticks;
  PullSpeeds speeds;
  float damagePercent = 0;
  float damagePercentExplode = 0;
  PullHold _affectedEnemies;

  DESCRIBE(ForgeTwinsBlackHoleProjectile, HeroLoopingAreaDelivery, drawnArea)
};

class ForgeOfFateData : public AbilityData {
 public:
  float cooldown = 0;
  float leftHandAtkSpdPercent = 0;
  float leftHandSkillCdPercent = 0;
  float rightHandAtkDmgPercent = 0;
  int rightHandMpPerHit = 0;
  int hitCount = 0;             // the ally's attacks a blessing lasts; 0: the rest of the run
  bool IsForgeOfFate = false;   // the left hand also refunds skill cooldown
  bool IsForgeOfFate1 = false;  // the right hand also gives mana on each hit
  DESCRIBE(ForgeOfFateData, AbilityData, cooldown, leftHandAtkSpdPercent, leftHandSkillCdPercent,
           rightHandAtkDmgPercent, rightHandMpPerHit, hitCount, IsForgeOfFate, IsForgeOfFate1)
};

// One hand's blessing on the best ally, chosen at random each cast: the left plays "skill", the right
// "skill2"; either also lays the left hand's.
class HeroAbilityForgeOfFate : public HeroSkillAbility {
 public:
  ForgeOfFateData data;

  void AssignAnimation() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  // A random one of the allies of the highest tier; the hero itself when it has none.
  HeroBase* GetBestAllyTarget() const;
  void ApplyLeftEffect(HeroBase& target);
  void ApplyRightEffect(HeroBase& target);
  int GetMpPerHit() const { return data.IsForgeOfFate1 ? data.rightHandMpPerHit : 0; }
  bool IsLeftHandCurrent() const { return _isLeftHandCurrent; }
  Guid ForgeOfFateLeftGuid() const;
  Guid ForgeOfFateRightGuid() const;

 private:
  bool _isLeftHandCurrent = false;

  DESCRIBE(HeroAbilityForgeOfFate, HeroSkillAbility)
};

class DualBlessingData : public AbilityData {
 public:
  float leftHandAtkSpdPercent = 0;
  float leftHandSkillCdPercent = 0;
  float rightHandAtkDmgPercent = 0;
  float rightHandCritPercent = 0;
  int rightHandMpPerHit = 0;
  int hitCount = 0;
  int numberTargets = 0;
  int numberUpgradeTargets = 0;
  bool IsDualBlessing = false;   // the left hand also refunds skill cooldown
  bool IsDualBlessing1 = false;  // the right hand also raises criticals; numberUpgradeTargets allies
  DESCRIBE(DualBlessingData, AbilityData, leftHandAtkSpdPercent, leftHandSkillCdPercent,
           rightHandAtkDmgPercent, rightHandCritPercent, rightHandMpPerHit, hitCount, numberTargets,
           numberUpgradeTargets, IsDualBlessing, IsDualBlessing1)
};

// Both hands' blessings on the best allies, one ally after another.
class HeroAbilityDualBlessing : public HeroUltAbility {
 public:
  DualBlessingData _data;
  float delayBetweenBuffs = 0.15f;  // seconds of game time

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  int GetNumberTargets() const;
  void ApplyLeftEffect(HeroBase& target);
  void ApplyRightEffect(HeroBase& target);
  Guid ForgeOfFateUltLeftGuid() const;
  Guid ForgeOfFateUltRightGuid() const;
  Guid ForgeOfFateUltCriticalGuid() const;

  DESCRIBE(HeroAbilityDualBlessing, HeroUltAbility, delayBetweenBuffs)

 private:
  ember::Task<void> BuffSequenceAsync();
};

}  // namespace emberwall
