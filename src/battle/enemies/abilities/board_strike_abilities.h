// Board strikes: a cooldown skill that lobs a shot over the wall onto a cell of the hero board, whose heroes
// are frozen or stunned when it lands. The kobold miner hurls a lump of frost ore at a random cell of its
// row (Frozen, 3 s); the slinger's stone and the wyrm's fireball fly at the cell of the row nearest them and
// hit the wall on the way (Stunned, 2 s). The aimed cell shows its warning while the shot flies.
#pragma once

#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/heroes/hero_status_applier.h"

namespace emberwall {

class CharacterGroup;
class CharacterGroupGrid;

class BoardStrikeAbility : public EnemySkillAbility, public IEnemyProjectileArriveHandler {
 public:
  int targetRow = 0;  // board row, 0 to 2
  bool ignoreLocked = true;

  void Setup(EnemyControllerBase* enemy) override;
  // Normal attacks wait for the throw; the body plays its attack.
  void OnStartAbility() override;
  void OnActivate() override;
  void OnUpdate() override;
  void ClearAbility() override;
  EnemyProjectile* SpawnProjectileToTarget(int damage, ember::Vec2 launch, ember::Vec2 target, float flySpeed,
                                           float lifeTime, float arcHeight);
  void OnProjectileArrived(EnemyProjectile& projectile, int groupId) override;

 protected:
  void OnDisable() override;
  // The cell to aim at from `launch`, or null.
  virtual CharacterGroup* ChooseTarget(ember::Vec2 launch) = 0;
  virtual int ProjectileDamage() const { return 0; }
  virtual bool CanDamageWall() const { return false; }
  virtual EHeroStatus StatusOnArrival() const = 0;
  virtual float StatusSeconds() const = 0;
  bool Usable(const CharacterGroup* cell) const;
  void ShowWarning(CharacterGroup& cell, float seconds);
  void HideWarning();

  ember::Ref<CharacterGroupGrid> _grid;
  ember::Ref<CharacterGroup> _warnedCell;
  float _warningTime = 0;  // seconds the warning still shows

  DESCRIBE(BoardStrikeAbility, EnemySkillAbility, targetRow, ignoreLocked)
};

// Frost ore at a random usable cell of the row.
class MinerSkillAbility : public BoardStrikeAbility {
 public:
  // Up to n draws with repetition over the row's n cells; the first usable one.
  CharacterGroup* GetRandomGroupInRow_NoAlloc(int row, bool skipLocked) const;

 protected:
  CharacterGroup* ChooseTarget(ember::Vec2 launch) override;
  EHeroStatus StatusOnArrival() const override { return EHeroStatus::Frozen; }
  float StatusSeconds() const override { return 3; }

  DESCRIBE(MinerSkillAbility, BoardStrikeAbility)
};

// A heavy shot at the usable cell of the row nearest in x to the launch point (the lower column on a tie),
// carrying DamagePercent (100) of the final damage, rounded up, into the wall.
class DwaftSkillAbility : public BoardStrikeAbility {
 public:
  CharacterGroup* GetStraightGroupInRow(int row, bool skipLocked, float launchX) const;

 protected:
  CharacterGroup* ChooseTarget(ember::Vec2 launch) override;
  int ProjectileDamage() const override;
  bool CanDamageWall() const override { return true; }
  EHeroStatus StatusOnArrival() const override { return EHeroStatus::Stunned; }
  float StatusSeconds() const override { return 2; }

  DESCRIBE(DwaftSkillAbility, BoardStrikeAbility)
};

}  // namespace emberwall
