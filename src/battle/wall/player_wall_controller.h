// The fortress wall that the player defends: one per battlefield. It keeps its hit points and their
// maximum, takes the enemies' and the run rules' hits through the live damage multipliers of its ability
// controller, runs the wall-health rules of the run on each hit, and hands the loss to the level when it
// falls. Its hit points are observable: the bar, the text and the talent watchers follow every change
// synchronously, inside the call that made it.
#pragma once

#include <string>
#include <vector>

#include "battle/combat/alive_object.h"
#include "config/shared_enums.h"
#include "engine/anim/tween.h"
#include "engine/core/property.h"
#include "foundation/game_enums.h"

namespace ember::scene {
class SpriteRenderer;
}

namespace emberwall {

class PlayerWallAbilityController;
class PlayerWallAnimationController;
class EnemyBasicStatGlobalDataConfig;
struct DamageInfo;

class PlayerWallController : public AliveObject {
 public:
  ember::Property<BigNumber> currentWallHp;
  ember::Property<BigNumber> maxWallHp;
  ember::Ref<PlayerWallAnimationController> animationController;  // optional
  ember::Ref<PlayerWallAbilityController> abilityController;
  ember::Ref<ember::Node> tfPreDefinedPoint;  // the hit line
  ember::Ref<ember::Node> tfCenterPoint;
  ember::Ref<ember::Node> goBarrier;  // optional: the barrier, shown once the run starts
  float preDefinedY = 0;
  std::vector<ember::Ref<ember::scene::SpriteRenderer>> sprWall;  // the parts, left to right
  float partWidth = 3;  // world width of one part, centred on its node
  // Sprites ("atlas:id") the parts show as the wall cracks: below 75 %, 50 % and 25 % of its hit points.
  std::vector<std::string> crackedSprites;
  float artifactIncreasePercent = 0;
  float artifactReductionPercent = 0;
  ember::Color healColor{0.4f, 1, 0.4f, 1};
  ember::Color damageColor{1, 0.4f, 0.4f, 1};
  EnemyType enemyType = EnemyType::Normal;  // the kind of the enemy that dealt the last hit

  // Once per run: the base maximum (the table's wall hit points plus the Durability talent), the hit line,
  // the artifact multipliers, a full wall, then the ability controller and the mode's wall sprites.
  void OnInit(EGamePlayMode mode);

  // Sets the current hit points, then the maximum, to `hp`.
  void SetMaxHp(BigNumber hp) override;
  BigNumber GetMaxHp() const override { return maxWallHp.Value(); }
  BigNumber MaxHp() const { return maxWallHp.Value(); }
  BigNumber BaseMaxHp() const { return _baseMaxHp; }
  // Raises the base maximum as well, so that later recalculations keep a raise of the maximum.
  void RaiseBaseMaxHpPercent(float percent);
  // The maximum from the run's wall max-HP rules, from the base maximum.
  void RecalculateMaxHpWithModifiers(bool keepRatio);
  // The maximum from the blood path's wall stat, from the base maximum. The current hit points keep their
  // share of the maximum, or fill the wall, or stay as they are; never above the new maximum.
  void RecalculateMaxHp(bool fillFull, bool keepCurrentRatio);
  // The same from the present maximum, for trying a stat by hand.
  void SetMaxHp(bool fillFull, bool keepCurrentRatio);
  // The kind of an attacker for the damage text: an enemy's row's kind, Normal for anything else.
  static EnemyType GetTypeEnemy(const ember::Object* attacker);
  static const EnemyBasicStatGlobalDataConfig* StatGlobal();

  void TakeDamage(DamageInfo info) override;
  void TakeDamage(BigNumber damage, bool isCritical) override;
  ember::Vec2 GetHitPosition(const DamageInfo& info) const override;
  ember::Vec2 CenterPoint() const;
  int GetWallPart(ember::Vec2 position) const;
  // Where an enemy aims: a random x on a random part, on the hit line.
  ember::Vec2 GetRandomHitPosition(int& wallPartIndex) const;

  BigNumber GetCurrentHpPercent() const override;
  bool HasDead() const override { return currentWallHp.Value() <= BigNumber(); }
  bool IsCurrentHpOver(float percent) const { return Ratio() > percent / 100; }
  bool IsCurrentHpUnderOrEqual(float percent) const { return percent / 100 >= Ratio(); }
  bool IsCurrentHpEqual(float percent) const;
  void UpdateHp() override;
  // Pops the hit-point text and tints it by whether the ratio rose (heal) or not (damage).
  void AnimateHpText(float ratio);
  ember::Color HpTextColor() const { return _targetColor; }
  // 0 while whole, then 1 to 3 as the wall cracks.
  int CrackStage() const { return crack_stage_; }
  void Dead() override;
  // Times the wall fell in this run.
  int Falls() const { return falls_; }

  // For trying the wall by hand: a plain hit of 100 at its centre, a heal of 10 %, a shield of 3 s.
  void TestDamage100();
  void TestHeal10Percent();
  void TestShield3Seconds();

  static void DescribeMore(ember::TypeInfo& info);

 private:
  float Ratio() const;
  BigNumber Multiplied(BigNumber damage) const;
  bool IgnoresHits() const;
  void LoseHp(const BigNumber& final_damage);
  void PlayAudioTakeDamage();
  void SetupWallSprite(EGamePlayMode mode);
  void RecalculateFrom(const BigNumber& newMax, bool fillFull, bool keepCurrentRatio);
  void ShowCracks(float ratio);

  BigNumber _baseMaxHp;
  ember::Tween _hpTextTw;
  ember::Color _targetColor{1, 1, 1, 1};
  float _lastHpRatio = 1;
  std::vector<std::string> whole_sprites_;  // each part's sprite of the mode, "atlas:id"
  int crack_stage_ = 0;
  int falls_ = 0;

  DESCRIBE(PlayerWallController, AliveObject, partWidth, crackedSprites, preDefinedY, artifactIncreasePercent,
           artifactReductionPercent, healColor, damageColor)
};

// The current level's wall, or null outside a level.
PlayerWallController* CurrentLevelWall();
// The current level's wall abilities, or null outside a level.
PlayerWallAbilityController* CurrentWallAbilities();
// Heals the current level's wall by `percentPerSecond` percent of its maximum once a second, `seconds` times
// (the first at once), for as long as the level lasts: leaving it stops the heals and the wait between them.
void RestoreCurrentWallHpOverTime(float percentPerSecond, int seconds);

}  // namespace emberwall
