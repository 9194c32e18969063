// Glacier Spirit, the Legend ice wolf: its claws now and then fire a piercing shard, its skill lays a field
// of ice on the battlefield's field point that slows the walk and the blows of every enemy inside, and its
// ultimate shuts the fortress wall in ice: invulnerable for a while and, once upgraded, healing.
#pragma once

#include <memory>
#include <vector>

#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_looping_area_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

class ModifyStatData;

class GlacierSpirit : public HeroRangeBase {
  DESCRIBE(GlacierSpirit, HeroRangeBase)
};

// The three records of this hero take their flags from the added record: an upgrade row repeats them.
class GlacierSpiritNormalAttackData : public AbilityData {
 public:
  bool hasPassive = false;
  float chanceActive = 0;  // percent: the attack is a piercing shard
  EffectDataList effectDataList;
  DESCRIBE(GlacierSpiritNormalAttackData, AbilityData, hasPassive, chanceActive, effectDataList)
  UPGRADE_OVERWRITES(hasPassive)
};

class GlacierSpiritNormalAttack : public HeroNormalAttackAbility {
 public:
  PoolEntry poolEntrySkill;  // the piercing shard
  GlacierSpiritNormalAttackData glacierSpiritNormalAttackData;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActiveSkill() const { return _isActiveSkill; }

  DESCRIBE(GlacierSpiritNormalAttack, HeroNormalAttackAbility, poolEntrySkill)

 private:
  bool _isActiveSkill = false;
};

class IceFieldsData : public AbilityData {
 public:
  float cooldown = 0;
  float lifeTime = 0;
  float slowAttackPercentage = 0;
  float slowMovePercentage = 0;
  bool hasPassive = false;  // the upgraded field
  float aoeScale = 0;       // fraction: an enemy is released only outside areaActive x (1 + aoeScale)
  DESCRIBE(IceFieldsData, AbilityData, cooldown, lifeTime, slowAttackPercentage, slowMovePercentage,
           hasPassive, aoeScale)
  UPGRADE_OVERWRITES(hasPassive, aoeScale)
};

class HeroAbilityIceFields : public HeroSkillAbility {
 public:
  IceFieldsData iceFieldsData;
  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  DESCRIBE(HeroAbilityIceFields, HeroSkillAbility)
};

class IceFieldsDelivery : public HeroLoopingAreaDelivery {
 public:
  static constexpr const char* STR_ANIM_NAME_START2 = "start2";
  static constexpr const char* STR_ANIM_NAME_LOOP2 = "loop2";
  static constexpr const char* STR_ANIM_NAME_END2 = "end2";
  static constexpr const char* STR_BUFF_ATK_SPD = "ats";
  static constexpr const char* STR_BUFF_MOV_SPD = "ms";

  ember::Vec2 areaActive{6, 3};  // full size of the rectangle an enemy enters by

  // The field deals no damage: its dealer stands at 100 % only for the frame's sake.
  void Init(HeroBase* hero, const EffectDataList& effectDataList) override;
  using HeroLoopingAreaDelivery::Init;
  void Setup(const IceFieldsData& data);
  void Activate() override;
  void ReturnToPool() override;
  ember::Vec2 CurrentArea() const { return _currentArea; }
  const KeptEnemies& AffectedEnemies() const { return _affectedEnemies.List(); }

 protected:
  const char* ClipName(Clip clip) const override;
  void RegisterMoreClips() override;
  void OnStartComplete() override;
  bool ActFrame(float dt) override;

 private:
  void ImpactWithEnemy(EnemyControllerBase& enemy);
  void RemoveImpactFromEnemy(EnemyControllerBase& enemy);

  float _lifeTime = 0;
  std::shared_ptr<ModifyStatData> _modifyMoveSpeed, _modifyAttackSpeed;
  HeldEnemies _affectedEnemies;
  float _cooldownTimeLife = 0;  // seconds since the loop began
  ember::Vec2 _currentArea{0, 0};
  bool _hasPassive = false;

  DESCRIBE(IceFieldsDelivery, HeroLoopingAreaDelivery, areaActive)
};

class IcyFortressData : public AbilityData {
 public:
  float lifeTime = 0;  // seconds the wall cannot be hurt
  bool hasPassive = false;
  float lifePercentageRecovery = 0;  // percent of the wall healed in all
  int recoveryTime = 0;              // seconds the heal is spread over
  DESCRIBE(IcyFortressData, AbilityData, lifeTime, hasPassive, lifePercentageRecovery, recoveryTime)
  UPGRADE_OVERWRITES(hasPassive)
};

class HeroAbilityIcyFortress : public HeroUltAbility {
 public:
  IcyFortressData icyFortressData;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  DESCRIBE(HeroAbilityIcyFortress, HeroUltAbility)
};

// The ice over the wall: the wall cannot be hurt while it lasts and, upgraded, heals over a few seconds.
class IcyFortressDelivery : public HeroLoopingAreaDelivery {
 public:
  void SetData(float lifeTime, float lifeRecovery, int recoveryTime, bool hasPassive);
  void Activate() override;

 protected:
  bool ActFrame(float dt) override;

 private:
  void HealPassive();

  float _lifeTime = 0;
  float _cooldownTimeLife = 0;
  float _lifeRecovery = 0;
  int _recoveryTime = 0;
  bool _hasPassive = false;

  DESCRIBE(IcyFortressDelivery, HeroLoopingAreaDelivery)
};

}  // namespace emberwall
