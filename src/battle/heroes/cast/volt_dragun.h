// Volt Dragun, the Mythic thunder gunner: his attack is an aimed shot that now and then turns into a burst
// sprayed upward; Power Shot fires a burst on its cooldown, ending in a piercing shot once upgraded; Arcane
// Blast calls two copies of him into his cell for a while, all three firing weakened and without mana.
#pragma once

#include <memory>

#include "battle/heroes/abilities/hero_copies.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_base.h"
#include "battle/projectiles/piercing_hero_projectile.h"
#include "engine/async/task.h"

namespace emberwall {

class VoltDragun : public MythicHeroBase {
  DESCRIBE(VoltDragun, MythicHeroBase)
};

class DragunNormalAttackData : public AbilityData {
 public:
  float chance = 0;  // percent: the attack is a burst
  int minShot = 0;
  int maxShot = 0;
  DESCRIBE(DragunNormalAttackData, AbilityData, chance, minShot, maxShot)
};

// A start, a loop played once per shot, and an end: the normal attack's and Power Shot's clips. Each fires
// on its loop's one event.
struct BurstClips {
  const char* start;
  const char* loop;
  const char* end;
};

class DragunNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr BurstClips kClips{"attack_start", "attack_loop", "attack_end"};
  static constexpr float kBurstConeDeg = 8;

  DragunNormalAttackData dragunNormalAttackData;
  bool isRegenMana = true;
  bool isAlwaysMaximumShot = false;

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  void ChangeManaRegenState(bool regen) { isRegenMana = regen; }
  void SetAlwaysMaximumShot(bool always) { isAlwaysMaximumShot = always; }
  bool IsBurst() const { return _isActiveSkill; }
  int ShotsLeft() const { return _numberOfShot; }

  // The start clip and each loop have ended.
  void OnStartComplete();
  void OnLoopComplete();

 private:
  bool _isActiveSkill = false;
  int _numberOfShot = 0;

  DESCRIBE(DragunNormalAttack, HeroNormalAttackAbility)
};

class PowerShotData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercentage = 0;  // the piercing shot
  int minShot = 0;
  int maxShot = 0;
  bool isUpgrade = false;  // one shot more, the last piercing
  DESCRIBE(PowerShotData, AbilityData, cooldown, damagePercentage, minShot, maxShot, isUpgrade)
  UPGRADE_OVERWRITES(damagePercentage)
};

class HeroAbilityPowerShot : public HeroSkillAbility {
 public:
  static constexpr BurstClips kClips{"skill_start", "skill_loop", "skill_end"};
  static constexpr float kBurstConeDeg = 8;
  static constexpr float kPiercingConeDeg = 5;

  PowerShotData powerShotData;
  float flySpeed = 0;        // world units a second
  float lifeTime = 0;        // seconds
  PoolEntry poolEntrySkill;  // the piercing shot
  bool isRegenMana = true;
  bool isAlwaysMaximumShot = false;

  void Setup(HeroBase* hero) override;
  void AssignAnimation() override;
  bool CanActivate() override { return HeroSkillAbility::CanActivate(); }
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  bool PlaysAnimation(const std::string& animName) const override;
  void ChangeManaRegenState(bool regen) { isRegenMana = regen; }
  void SetAlwaysMaximumShot(bool always) { isAlwaysMaximumShot = always; }
  float ScaleTime() const;
  int ShotsLeft() const { return _numberOfShot; }

  // The start clip and each loop have ended.
  void OnStartComplete();
  void OnLoopComplete();

 private:
  ember::Vec2 Muzzle() const;

  int _numberOfShot = 0;

  DESCRIBE(HeroAbilityPowerShot, HeroSkillAbility, flySpeed, lifeTime, poolEntrySkill)
};

class ArcaneBlastData : public AbilityData {
 public:
  int cloneNumber = 0;
  float damagePercentage = 0;  // percent the hero and his copies lose while it lasts
  float duration = 0;          // seconds
  bool hasPassive1 = false;    // everyone is held in the ultimate's clip each time it plays
  bool hasPassive2 = false;    // from then on, bursts always have their most shots
  DESCRIBE(ArcaneBlastData, AbilityData, cloneNumber, damagePercentage, duration, hasPassive1, hasPassive2)
};

class HeroAbilityArcaneBlast : public HeroUltAbility {
 public:
  static constexpr const char* STR_ULT_EVENT = "move_end";
  static constexpr const char* STR_NORMAL_ATTACK = "NormalAttack";
  static constexpr const char* STR_COOLDOWN_ABILITY = "PowerShot";
  static constexpr const char* STR_ULT_ABILITY = "ArcaneBlast";

  ArcaneBlastData data;
  ember::Vec2 localPosCenter{0, 0.2f};
  ember::Vec2 localPosLeft{-0.4f, -0.4f};
  ember::Vec2 localPosRight{0.4f, -0.4f};
  float formationMoveDuration = 0.25f;  // seconds
  float delayBeforeMove = 0.25f;        // seconds

  HeroAbilityArcaneBlast();
  void Setup(HeroBase* hero) override;
  // Only the mana test: the copies may still be on the cell.
  bool CanActivate() override;
  void Activate() override;
  void ListRecords(KeptRecords& records) override;
  bool IsActive() const { return _isActive; }
  bool IsClone() const { return _isClone; }
  const HeroCopies& Copies() const { return _copies; }

  DESCRIBE(HeroAbilityArcaneBlast, HeroUltAbility, localPosCenter, localPosLeft, localPosRight,
           formationMoveDuration, delayBeforeMove)

 protected:
  void OnDestroy() override;

 private:
  ember::Task<void> UltimateAsync();
  // Everyone plays the ultimate's clip (the hero with its overlay).
  void PlayUltOnEveryone();
  // The three walk to their places about where he stood, or back to it.
  void MoveFormation(bool spread);
  // Weakened, without mana, and with the passive always at their most shots; or back to normal.
  void Weaken(HeroBase& hero);
  void Restore(HeroBase& hero);
  std::vector<HeroBase*> Everyone() const;

  bool _isActive = false;
  bool _isClone = false;
  HeroCopies _copies;
  ember::Vec2 _home{0, 0};  // where he stood in his cell when it began
};

// The piercing shot: it strikes each enemy it passes once, at most one new one a frame, until its life or
// flight ends.
class PowerShotDelivery : public PiercingHeroProjectile {
 public:
  PowerShotDelivery() { manaOnFirstHit = true; }
  DESCRIBE(PowerShotDelivery, PiercingHeroProjectile)
};

}  // namespace emberwall
