/*
 * Carries out the steps that enemy abilities share: effects on the owner, on board cells and on
 * the enemies in an area. An area effect that lasts pairs two walks over one AffectedEnemies:
 * DropLeaversOfArea lets go of those that died or stepped out, and ForEachNewcomerInArea offers
 * those not yet held, which the caller takes in with Add. Both use the same circle-against-shape
 * test, so they agree on where the edge lies. A cell pick runs in a fixed order: Size,
 * BuildCandidates, PickK, then Picked. A missing manager, stat set or shape ends a step quietly.
 */
#include "battle/enemies/abilities/ability_helpers.h"

#include <algorithm>

#include "battle/abilities/ability_area.h"
#include "battle/abilities/active_ability_base.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/circle_shape.h"
#include "battle/combat/shape_2d.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_base.h"
#include "config/modify_stat_data.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/space/collider.h"
#include "foundation/random_draw.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/enemy_audio_getter.h"

namespace emberwall {

float FinalDamageOf(const EnemyControllerBase* owner) {
  return owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
}

void PlayOwnerAnimation(EnemyControllerBase* owner, const std::string& name, bool loop) {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(name, loop, 1, 0);
}

CharacterGroupGrid* BoardGrid() {
  SlotManager* slots = SlotManager::Find();
  return slots ? slots->Grid() : nullptr;
}

void ApplyStatusToHeroesOf(const CharacterGroup& cell, EHeroStatus status, float seconds) {
  // A copy: a status may move heroes between cells.
  const CharacterGroup::HeroQueue heroes = cell.HeroInGroupQueue();
  for (const auto& hero : heroes) {
    if (!hero) continue;
    if (HeroStatusApplier* applier = hero->StatusApplier()) applier->ApplyStatusFor(status, seconds);
  }
}

// The old watch is dropped before the stats are looked at, so an enemy without hit points leaves
// the watch unarmed instead of still listening to the previous enemy.
void HpWatch::Watch(EnemyControllerBase& enemy, std::function<void()> check) {
  Drop();
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats || !stats->CurrentHp()) return;
  // The token is stored before subscribing, so a check that runs at once already finds Armed()
  // true.
  token_ = std::make_shared<int>(0);
  stats->CurrentHp()->Subscribe(token_, [check = std::move(check)](const BigNumber&) { check(); });
}

bool HpAtOrBelowPercent(const EnemyControllerBase& enemy, float percent) {
  const EnemyStatModifier* stats = enemy.StatModifier();
  // `percent` counts from 0 to 100, not as a fraction: 30 with a maximum of 200 gives a limit of
  // 60, and exactly 60 hit points already answer true.
  return stats && stats->GetCurrentHp() <= stats->MaxHp() * BigNumber(static_cast<double>(percent) / 100);
}

void PlayOwnerSound(const EnemyControllerBase* owner, ECharacterAudioType type) {
  const EnemyAudioGetter* audio = owner ? owner->AudioGetter() : nullptr;
  AudioMixerManager* mixer = AudioMixerManager::Find();
  if (audio && mixer) mixer->PlayRandomizeAudioOneShot(audio->GetAudioClip(type));
}

void BoardPick::Size(int fallback) {
  CharacterGroupGrid* grid = BoardGrid();
  const SlotManager* slots = SlotManager::Find();
  // A board without cells still gets one slot; `fallback` is taken as it is, so it must not be
  // negative.
  const int cells = grid && slots ? std::max(1, static_cast<int>(slots->CharacterGroups().size())) : fallback;
  candidates_.assign(static_cast<std::size_t>(cells), 0);
  picked_.assign(static_cast<std::size_t>(cells), 0);
}

