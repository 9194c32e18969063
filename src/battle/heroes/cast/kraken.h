// Kraken, the Mythic terror of the deep: every attack raises a tentacle beside its target that lashes the
// ground there for a while, and by chance more tentacles rise at the battlefield's edges; its skill raises a
// crushing tentacle that slams twice; its ultimate raises a ring of tentacles from both edges of the field.
#pragma once

#include <vector>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/abilities/tentacle_delivery.h"
#include "battle/heroes/hero_base.h"

namespace emberwall {

struct MapRect;

class Kraken : public MythicHeroBase {
  DESCRIBE(Kraken, MythicHeroBase)
};

// A tentacle the normal attack or the skill raises beside its target.
class TentacledDelivery : public TentacleDelivery {
  DESCRIBE(TentacledDelivery, TentacleDelivery)
};

// A tentacle risen at an edge of the battlefield: it lashes as an ultimate and gives no mana.
class TentacleOverwhelmingDelivery : public TentacleDelivery {
 public:
  TentacleOverwhelmingDelivery();
  DESCRIBE(TentacleOverwhelmingDelivery, TentacleDelivery)
};

// Where the tentacles of one rise at the battlefield's edges stand: the left and right groups take turns,
// each tentacle of a group one step further in, and half of them at random on the mirrored side.
struct EdgeTentacleSpot {
  float x = 0;
  bool mirrored = false;
};
std::vector<EdgeTentacleSpot> EdgeTentacleSpots(int count, int id, const MapRect& bounds);

class KrakenNormalAttackData : public AbilityData {
 public:
  float ChanceActive = 0;         // percent: the extra edge tentacles rise
  float ChanceActiveUpgrade = 0;  // percent, while an edge tentacle lives and IsUnlockUltil is set
  int DamagePercent = 0;          // the tentacle beside the target
  bool IsUnlockSkill = false;     // the edge tentacles exist
  bool IsUnlockUltil = false;     // edge tentacles raised while one lives poison
  int NumberOfTentacles = 0;      // edge tentacles per proc
  float Interval = 0;             // seconds between two slams of one tentacle
  float LifeTime = 0;             // seconds
  float DamagePercentUnlock = 0;  // the edge tentacles
  float OffsetX = 0;
  EffectDataList effectDataList;
  DESCRIBE(KrakenNormalAttackData, AbilityData, ChanceActive, ChanceActiveUpgrade, DamagePercent,
           IsUnlockSkill, IsUnlockUltil, NumberOfTentacles, Interval, LifeTime, DamagePercentUnlock, OffsetX,
           effectDataList)
};

class KrakenNormalAttack : public HeroNormalAttackAbility {
 public:
  static constexpr float MARGIN_X = 1.5f;  // the beside-target tentacle stays this far inside the sides

  PoolEntry poolEntrySkill;  // the edge tentacle
  KrakenNormalAttackData data;

  void Setup(HeroBase* hero) override;
  void Activate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  // Raises the edge tentacles of one proc.
  void TentacleOverwhelming();
  // An edge tentacle of this attack still lives.
  bool HasAliveTentacle() const;
  // The chance Activate rolls against.
  float GetChangeActive() const;
  bool IsUnlockUlt() const { return data.IsUnlockUltil && HasAliveTentacle(); }
  bool IsActiveSkill() const { return _isActiveSkill; }

 private:
  bool _isActiveSkill = false;
  int _id = 0;
  std::vector<ember::Ref<TentacleOverwhelmingDelivery>> _tentacles;

  DESCRIBE(KrakenNormalAttack, HeroNormalAttackAbility, poolEntrySkill)
};

class TentacleCrushingData : public AbilityData {
 public:
  float cooldown = 0;
  float damagePercent = 0;
  float interval = 0;
  float lifeTime = 0;
  bool isEffectActive = false;  // the tentacle applies the skill's effects
  bool isUnlock = false;
  DESCRIBE(TentacleCrushingData, AbilityData, cooldown, damagePercent, interval, lifeTime, isEffectActive,
           isUnlock)
};

class HeroAbilityTentacleCrushing : public HeroSkillAbility {
 public:
  static constexpr float MARGIN_X = 2;

  TentacleCrushingData _data;
  EffectDataList _effectDataList;  // the template's: what the crushing tentacle applies once unlocked

  void Setup(HeroBase* hero) override;
  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;

  DESCRIBE(HeroAbilityTentacleCrushing, HeroSkillAbility, _effectDataList)
};

class TentacleOverwhelmingData : public AbilityData {
 public:
  int numberOfTentacles = 0;
  float interval = 0;  // seconds
  float lifeTime = 0;  // seconds
  float damagePercent = 0;
  DESCRIBE(TentacleOverwhelmingData, AbilityData, numberOfTentacles, interval, lifeTime, damagePercent)
};

class HeroAbilityTentacleOverwhelming : public HeroUltAbility {
 public:
  TentacleOverwhelmingData _data;

  bool CanActivate() override;
  void OnActivate() override;
  void ListRecords(KeptRecords& records) override;
  void TentacleOverwhelming();
  int Id() const { return _id; }

 protected:
  // Each Kraken on the field takes an id of its own while it stands there.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _id = 0;
  static std::vector<int> _disabledIds;
  static int _nextId;

  DESCRIBE(HeroAbilityTentacleOverwhelming, HeroUltAbility)
};

}  // namespace emberwall
