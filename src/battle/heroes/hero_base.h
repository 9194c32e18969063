// One hero standing on the board during a run. The roster builds it from the template "Hero/" + id and
// initialises it with the player's level and star of that hero; from then on it fights on its own through
// the components of its template: stats (HeroBasicStatModifier), abilities (HeroAbilityCaster), animation
// (HeroAnimationController), statuses (HeroStatusApplier), unlocks (HeroAbilityUnlockChecker) and sounds
// (HeroAudioGetter).
//
// Its main target is the enemy every ability aims at: kept while it lives, at any distance; otherwise the
// nearest live enemy within the final attack range, measured between pivots from the hero's cell. The hero
// drops it when it is slain, and every `timeResetTarget` seconds of game time once no cast is under way, so
// that it re-evaluates the nearest enemy. A kept enemy is compared by its life count, since enemies are
// pooled and a Ref stays true while the copy serves a later life.
//
// Board walks step one fixed step's length (0.2 units) every frame, whatever the game speed or a pause.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/character_base.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"

namespace ember {
class CancellationSource;
class Collider;
}  // namespace ember

namespace emberwall {

class EnemyControllerBase;
class HeroAbilityCaster;
class HeroAbilityUnlockChecker;
class HeroAnimationController;
class HeroAudioGetter;
class HeroBasicStatModifier;
class HeroStatusApplier;
class MoveComponent;
struct HeroBasicStatDataConfig;

class HeroBase : public CharacterBase {
 public:
  // The walk speed of every hero between board points, world units a second.
  static constexpr float kBoardMoveSpeed = 10;
  // A walk ends closer than this to its point.
  static constexpr float kArriveDistance = 0.05f;

  HeroBase();
  ~HeroBase() override;

  // ---- Template fields
  std::string id;  // keys the stat row, the save entry and the rig scale
  ember::Ref<MoveComponent> moveComponent;
  ember::Ref<HeroAnimationController> animationController;
  ember::Ref<HeroBasicStatModifier> basicStatModifier;
  ember::Ref<HeroAbilityCaster> abilityCaster;
  ember::Ref<HeroAbilityUnlockChecker> abilityUnlockChecker;
  ember::Ref<HeroAudioGetter> audioGetter;
  ember::Ref<HeroStatusApplier> statusApplier;
  float timeResetTarget = 3;  // seconds of game time between target re-evaluations
  // The roster's number for heroes of one template (all copies of a cell share it); -1 until set.
  int InstanceId = -1;
  int IndexInData = 0;
  void SetInstanceId(int instance_id) { InstanceId = instance_id; }

  // ---- Initialisation: level and star from the player's collection, or as given; then stats, statuses,
  // abilities, unlocks, animation, sounds and the run events, in that order. An id without a stat row is an
  // error naming the template.
  virtual void OnInit(const std::string& heroId);
  virtual void CustomInit(const std::string& heroId, int heroLevel, int heroStar);

  // ---- Targeting
  virtual EnemyControllerBase* GetMainTarget();
  void ResetTargets();
  // The kept target without a search (null once it died or serves another life).
  EnemyControllerBase* MainTarget() const;
  void StartResetTargetLoop();
  // Into `found`: the colliders whose bounds meet the square of the final attack range around the hero
  // (none without stats or an engine). The road of a target search.
  void QueryAttackSquare(std::vector<ember::Ref<ember::Collider>>& found) const;

  // ---- Walking and state
  void MoveToPos(ember::Vec2 position);
  void EnableMove(bool enable);
  void Disable(bool disable) { _isBeingDisabled = disable; }
  bool IsBeingDisabled() const { return _isBeingDisabled; }
  bool IsMoving() const { return _isMoving; }
  ember::Vec2 PosToMove() const { return _posToMove; }
  // Idle, no active ability, abilities blocked: the end of a level.
  void ChangeToStaticState();
  // Clears the caster's end-of-game flag (a combat block ended).
  void ChangeToAttackState();

  // ---- Queries
  const std::string& Id() const { return id; }
  int Level() const { return level; }
  int Star() const { return star; }
  int OrderLayer() const { return orderLayer; }
  void SetOrderLayer(int layer) { orderLayer = layer; }
  int CharacterGroupId() const { return characterGroupId; }
  void SetCharacterGroupId(int group_id) { characterGroupId = group_id; }
  HeroAnimationController* AnimationController() const;
  HeroBasicStatModifier* StatModifier() const;
  HeroAbilityCaster* AbilityCaster() const;
  HeroAbilityUnlockChecker* AbilityUnlockChecker() const;
  HeroAudioGetter* AudioGetter() const;
  HeroStatusApplier* StatusApplier() const;
  MoveComponent* MoveComp() const;
  const HeroBasicStatDataConfig* StatRow() const;
  HeroTier GetTier() const;
  bool IsTier(HeroTier tier) const { return GetTier() == tier; }
  bool IsElementType(ElementType element) const;
  ElementType GetElementType() const override;
  bool IsInitialised() const { return initialised_; }

  // ---- Run events
  void HandleEventLevelCompleted(const std::any& payload);
  void HandleEventGameEnded(const std::any& payload);
  void HandleEventEnemyDead(const std::any& payload);

  // Switches the hero off.
  void Dead() override;
  float FinalCriticalDamageMul() const override;
  bool IsHero() const override { return true; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // Takes the components of its own node for the references a template left unset, and the node's name
  // for an unset id.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  // One step of the board walk: a fixed step's length every frame, whatever the game speed.
  void Move();

  int level = 1;
  int star = 0;
  int orderLayer = 0;
  int characterGroupId = -1;
  ember::Ref<EnemyControllerBase> mainTarget;
  std::uint32_t mainTargetLife = 0;  // the target's life count when it was chosen
  ember::Vec2 _posToMove{0, 0};
  bool _isMoving = false;
  bool _isBeingDisabled = false;
  std::unique_ptr<ember::CancellationSource> _resetTargetCts;

 private:
  void CommonInit(const std::string& heroId);
  void ListenRunEvents();
  void StopListeningRunEvents();
  ember::Task<void> ResetTargetLoop();

  const HeroBasicStatDataConfig* row_ = nullptr;
  bool initialised_ = false;
  EventDispatcher::Handle level_completed_listener_, game_ended_listener_, enemy_slain_listener_;

  DESCRIBE(HeroBase, CharacterBase, id, timeResetTarget, InstanceId)
};

// Class markers of templates: a melee or ranged hero without behaviour of its own.
class HeroMeleeBase : public HeroBase {
  DESCRIBE(HeroMeleeBase, HeroBase)
};
class HeroRangeBase : public HeroBase {
  DESCRIBE(HeroRangeBase, HeroBase)
};

// A mythic hero: the in-run special-option button calls ActiveSpecialAbility on it.
class MythicHeroBase : public HeroBase {
 public:
  virtual void ActiveSpecialAbility() {}
  DESCRIBE(MythicHeroBase, HeroBase)
};

}  // namespace emberwall