// Only the first slots, as many as the returned count, are written; those after them keep older
// ids, so hand that count on to PickK. Before Size there are no slots and the answer is 0.
int BoardPick::BuildCandidates(bool ignoreLocked) {
  const SlotManager* slots = SlotManager::Find();
  if (!slots) return 0;
  int count = 0;
  for (const auto& cell : slots->CharacterGroups()) {
    if (count >= static_cast<int>(candidates_.size())) break;
    if (!cell || (ignoreLocked && cell->IsLocked())) continue;
    candidates_[static_cast<std::size_t>(count++)] = cell->GroupId();
  }
  return count;
}

int BoardPick::PickK(int need, int count) {
  count = std::min(count, static_cast<int>(candidates_.size()));
  // Shuffles by swapping from the end down. Swaps only reorder, so no cell is picked twice unless
  // it was a candidate twice. This runs before `need` is looked at, so a call with need 0 uses up
  // the same random draws.
  for (int i = count - 1; i >= 1; --i) std::swap(candidates_[i], candidates_[RandomInt(0, i + 1)]);
  if (count < 1 || need < 1) return 0;
  // With need 3 and 5 candidates 3 are kept, with 2 candidates only 2. Slots of the pick from k on
  // still hold an earlier pick, so read Picked only below the returned number.
  const int k = std::min(need, count);
  std::copy_n(candidates_.begin(), k, picked_.begin());
  return k;
}

void StunBoardRow(int row, float seconds) {
  CharacterGroupGrid* grid = BoardGrid();
  if (!grid) return;
  for (const auto& cell : grid->GetRow(row)) {
    // Empty cells are passed over here, which spares them the copy of their hero queue.
    if (cell && cell->GetHeroInGroupQueueCount() > 0)
      ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned, seconds);
  }
}

void AddArmourRecord(EnemyControllerBase& enemy, const std::shared_ptr<ModifyStatData>& record) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats || !record) return;
  stats->AddModifyStat(record);
  stats->ReCalculateFinalStats(EStatType::Armor);
}

void RemoveArmourRecord(EnemyControllerBase& enemy, const ModifyStatData& record) {
  EnemyStatModifier* stats = enemy.StatModifier();
  if (!stats) return;
  // The record is found by its id alone, so the id must not change between adding and removing it.
  stats->RemoveModifyStatData(record.id);
  stats->ReCalculateFinalStats(EStatType::Armor);
}

std::optional<SidestepTarget> StartSidestep(EnemyActiveAbilityBase& ability, ember::Ease ease,
                                            ember::Tween& dash) {
  MapBoundsManager* bounds = MapBoundsManager::Find();
  EnemyControllerBase* owner = ability.Owner();
  if (!owner || !bounds) return std::nullopt;
  const MapRect& map = bounds->BoundsMap();
  // The start is where the owner stands now, even in the middle of an earlier dash, so a new step
  // is measured from there.
  const float from = owner->WorldPosition().x;
  const SidestepTarget step =
      ChooseSidestep(from, map.x, map.width, ability.GetStat(AbilityParam::DashDistance, 2));
  // Two running dashes would both write the owner's x in the same frame, so the old one ends
  // before the new one starts.
  dash.Kill();
  // The tween may still run when the enemy is gone, so it holds a checked reference instead of the
  // raw pointer.
  ember::Ref<EnemyControllerBase> mover(owner);
  dash = ember::TweenFloat(ability, from, step.x, ability.GetStat(AbilityParam::DashTime, 0.4f),
                           [mover](float x) {
                             // Only x is tweened; y is read afresh at each step, so the owner's
                             // own movement along the lane goes on during the dash.
                             if (mover) mover->SetWorldPosition({x, mover->WorldPosition().y});
                           })
             .SetEase(ease);
  // Returned as the dash begins: the owner is not at step.x yet.
  return step;
}

// A pooled enemy outlives its death as an object, so a live reference proves nothing by itself: an
// entry made in life 4 no longer matches once the enemy counts 5. The reference is tested first
// because a gone enemy has no count to read.
bool AffectedEnemies::Entry::StillSame() const { return enemy && enemy->LifeCount() == life; }

