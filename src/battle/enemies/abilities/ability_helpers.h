// Small steps that several enemy abilities share: playing a named clip on the owner's body, stunning or
// freezing the heroes of a board cell, finding the enemies in an ability's area, and choosing the side of a
// sidestep across the lane.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/ability_caster.h"
#include "battle/heroes/hero_status_applier.h"
#include "config/audio_global_data_config.h"
#include "engine/anim/tween.h"
#include "engine/core/event.h"

namespace emberwall {

class ActiveAbilityBase;
class EnemyActiveAbilityBase;
class ModifyStatData;
class CharacterGroup;
class CharacterGroupGrid;
class EnemyControllerBase;
class Shape2D;

// Once or looping, at speed 1 on track 0; nothing without a body.
// The owner's final damage after its stat records (0 without stats).
float FinalDamageOf(const EnemyControllerBase* owner);

void PlayOwnerAnimation(EnemyControllerBase* owner, const std::string& name, bool loop = false);
// The run's board grid; null outside a run.
CharacterGroupGrid* BoardGrid();
// Every hero of the cell that has a status applier gets the status for `seconds`.
void ApplyStatusToHeroesOf(const CharacterGroup& cell, EHeroStatus status, float seconds);
// Every hero of the board row's cells is stunned for `seconds`; nothing outside a run.
void StunBoardRow(int row, float seconds);
// The shared armour record on the enemy, or off it again, with its armour recomputed.
void AddArmourRecord(EnemyControllerBase& enemy, const std::shared_ptr<ModifyStatData>& record);
void RemoveArmourRecord(EnemyControllerBase& enemy, const ModifyStatData& record);

// The enemy's sound of that kind, a random clip of its set; nothing without one.
void PlayOwnerSound(const EnemyControllerBase* owner, ECharacterAudioType type);

// The random pick of board cells: candidate and picked cell ids in arrays sized once, so that a cast
// allocates nothing.
class BoardPick {
 public:
  // One slot a cell of the run's board, or `fallback` slots without a board.
  void Size(int fallback);
  // The ids of the slot manager's cells in order, locked ones left out when `ignoreLocked`; empty cells
  // count. Stops when the array is full.
  int BuildCandidates(bool ignoreLocked);
  // Shuffles the first `count` candidates and keeps the first min(need, count) of them as the pick; 0 when
  // either is below 1.
  int PickK(int need, int count);
  int Picked(int index) const { return picked_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<int> candidates_, picked_;
};

// One subscription of an ability to its caster's per-normal-attack hook: binding again replaces it, so a
// pooled ability set up at every spawn still counts each attack once.
class PerAttackHook {
 public:
  template <typename Owner>
  void Bind(AbilityCaster* caster, Owner& owner, void (Owner::*method)()) {
    Unbind();
    if (!caster) return;
    caster_ = caster;
    id_ = caster->onPerNormalAttack.Add(owner, method);
  }
  void Unbind() {
    if (caster_ && id_) caster_->onPerNormalAttack.Remove(id_);
    caster_ = nullptr;
    id_ = {};
  }

 private:
  ember::Ref<AbilityCaster> caster_;
  ember::ListenerId id_;
};

// An ability's area is its runtime shape at the ability's node; an enemy stands in it when its hit circle
// meets the shape.
bool EnemyMeetsShape(const EnemyControllerBase& enemy, const Shape2D& shape);
// Every present, living enemy in the ability's area, its caster included, in the battlefield space's order;
// none without a space or an area.
std::vector<EnemyControllerBase*> EnemiesInArea(ActiveAbilityBase& ability);
// Calls `visit` for each living enemy in the ability's area until it answers false.
void ForEachEnemyInArea(ActiveAbilityBase& ability, const std::function<bool(EnemyControllerBase&)>& visit);
// Whether the enemy still stands in the ability's area (false without an area).
bool IsInArea(ActiveAbilityBase& ability, const EnemyControllerBase& enemy);
// The area's look, scaled to the area's Width and Height.
void ScaleToArea(ember::Node* fx, const ActiveAbilityBase& ability);

// One watch on an enemy's current hit points: `check` runs with the present value at once, then at every
// change, until the watch is dropped or watches again.
class HpWatch {
 public:
  void Watch(EnemyControllerBase& enemy, std::function<void()> check);
  void Drop() { token_.reset(); }
  bool Armed() const { return token_ != nullptr; }