// The key is compared and never followed, so the address of an enemy already gone can be looked up
// too. The iterator is good only until the index next changes.
std::vector<AffectedEnemies::Entry>::const_iterator AffectedEnemies::Find(
    const EnemyControllerBase* key) const {
  const auto it =
      std::lower_bound(index_.begin(), index_.end(), key,
                       [](const Entry& entry, const EnemyControllerBase* k) { return entry.key < k; });
  return it != index_.end() && it->key == key ? it : index_.end();
}

bool AffectedEnemies::Contains(const EnemyControllerBase& enemy) const {
  const auto it = Find(&enemy);
  // An equal address is not enough: the object there may be a new one, or the same one in a later
  // life.
  return it != index_.end() && it->enemy.Get() == &enemy && it->StillSame();
}

namespace {

// Ordered as ObjectId orders (index, then generation).
std::uint64_t IdNumber(ember::ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// The first place whose number is not below `wanted` (the size when none), as std::lower_bound finds it:
// each halving is a select, so a search for numbers that come in no order mispredicts nothing.
std::size_t FirstNotBelow(const std::vector<std::uint64_t>& numbers, std::uint64_t wanted) {
  if (numbers.empty()) return 0;
  const std::uint64_t* base = numbers.data();
  // For 35 in {10, 20, 30, 40, 50}: half is 2 and 30 is below 35, so base moves to 30 with 3 left;
  // 40 is not below, twice, so base stays until 1 is left.
  for (std::size_t n = numbers.size(); n > 1;) {
    const std::size_t half = n / 2;
    base = base[half] < wanted ? base + half : base;
    n -= half;
  }
  // The loop ends on the last candidate without settling it: in the example 30 is below 35, so 1
  // is added and the answer is place 3, where 40 stands.
  return static_cast<std::size_t>(base - numbers.data()) + (*base < wanted ? 1 : 0);
}

}  // namespace

bool AffectedEnemies::HoldsOwnerOf(ember::ObjectId collider) const {
  const std::uint64_t wanted = IdNumber(collider);
  const std::size_t at = FirstNotBelow(collider_ids_, wanted);
  if (at == collider_ids_.size() || collider_ids_[at] != wanted) return false;
  const HeldCollider& held = colliders_[at];
  // The collider lives on the enemy's node, so while that enemy lives it is the one the collider leads to;
  // the entry kept beside it is the index's for that enemy.
  const EnemyControllerBase* enemy = held.enemy.Get();
  // The key is never null in a stored entry, so a reference that has gone null fails the
  // comparison before the life is read.
  return enemy == held.key && enemy->LifeCount() == held.life;
}

// Nothing here checks whether the enemy is already held in this life: a second Add would give it
// two entries and two onLeave calls. Ask Contains first, or come from ForEachNewcomerInArea.
void AffectedEnemies::Add(EnemyControllerBase& enemy) {
  const Entry entry{&enemy, &enemy, enemy.LifeCount()};
  entries_.push_back(entry);
  const auto it = std::lower_bound(index_.begin(), index_.end(), entry.key,
                                   [](const Entry& e, const EnemyControllerBase* k) { return e.key < k; });
  // The same address from an earlier life is overwritten in the index, while its old entry stays
  // in entries_ until DropLeavers or Clear removes it.
  if (it != index_.end() && it->key == entry.key) {
    *it = entry;
  } else {
    index_.insert(it, entry);
  }
  // Ids left from an earlier life at this address must go first, or the loop below would list the
  // same collider twice.
  ForgetColliders(entry.key);
  const ember::Node& node = enemy.GetNode();
  if (node.GetComponent<EnemyControllerBase>() != &enemy) return;  // its colliders lead to another
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    const auto* collider = dynamic_cast<const ember::Collider*>(&node.ComponentAt(i));
    if (!collider) continue;
    const std::uint64_t id = IdNumber(collider->Id());
    const auto at = static_cast<std::ptrdiff_t>(FirstNotBelow(collider_ids_, id));
    // Both arrays take the new element at the same place, since HoldsOwnerOf finds a place in one
    // and reads the other there.
    collider_ids_.insert(collider_ids_.begin() + at, id);
    colliders_.insert(colliders_.begin() + at, HeldCollider{entry.key, entry.enemy, entry.life});
  }
}

void AffectedEnemies::Unindex(const Entry& entry) {
  const auto it = Find(entry.key);
  // The life is compared so that dropping an old entry, say of life 4, does not unindex the same
  // enemy taken in again in life 5.
  if (it != index_.end() && it->life == entry.life) {
    index_.erase(it);
    ForgetColliders(entry.key);
  }
}

// Closes the gaps in place and moves both arrays by the same steps, so they stay sorted and
// matched without another search.
void AffectedEnemies::ForgetColliders(const EnemyControllerBase* key) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i].key == key) continue;
    colliders_[kept] = colliders_[i];
    collider_ids_[kept++] = collider_ids_[i];
  }
  colliders_.resize(kept);
  collider_ids_.resize(kept);
}

void AffectedEnemies::DropLeavers(const std::function<bool(EnemyControllerBase&)>& leaves,
                                  const std::function<void(EnemyControllerBase&)>& onLeave) {
  // Walking from the back, an erase shifts only entries already asked, and entries that a callback
  // appends are not visited in this pass.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    // The enemy a few turns on is on its way while this one is asked (its place is kept even once it is gone,
    // and a prefetch never faults).
    if (i >= ember::kPrefetchAhead) __builtin_prefetch(entries_[i - ember::kPrefetchAhead].key);
    // A copy, because the erase below overwrites or ends the slot while Unindex and onLeave still
    // need the entry.
    const Entry entry = entries_[i];
    const bool same = entry.StillSame();
    // `leaves` is not asked about an enemy in a later life; such an entry is dropped without
    // onLeave, as the effect is not on that life.
    if (same && !leaves(*entry.enemy)) continue;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    // Unindexed before onLeave runs, so the callback already sees Contains answer false for this
    // enemy.
    Unindex(entry);
    if (same) onLeave(*entry.enemy);
  }
}

void AffectedEnemies::Clear(const std::function<void(EnemyControllerBase&)>& onLeave) {
  // The entries are moved out and every list is emptied before the first callback, so onLeave may
  // add enemies again without disturbing this loop. Callbacks come in the order of adding, whereas
  // DropLeavers goes from newest to oldest.
  const std::vector<Entry> entries = std::move(entries_);
  entries_.clear();
  index_.clear();
  colliders_.clear();
  collider_ids_.clear();
  for (const Entry& entry : entries) {
    if (entry.StillSame()) onLeave(*entry.enemy);
  }
}

SidestepTarget ChooseSidestep(float x, float xMin, float width, float distance) {
  SidestepTarget step;
  // A distance equal to the room still fits. With bounds 0 to 10 and distance 2, x = 1 goes right
  // to 3 and x = 9 goes left to 7.
  if (distance > x - xMin) {
    step.isLeft = false;
  } else if (distance > xMin + width - x) {
    step.isLeft = true;
  } else {
    step.isLeft = RandomReal(0, 1) < 0.5f;
  }
  // When neither side has room the first test wins, and the clamp shortens the step: x = 1.5 in a
  // width of 3 with distance 2 goes right and ends at 3, not 3.5.
  step.x = std::clamp(x + (step.isLeft ? -distance : distance), xMin, xMin + width);
  return step;
}

bool EnemyMeetsShape(const EnemyControllerBase& enemy, const Shape2D& shape) {
  const CircleShape body(enemy.Size(), enemy.CenterPosition());
  return body.Intersects(shape);
}