 private:
  std::shared_ptr<int> token_;  // owns the listener
};
// Whether the enemy's hit points are at or below `percent` of its maximum.
bool HpAtOrBelowPercent(const EnemyControllerBase& enemy, float percent);

// The enemies an area's effect is on, each with the life it began in: a pooled enemy serving a later life
// is not the one that was affected, and its effect went with that life. Asked for every enemy in the area
// every frame, so the question is answered from an index ordered by place, not by walking the list.
class AffectedEnemies {
 public:
  bool Contains(const EnemyControllerBase& enemy) const;
  // What Contains says of the enemy a collider belongs to, told from the collider's id alone (false for a
  // collider it does not know): a look over an area passes the held crowd by without fetching a collider.
  bool HoldsOwnerOf(ember::ObjectId collider) const;
  void Add(EnemyControllerBase& enemy);
  std::size_t Size() const { return entries_.size(); }
  // Forgets those serving a later life; of the others, each for which `leaves` holds is dropped and given
  // to `onLeave`.
  void DropLeavers(const std::function<bool(EnemyControllerBase&)>& leaves,
                   const std::function<void(EnemyControllerBase&)>& onLeave);
  // Empties the list, giving `onLeave` every enemy still in the life it was affected in.
  void Clear(const std::function<void(EnemyControllerBase&)>& onLeave);

 private:
  struct Entry {
    ember::Ref<EnemyControllerBase> enemy;
    const EnemyControllerBase* key = nullptr;  // where it was, kept after it is gone
    std::uint32_t life = 0;
    bool StillSame() const;
  };
  // A collider on the node of an indexed enemy, the node's first enemy component, with that enemy's index
  // entry (the list holds only the colliders of the entries indexed now).
  struct HeldCollider {
    const EnemyControllerBase* key = nullptr;
    ember::Ref<EnemyControllerBase> enemy;
    std::uint32_t life = 0;
  };
  void Unindex(const Entry& entry);
  void ForgetColliders(const EnemyControllerBase* key);
  std::vector<Entry>::const_iterator Find(const EnemyControllerBase* key) const;
  std::vector<Entry> entries_;           // in the order affected
  std::vector<Entry> index_;             // the newest entry of each place, ordered by `key`
  std::vector<HeldCollider> colliders_;  // those of the indexed enemies, ordered by collider id
  // The same colliders' ids, one number each in the same order: a look asks for every collider of its
  // area, and a search over plain numbers needs no branch.
  std::vector<std::uint64_t> collider_ids_;
};

// Calls `visit` for each living enemy in the ability's area that `affected` does not hold, in the
// battlefield space's order, until it answers false.
void ForEachNewcomerInArea(ActiveAbilityBase& ability, const AffectedEnemies& affected,
                           const std::function<bool(EnemyControllerBase&)>& visit);
// Drops the affected enemies that died or no longer stand in the ability's area, giving each to `onLeave`;
// the area is placed once for the whole list.
void DropLeaversOfArea(AffectedEnemies& affected, ActiveAbilityBase& ability,
                       const std::function<void(EnemyControllerBase&)>& onLeave);

struct SidestepTarget {
  float x = 0;
  bool isLeft = false;
};
// A step of `distance` from x within [xMin, xMin + width]: to the right when the left side lacks room, to
// the left when the right side does, else a coin toss.
SidestepTarget ChooseSidestep(float x, float xMin, float width, float distance);
// The ability's owner dashes DashDistance (2) across the battlefield in DashTime (0.4) s, eased, on `dash`
// (a running dash is killed first). Nothing without an owner or a battlefield.
std::optional<SidestepTarget> StartSidestep(EnemyActiveAbilityBase& ability, ember::Ease ease,
                                            ember::Tween& dash);

}  // namespace emberwall