namespace {

// The living enemies in the ability's area, those `skip` holds left out; its question comes first, as the
// cheapest and, once an aura has gathered its crowd, the one that answers for most.
void ForEachInArea(ActiveAbilityBase& ability, const AffectedEnemies* skip,
                   const std::function<bool(EnemyControllerBase&)>& visit) {
  const Shape2D* shape = ability.abilityArea->GetRuntimeShape(&ability.GetNode());
  if (!shape) return;
  const ember::Box bounds = shape->GetBounds();
  // One reference captured, so that the callable fits inside its std::function without the heap.
  const struct {
    const AffectedEnemies* skip;
    const Shape2D& shape;
    const std::function<bool(EnemyControllerBase&)>& visit;
  } query{skip, *shape, visit};
  const auto test = [&query](EnemyControllerBase& enemy) {
    // True means walk on, so held, dead and merely nearby enemies are passed over and only `visit`
    // can stop the walk. The box gathers candidates; the shape test decides.
    return (query.skip && query.skip->Contains(enemy)) || enemy.IsDead() ||
           !EnemyMeetsShape(enemy, query.shape) || query.visit(enemy);
  };
  const ember::Vec2 centre = (bounds.min + bounds.max) * 0.5f, size = bounds.max - bounds.min;
  // An aura's look for newcomers mostly stops early (the guard takes one a frame, the priest its count) and
  // only takes them in, so its walk fetches no collider past the stop; other visits may bring enemies onto
  // the field, so they walk an answer fixed before the first.
  // The enemies it holds, most of a full area, are passed by on their colliders' ids.
  if (skip) {
    // The id filter only saves work: it answers false for colliders it does not know, so `test`
    // still asks Contains.
    ForEachEnemyInBoxUntil(centre, size, test,
                           [skip](ember::ObjectId collider) { return skip->HoldsOwnerOf(collider); });
  } else {
    ForEachEnemyInBox(centre, size, test);
  }
}

}  // namespace

void ForEachEnemyInArea(ActiveAbilityBase& ability, const std::function<bool(EnemyControllerBase&)>& visit) {
  ForEachInArea(ability, nullptr, visit);
}

void ForEachNewcomerInArea(ActiveAbilityBase& ability, const AffectedEnemies& affected,
                           const std::function<bool(EnemyControllerBase&)>& visit) {
  ForEachInArea(ability, &affected, visit);
}

// The pointers hold nothing alive and show the area at this moment, so use them at once and do not
// keep them across frames.
std::vector<EnemyControllerBase*> EnemiesInArea(ActiveAbilityBase& ability) {
  std::vector<EnemyControllerBase*> found;
  ForEachEnemyInArea(ability, [&found](EnemyControllerBase& enemy) {
    found.push_back(&enemy);
    return true;
  });
  return found;
}

void DropLeaversOfArea(AffectedEnemies& affected, ActiveAbilityBase& ability,
                       const std::function<void(EnemyControllerBase&)>& onLeave) {
  const Shape2D* shape = ability.abilityArea->GetRuntimeShape(&ability.GetNode());
  affected.DropLeavers(
      [shape](EnemyControllerBase& ally) {
        // Without a shape every held enemy counts as having left, so an area that vanishes also
        // ends its effects.
        return ally.IsDead() || !shape || !EnemyMeetsShape(ally, *shape);
      },
      onLeave);
}

// Does not ask whether the enemy is dead, unlike the walks over the area.
bool IsInArea(ActiveAbilityBase& ability, const EnemyControllerBase& enemy) {
  const Shape2D* shape = ability.abilityArea->GetRuntimeShape(&ability.GetNode());
  return shape && EnemyMeetsShape(enemy, *shape);
}

void ScaleToArea(ember::Node* fx, const ActiveAbilityBase& ability) {
  if (!fx) return;
  // The size itself becomes the scale, which suits a look one unit wide and high: Width 3 and
  // Height 2 give (3, 2).
  fx->SetScale(
      {ability.abilityArea->Get(ShapeParam::Width, 0), ability.abilityArea->Get(ShapeParam::Height, 0)});
}

}  // namespace emberwall
